#!/usr/bin/env python3
"""Draws the pictures of the wheel and tire dialogs into this folder.

- wheel_classes.png: one cell of 12 x 12 per wheel class on white, which the lists make
  transparent: undefined (a grey wheel with a question mark's dot), general (a plain wheel with
  spokes), off road (a knobbly tyre), road racing (a thin tyre with a speed line) and fattire
  (a wide tyre).
- spoke_*.png: the pictures of the spoke length calculator's fields, 95 x 95 on white: the flange
  spacing, the hub diameter, the rim diameter, the spoke hole, the number of spokes and the
  cross pattern, each measure drawn in red on a grey wheel.

Run it after changing a picture; the build compiles the PNG files in.
"""
import math
import os

from draw_images import Canvas

WHITE = (255, 255, 255, 255)
CELL = 12
BIG = 95


# ---- the wheel classes

def wheel(c, rim='k', tyre_width=1.0, spokes=True, knobs=False):
    c.circle(5.5, 5.5, 4.5, rim, width=tyre_width)
    if spokes:
        for angle in range(0, 180, 45):
            dx = math.cos(math.radians(angle)) * 3.5
            dy = math.sin(math.radians(angle)) * 3.5
            c.line(5.5 - dx, 5.5 - dy, 5.5 + dx, 5.5 + dy, 'g')
    c.set(5, 5, 'k')
    c.set(6, 6, 'k')
    if knobs:
        for angle in range(0, 360, 30):
            c.set(round(5.5 + math.cos(math.radians(angle)) * 5.5), round(5.5 + math.sin(math.radians(angle)) * 5.5), 'n')


def class_undefined(c):
    wheel(c, rim='g', spokes=False)
    c.set(5, 4, 'g')
    c.set(6, 4, 'g')
    c.set(6, 5, 'g')
    c.set(5, 7, 'g')


def class_general(c):
    wheel(c)


def class_off_road(c):
    wheel(c, rim='n', knobs=True)


def class_road_racing(c):
    wheel(c, rim='b')
    c.line(0, 11, 4, 11, 'r')


def class_fattire(c):
    wheel(c, tyre_width=2.2, spokes=False)


def class_strip():
    pictures = [class_undefined, class_general, class_off_road, class_road_racing, class_fattire]
    strip = Canvas(CELL * len(pictures), CELL, WHITE)
    for i, draw in enumerate(pictures):
        cell = Canvas(CELL, CELL, WHITE)
        draw(cell)
        strip.paste(cell, i * CELL, 0)
    return strip


# ---- the spoke length calculator's fields

def measure(c, x0, y0, x1, y1):
    """A red measure line with a short bar at both ends."""
    c.line(x0, y0, x1, y1, 'r')
    length = math.hypot(x1 - x0, y1 - y0) or 1
    nx, ny = -(y1 - y0) / length * 3, (x1 - x0) / length * 3
    for x, y in ((x0, y0), (x1, y1)):
        c.line(x - nx, y - ny, x + nx, y + ny, 'r')


def side_view(spokes=0, cross=False):
    """A wheel seen from the side: rim, hub and spokes."""
    c = Canvas(BIG, BIG, WHITE)
    c.circle(47, 47, 42, 'd', width=3)
    c.circle(47, 47, 8, 'd', fill='s', width=1.5)
    count = spokes or 12
    for i in range(count):
        angle = 2 * math.pi * i / count
        hub_x, hub_y = 47 + math.cos(angle) * 8, 47 + math.sin(angle) * 8
        turn = (0.5 if i % 2 else -0.5) if cross else 0
        rim_x, rim_y = 47 + math.cos(angle + turn) * 40, 47 + math.sin(angle + turn) * 40
        c.line(hub_x, hub_y, rim_x, rim_y, 'g')
    return c


def front_view():
    """A hub seen from the front: axle, two flanges and spokes running to the rim."""
    c = Canvas(BIG, BIG, WHITE)
    c.rect(20, 44, 74, 50, 'd', 's')
    for x in (30, 64):
        c.rect(x - 2, 30, x + 2, 64, 'd', 'g')
        c.line(x, 30, 47, 6, 'g')
        c.line(x, 64, 47, 88, 'g')
    c.rect(42, 2, 52, 8, 'd', 's')
    c.rect(42, 86, 52, 92, 'd', 's')
    return c


def spoke_flange():
    c = front_view()
    measure(c, 47, 72, 64, 72)
    return c


def spoke_hub():
    c = side_view()
    measure(c, 39, 47, 55, 47)
    return c


def spoke_rim():
    c = side_view()
    measure(c, 6, 47, 88, 47)
    return c


def spoke_hole():
    c = Canvas(BIG, BIG, WHITE)
    c.rect(10, 30, 84, 64, 'd', 's')
    c.circle(47, 47, 10, 'd', fill=WHITE, width=1.5)
    measure(c, 37, 47, 57, 47)
    return c


def spoke_count():
    c = side_view(spokes=16)
    for i in range(16):
        angle = 2 * math.pi * i / 16
        c.circle(47 + math.cos(angle) * 40, 47 + math.sin(angle) * 40, 1.5, 'r', fill='r')
    return c


def spoke_cross():
    c = side_view(spokes=12, cross=True)
    c.circle(47 + math.cos(0.25) * 24, 47 + math.sin(0.25) * 24, 3, 'r', width=1.5)
    return c


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    class_strip().save(os.path.join(here, 'wheel_classes.png'))
    for name, draw in (('flange', spoke_flange), ('hub', spoke_hub), ('rim', spoke_rim), ('hole', spoke_hole),
                       ('count', spoke_count), ('cross', spoke_cross)):
        draw().save(os.path.join(here, 'spoke_%s.png' % name))
