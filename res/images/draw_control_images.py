#!/usr/bin/env python3
"""Draws the pictures of the program's own controls into this folder: the marker of the current
item of an object combo box (object_marker.png, 10 x 10, a blue pointer on the white of the
box's items), the help button's question mark, up, pressed and focused (help_up.png,
help_down.png, help_focus.png, 16 x 16 on a clear background), and the tree combo box's drop-down
button, normal (treecombo_button.png, bitmap 518) and pressed (treecombo_button_pressed.png,
bitmap 517), an arrow pointing down on a clear background, 12 x 14, and the template editor's
information button, up, pressed and focused (info_up.png, info_down.png, info_focus.png, 16 x 16,
the help button's face with an "i").

Run it after changing a picture; the build compiles the PNG files in.
"""
import os

from draw_images import Canvas

WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

QUESTION_MARK = [
    '.bbbb.',
    'bb..bb',
    '....bb',
    '...bb.',
    '..bb..',
    '..bb..',
    '......',
    '..bb..',
]

INFO_MARK = [
    '..bb..',
    '......',
    '.bbb..',
    '..bb..',
    '..bb..',
    '..bb..',
    '.bbbb.',
]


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


def help_picture(face, shift=0, mark=QUESTION_MARK):
    """A round face with a blue ring and the mark, pushed down and right by shift."""
    c = Canvas(16, 16, CLEAR)
    c.circle(7.5 + shift, 7.5 + shift, 6.5, 'b', face, 1.2)
    c.art(mark, 5 + shift, 4 + shift)
    return c


def drop_arrow(pressed):
    c = Canvas(12, 14, CLEAR)
    shift = 1 if pressed else 0
    # A filled triangle, seven pixels wide at the top, pointing down.
    for row in range(4):
        c.line(2 + row + shift, 5 + row + shift, 8 - row + shift, 5 + row + shift, 'k')
    return c


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    object_marker().save(os.path.join(here, 'object_marker.png'))
    help_picture('w').save(os.path.join(here, 'help_up.png'))
    help_picture('s', 1).save(os.path.join(here, 'help_down.png'))
    help_picture('y').save(os.path.join(here, 'help_focus.png'))
    help_picture('w', 0, INFO_MARK).save(os.path.join(here, 'info_up.png'))
    help_picture('s', 1, INFO_MARK).save(os.path.join(here, 'info_down.png'))
    help_picture('y', 0, INFO_MARK).save(os.path.join(here, 'info_focus.png'))
    drop_arrow(False).save(os.path.join(here, 'treecombo_button.png'))
    drop_arrow(True).save(os.path.join(here, 'treecombo_button_pressed.png'))
