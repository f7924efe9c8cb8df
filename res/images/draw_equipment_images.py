#!/usr/bin/env python3
"""Draws the pictures of the equipment dialogs into this folder.

- equipment_kinds.png: one cell of 12 x 12 per kind of object equipment attaches to, on white,
  which the lists make transparent: a bike (two wheels and a frame), a wheel (rim, hub and
  spokes) and a tire (a thick black ring with tread marks).

Run it after changing a picture; the build compiles the PNG file in.
"""
import math
import os

from draw_images import Canvas

WHITE = (255, 255, 255, 255)
CELL = 12


def kind_bike(c):
    c.circle(2.5, 8, 2.3, 'k')
    c.circle(9, 8, 2.3, 'k')
    c.line(2.5, 8, 5, 4, 'b')
    c.line(5, 4, 9, 4, 'b')
    c.line(9, 4, 9, 8, 'b')
    c.line(5, 4, 6, 8, 'b')
    c.line(2.5, 8, 6, 8, 'b')
    c.line(4, 2, 6, 2, 'k')
    c.line(9, 4, 10, 2, 'k')


def kind_wheel(c):
    c.circle(5.5, 5.5, 5, 'd')
    for angle in range(0, 180, 45):
        dx = math.cos(math.radians(angle)) * 4
        dy = math.sin(math.radians(angle)) * 4
        c.line(5.5 - dx, 5.5 - dy, 5.5 + dx, 5.5 + dy, 'g')
    c.set(5, 5, 'k')
    c.set(6, 6, 'k')


def kind_tire(c):
    c.circle(5.5, 5.5, 4.8, 'k', width=2.2)
    for angle in range(0, 360, 45):
        c.set(round(5.5 + math.cos(math.radians(angle)) * 5.6), round(5.5 + math.sin(math.radians(angle)) * 5.6), 'd')


def kinds_strip():
    pictures = [kind_bike, kind_wheel, kind_tire]
    strip = Canvas(CELL * len(pictures), CELL, WHITE)
    for i, draw in enumerate(pictures):
        cell = Canvas(CELL, CELL, WHITE)
        draw(cell)
        strip.paste(cell, i * CELL, 0)
    return strip


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    kinds_strip().save(os.path.join(here, 'equipment_kinds.png'))
