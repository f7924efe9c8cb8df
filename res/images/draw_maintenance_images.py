#!/usr/bin/env python3
"""Draws the picture strip of the maintenance and heart-rate monitor lists into this folder.

maintenance_kinds.png: cells of 12 x 12 on white, which the lists make transparent: 0 to 7 one
per maintenance object kind (general: a spanner, bikes, wheels, tires, cyclo-computers, heart
rate monitors (a heart), skis, equipment: a box), 8 empty, 9 a heart-rate monitor (a watch with
a heart) and 10 the same in grey for a disabled one.

Run it after changing a picture; the build compiles the PNG file in.
"""
import math
import os

from draw_images import Canvas

WHITE = (255, 255, 255, 255)
CELL = 12


def general(c):
    c.line(2, 9, 7, 4, 'k')
    c.line(3, 10, 8, 5, 'k')
    c.circle(8.5, 3.5, 2.2, 'k')


def bike(c):
    c.circle(3, 8, 2.5, 'k')
    c.circle(9, 8, 2.5, 'k')
    c.line(3, 8, 6, 4, 'b')
    c.line(6, 4, 9, 8, 'b')
    c.line(5, 3, 7, 3, 'k')


def wheel(c):
    c.circle(5.5, 5.5, 4.5, 'k')
    for angle in range(0, 180, 45):
        dx = math.cos(math.radians(angle)) * 3.5
        dy = math.sin(math.radians(angle)) * 3.5
        c.line(5.5 - dx, 5.5 - dy, 5.5 + dx, 5.5 + dy, 'g')


def tire(c):
    c.circle(5.5, 5.5, 4.5, 'k', width=2.2)


def computer(c):
    c.rect(2, 1, 9, 10, 'k', fill='w')
    c.rect(3, 2, 8, 5, 'g', fill='g')


def heart(c, colour):
    for x, y in ((3, 3), (4, 2), (5, 3), (6, 3), (7, 2), (8, 3)):
        c.set(x, y, colour)
    for row, (x0, x1) in enumerate(((2, 9), (2, 9), (3, 8), (4, 7), (5, 6))):
        c.line(x0, 4 + row, x1, 4 + row, colour)


def monitor_kind(c):
    heart(c, 'r')


def skis(c):
    c.line(2, 10, 9, 1, 'b')
    c.line(4, 11, 11, 2, 'b')


def equipment(c):
    c.rect(1, 4, 10, 10, 'n', fill='n')
    c.line(1, 4, 10, 4, 'k')


def watch(colour):
    def draw(c):
        c.line(4, 0, 7, 0, 'k' if colour == 'r' else 'g')
        c.line(4, 11, 7, 11, 'k' if colour == 'r' else 'g')
        heart(c, colour)
    return draw


def empty(c):
    pass


def strip():
    pictures = [general, bike, wheel, tire, computer, monitor_kind, skis, equipment, empty, watch('r'), watch('g')]
    out = Canvas(CELL * len(pictures), CELL, WHITE)
    for i, draw in enumerate(pictures):
        cell = Canvas(CELL, CELL, WHITE)
        draw(cell)
        out.paste(cell, i * CELL, 0)
    return out


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    strip().save(os.path.join(here, 'maintenance_kinds.png'))
