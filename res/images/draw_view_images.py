#!/usr/bin/env python3
"""Draws the pictures of the views and tools into this folder: the marks of the target zone
advisor's load table (zone_marks.png, four cells of 12 x 12 on white, which the list makes
transparent): none, the row nearest the upper limit (a red arrow up under a black line), the row
nearest the lower limit (a green arrow down over a black line) and the row nearest both.

Run it after changing a picture; the build compiles the PNG files in.
"""
import os

from draw_images import Canvas

WHITE = (255, 255, 255, 255)
SIZE = 12


def arrow_up(c, x, top, colour):
    """A filled arrow head of three rows and a shaft, pointing up from top."""
    for i in range(3):
        c.line(x - i, top + i, x + i, top + i, colour)
    c.line(x, top + 3, x, top + 5, colour)


def arrow_down(c, x, bottom, colour):
    for i in range(3):
        c.line(x - i, bottom - i, x + i, bottom - i, colour)
    c.line(x, bottom - 5, x, bottom - 3, colour)


def mark_none(c):
    pass


def mark_upper(c):
    c.line(1, 1, 10, 1, 'k')
    arrow_up(c, 5, 3, 'r')


def mark_lower(c):
    c.line(1, 10, 10, 10, 'k')
    arrow_down(c, 5, 8, 'G')


def mark_both(c):
    c.line(0, 0, 11, 0, 'k')
    c.line(0, 11, 11, 11, 'k')
    arrow_up(c, 3, 2, 'r')
    arrow_down(c, 8, 9, 'G')


def strip(pictures):
    c = Canvas(SIZE * len(pictures), SIZE, WHITE)
    for i, draw in enumerate(pictures):
        picture = Canvas(SIZE, SIZE, WHITE)
        draw(picture)
        c.paste(picture, i * SIZE, 0)
    return c


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    strip([mark_none, mark_upper, mark_lower, mark_both]).save(os.path.join(here, 'zone_marks.png'))
