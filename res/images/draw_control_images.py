#!/usr/bin/env python3
"""Draws the pictures of the program's own controls into this folder: the marker of the current
item of an object combo box (object_marker.png, 10 x 10, a blue pointer on the white of the
box's items).

Run it after changing a picture; the build compiles the PNG files in.
"""
import os

from draw_images import Canvas

WHITE = (255, 255, 255, 255)


def object_marker():
    c = Canvas(10, 10, WHITE)
    c.art([
        '..........',
        '.b........',
        '.bbb......',
        '.bBBbb....',
        '.bBBBBbb..',
        '.bBBBBbb..',
        '.bBBbb....',
        '.bbb......',
        '.b........',
        '..........',
    ])
    return c


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    object_marker().save(os.path.join(here, 'object_marker.png'))
