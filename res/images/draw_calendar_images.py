#!/usr/bin/env python3
"""Draws the calendar's picture strips into this folder: the sports (calendar_sports.png, 12 x 12
pixels a picture), the marks of a day (calendar_marks.png, 13 x 12) and the goal markers
(calendar_goals.png, 14 x 12).

The strips lie on white, which the calendar makes transparent, so no picture uses pure white
itself ('s' is the light grey that stands in for it). Run it after changing a picture; the build
compiles the PNG files in.
"""
import os

from draw_images import Canvas

WHITE = (255, 255, 255, 255)
HEIGHT = 12


def canvas(width):
    return Canvas(width, HEIGHT, WHITE)


def strip(width, pictures):
    c = Canvas(width * len(pictures), HEIGHT, WHITE)
    for i, draw in enumerate(pictures):
        picture = canvas(width)
        draw(picture)
        c.paste(picture, i * width, 0)
    return c


# ---- sports: 0 none, 1 to 5 the built-in sports, 6 on the pictures a user sport may choose

def sport_none(c):
    c.circle(5.5, 5.5, 2, 'g', 'g')


def sport_biking(c):
    c.circle(2.5, 8, 2.3, 'b')
    c.circle(9, 8, 2.3, 'b')
    c.line(3, 8, 5, 4, 'k')
    c.line(5, 4, 9, 4, 'k')
    c.line(9, 4, 9, 8, 'k')
    c.line(5, 4, 6, 8, 'k')
    c.line(4, 2, 6, 2, 'k')


def sport_running(c):
    c.circle(7, 1.5, 1.2, 'G', 'G')
    c.line(7, 3, 5, 7, 'G')
    c.line(6, 4, 9, 5, 'G')
    c.line(6, 4, 3, 5, 'G')
    c.line(5, 7, 8, 10, 'G')
    c.line(5, 7, 2, 9, 'G')


def sport_skiing(c):
    c.circle(6, 1.5, 1.2, 'p', 'p')
    c.line(6, 3, 5, 7, 'p')
    c.line(5, 7, 7, 9, 'p')
    c.line(5, 4, 2, 7, 'k')
    c.line(0, 10, 11, 8, 'k')


