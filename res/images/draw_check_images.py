#!/usr/bin/env python3
"""Draws the tick boxes of the lists whose rows are ticked by a click (group_checks.png: two
12 x 12 pictures on white, an empty box and a ticked one).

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
    c = Canvas(24, 12, WHITE)
    for i in range(2):
        c.rect(12 * i + 1, 1, 12 * i + 10, 10, 'g', 's')
    c.art(TICK, 12 + 2, 3)
    return c


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    check_pictures().save(os.path.join(here, 'group_checks.png'))
