#!/usr/bin/env python3
"""Draws the tick boxes of the tick lists, whose rows are ticked by a click (group_checks.png: three
12 x 12 pictures on white, an empty box, a ticked one and a crossed-out one for a row that
cannot be ticked).

Run it after changing a picture; the build compiles the PNG files in.
"""
import os

from draw_images import Canvas

WHITE = (255, 255, 255, 255)

TICK = [
    '.......k',
    '......kk',
    'k....kk.',
    'kk..kk..',
    '.kkkk...',
    '..kk....',
]


def check_pictures():
    c = Canvas(36, 12, WHITE)
    for i in range(3):
        c.rect(12 * i + 1, 1, 12 * i + 10, 10, 'g', 's')
    c.art(TICK, 12 + 2, 3)
    c.line(24 + 3, 3, 24 + 8, 8, 'r')
    c.line(24 + 8, 3, 24 + 3, 8, 'r')
    return c


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    check_pictures().save(os.path.join(here, 'group_checks.png'))
