#!/usr/bin/env python3
"""Draws the status pictures of the event lists (event_status.png: four 12 x 12 pictures on white,
which the lists make transparent): a blue tick for committed, a magenta question mark for
undecided, a red cross for renounced and a grey bar for none.

Run it after changing a picture; the build compiles the PNG files in.
"""
import os

from draw_images import Canvas

WHITE = (255, 255, 255, 255)
BLUE = (0, 64, 200, 255)
MAGENTA = (200, 0, 160, 255)
RED = (210, 0, 0, 255)
GREY = (128, 128, 128, 255)

TICK = [
    '..........xx',
    '.........xx.',
    '........xx..',
    '.......xx...',
    'xx....xx....',
    '.xx..xx.....',
    '..xxxx......',
    '...xx.......',
]

QUESTION = [
    '.xxxx.',
    'xx..xx',
    '....xx',
    '...xx.',
    '..xx..',
    '..xx..',
    '......',
    '..xx..',
    '..xx..',
]

CROSS = [
    'xx......xx',
    '.xx....xx.',
    '..xx..xx..',
    '...xxxx...',
    '....xx....',
    '...xxxx...',
    '..xx..xx..',
    '.xx....xx.',
    'xx......xx',
]

BAR = [
    'xxxxxxxx',
    'xxxxxxxx',
]


def draw(canvas, rows, colour, x0, y0):
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == 'x':
                canvas.set(x0 + x, y0 + y, colour)


def status_pictures():
    c = Canvas(48, 12, WHITE)
    draw(c, TICK, BLUE, 0, 2)
    draw(c, QUESTION, MAGENTA, 12 + 3, 1)
    draw(c, CROSS, RED, 24 + 1, 1)
    draw(c, BAR, GREY, 36 + 2, 5)
    return c


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    status_pictures().save(os.path.join(here, 'event_status.png'))
