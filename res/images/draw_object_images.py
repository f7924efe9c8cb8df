#!/usr/bin/env python3
"""Draws the pictures of the object pages into this folder: the "R" of the buttons that set a
date picker to today, up, pressed and focused (today_up.png, today_down.png, today_focus.png,
12 x 12 on a clear background).

Run it after changing a picture; the build compiles the PNG files in.
"""
import os

from draw_images import Canvas

CLEAR = (0, 0, 0, 0)

LETTER_R = [
    'bbbbb..',
    'bb..bb.',
    'bb..bb.',
    'bbbbb..',
    'bb.bb..',
    'bb..bb.',
    'bb..bb.',
    'bb...bb',
]


def today_picture(colour, shift=0, underline=False):
    c = Canvas(12, 12, CLEAR)
    c.art([row.replace('b', colour) for row in LETTER_R], 2 + shift, 1 + shift)
    if underline:
        c.line(1, 10, 10, 10, 'g')
    return c


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    today_picture('b').save(os.path.join(here, 'today_up.png'))
    today_picture('b', 1).save(os.path.join(here, 'today_down.png'))
    today_picture('B', 0, True).save(os.path.join(here, 'today_focus.png'))