def sport_swimming(c):
    c.circle(3, 4, 1.3, 'c', 'c')
    c.line(4, 5, 9, 3, 'c')
    for y in (8, 10):
        for x in range(12):
            if (x + y // 2) % 4 < 2:
                c.set(x, y, 'B')
            else:
                c.set(x, y - 1, 'B')


def sport_weights(c):
    c.line(2, 6, 9, 6, 'd')
    c.rect(0, 3, 2, 9, 'k', 'g')
    c.rect(9, 3, 11, 9, 'k', 'g')


def sport_ball(c):
    c.circle(5.5, 5.5, 4.5, 'k', 'o')
    c.line(1, 5, 10, 6, 'k')


def sport_heart(c):
    c.art([
        '..rr...rr...',
        '.rRRr.rRRr..',
        'rRRRRrRRRRr.',
        'rRRRRRRRRRr.',
        '.rRRRRRRRr..',
        '..rRRRRRr...',
        '...rRRRr....',
        '....rRr.....',
        '.....r......',
    ], 0, 1)


def sport_mountain(c):
    for i in range(6):
        c.line(5 - i, 3 + i, 5 + i, 3 + i, 'n')
    c.line(5, 3, 5, 3, 's')
    c.line(0, 9, 11, 9, 'n')


def sport_paddle(c):
    c.line(1, 10, 9, 2, 'N')
    c.rect(8, 0, 11, 3, 'n', 'N')
    c.line(0, 11, 11, 11, 'B')


def sport_skate(c):
    c.rect(2, 2, 7, 7, 'k', 'd')
    c.line(1, 9, 10, 9, 'g')
    c.line(3, 7, 3, 9, 'g')
    c.line(7, 7, 7, 9, 'g')


def sport_star(c):
    c.art([
        '.....y......',
        '.....y......',
        '....yyy.....',
        'yyyyyyyyyy..',
        '.yyyyyyyy...',
        '..yyyyyy....',
        '..yyyyyy....',
        '.yyy..yyy...',
        '.yy....yy...',
    ], 0, 1)


def sport_racket(c):
    c.circle(4, 4, 3.5, 'G', 'l')
    c.line(7, 7, 10, 10, 'n')


def sport_walking(c):
    c.circle(5, 1.5, 1.2, 'd', 'd')
    c.line(5, 3, 5, 7, 'd')
    c.line(5, 4, 3, 6, 'd')
    c.line(5, 4, 7, 6, 'd')
    c.line(5, 7, 3, 10, 'd')
    c.line(5, 7, 7, 10, 'd')
    c.line(8, 4, 9, 10, 'n')


def sport_triangle(c):
    for i in range(8):
        c.line(5 - i // 2, 2 + i, 5 + (i + 1) // 2, 2 + i, 'r')


def sport_square(c):
    c.rect(2, 2, 9, 9, 'b', 'B')


def sport_diamond(c):
    for i in range(5):
        c.line(5 - i, 1 + i, 6 + i, 1 + i, 'p')
        c.line(5 - i, 10 - i, 6 + i, 10 - i, 'p')


def sport_circle(c):
    c.circle(5.5, 5.5, 4.5, 'G', 'l')


def sport_cross(c):
    c.rect(4, 1, 7, 10, 'r', 'R')
    c.rect(1, 4, 10, 7, 'r', 'R')


def sport_bolt(c):
    c.art([
        '......oo....',
        '.....oo.....',
        '....oo......',
        '...oooooo...',
        '......oo....',
        '.....oo.....',
        '....oo......',
        '...o........',
    ], 0, 2)


def sport_flag(c):
    c.line(2, 1, 2, 11, 'k')
    c.rect(3, 1, 10, 6, 'c', 'c')


def sport_ring(c):
    c.circle(5.5, 5.5, 4.5, 'n')
    c.circle(5.5, 5.5, 2.2, 'N', 'N')


# The user sports choose among the pictures from 6 on: sixteen of them, 6 to 21.
SPORTS = [sport_none, sport_biking, sport_running, sport_skiing, sport_swimming, sport_weights,
          sport_ball, sport_heart, sport_mountain, sport_paddle, sport_skate, sport_star,
          sport_racket, sport_walking, sport_triangle, sport_square, sport_diamond, sport_circle,
          sport_cross, sport_bolt, sport_flag, sport_ring]


# ---- marks: 0 the cell holds more than it shows, then the marks by picture number

def mark_more(c):
    for x in (2, 6):
        for i in range(4):
            c.set(x + i, 2 + i, 'k')
            c.set(x + i, 9 - i, 'k')


def mark_easter(c):
    c.circle(6, 6, 4.2, 'p', 'y')
    c.line(3, 5, 9, 5, 'p')
    c.line(3, 7, 9, 7, 'G')


def mark_birthday(c):
    c.rect(2, 6, 10, 10, 'n', 'R')
    c.line(6, 2, 6, 5, 'k')
    c.set(6, 1, 'o')


def mark_account(c):
    c.circle(6, 6, 4.5, 'n', 'y')
    c.line(6, 3, 6, 9, 'n')
    c.line(4, 4, 8, 4, 'n')
    c.line(4, 6, 8, 6, 'n')
    c.line(4, 8, 8, 8, 'n')


def mark_fitness(c):
    c.rect(1, 3, 11, 9, 'k', 's')
    c.line(2, 6, 4, 6, 'r')
    c.line(4, 6, 5, 4, 'r')
    c.line(5, 4, 7, 8, 'r')
    c.line(7, 8, 8, 6, 'r')
    c.line(8, 6, 10, 6, 'r')


def mark_maintenance(c):
    c.line(2, 10, 8, 4, 'd')
    c.line(3, 10, 9, 4, 'd')
    c.circle(9, 3, 2.2, 'd')
    c.set(10, 2, '.')


def mark_schedule(c):
    c.circle(6, 6, 4.5, 'k', 's')
    c.line(6, 3, 6, 6, 'k')
    c.line(6, 6, 8, 7, 'k')


def mark_unused(c):
    pass


def flag(c, colour):
    c.line(3, 1, 3, 10, 'k')
    c.rect(4, 1, 9, 5, colour, colour)


def mark_event_open(c):
    flag(c, 'y')


def mark_event_renounced(c):
    flag(c, 'g')
    c.line(1, 1, 11, 10, 'r')
    c.line(1, 10, 11, 1, 'r')


def mark_event_coming(c):
    flag(c, 'l')


def mark_event_past(c):
    flag(c, 'B')


def mark_note(c):
    c.rect(2, 1, 10, 10, 'k', 's')
    for y in (3, 5, 7):
        c.line(4, y, 8, y, 'g')


MARKS = [mark_more, mark_easter, mark_birthday, mark_account, mark_fitness, mark_maintenance,
         mark_schedule, mark_unused, mark_event_open, mark_event_renounced, mark_event_coming,
         mark_event_past, mark_note]


# ---- goal markers: a pennant in one of twelve colours

GOAL_COLOURS = [(200, 0, 0, 255), (255, 128, 0, 255), (230, 200, 0, 255), (0, 160, 0, 255),
                (0, 160, 200, 255), (0, 0, 200, 255), (128, 0, 160, 255), (200, 0, 160, 255),
                (139, 69, 19, 255), (96, 96, 96, 255), (0, 100, 100, 255), (0, 0, 0, 255)]


def goal_marker(colour):
    def draw(c):
        c.line(3, 0, 3, 11, (0, 0, 0, 255))
        for i in range(5):
            c.line(4, i, 12 - 2 * i if i < 5 else 4, i, colour)
            c.line(4, 9 - i, 12 - 2 * i, 9 - i, colour)
    return draw


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    strip(12, SPORTS).save(os.path.join(here, 'calendar_sports.png'))
    strip(13, MARKS).save(os.path.join(here, 'calendar_marks.png'))
    strip(14, [goal_marker(colour) for colour in GOAL_COLOURS]).save(os.path.join(here, 'calendar_goals.png'))
