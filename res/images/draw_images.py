#!/usr/bin/env python3
"""Draws the program's pictures into this folder: the tool bar's button strip (toolbar.png),
the strip of menu images for commands without a button (menu_images.png), the application's
icon (kiro32.png) and the database icon (kiro_database.png).

The strips are cells of 16 x 15 pixels on a light grey background (0xC0C0C0) that the program
makes transparent, so no picture uses that grey itself. Run it after changing a picture; the
build compiles the PNG files in.
"""
import math
import os
import struct
import zlib

BACKGROUND = (0xC0, 0xC0, 0xC0, 255)
PALETTE = {
    '.': None,                     # the canvas's background
    'k': (0, 0, 0, 255),
    'w': (255, 255, 255, 255),
    'g': (128, 128, 128, 255),
    'd': (64, 64, 64, 255),
    's': (224, 224, 224, 255),
    'r': (200, 0, 0, 255),
    'R': (255, 96, 96, 255),
    'b': (0, 0, 168, 255),
    'B': (64, 128, 255, 255),
    'c': (0, 160, 200, 255),
    'y': (255, 224, 0, 255),
    'o': (255, 128, 0, 255),
    'G': (0, 128, 0, 255),
    'l': (64, 200, 64, 255),
    'n': (139, 69, 19, 255),
    'N': (205, 133, 63, 255),
    'p': (128, 0, 160, 255),
}

CELL_W, CELL_H = 16, 15


class Canvas:
    def __init__(self, width, height, fill=BACKGROUND):
        self.width, self.height, self.fill = width, height, fill
        self.pixels = [[fill] * width for _ in range(height)]

    def set(self, x, y, colour):
        if colour is None or not (0 <= x < self.width and 0 <= y < self.height):
            return
        if isinstance(colour, str):
            colour = PALETTE[colour] or self.fill
        self.pixels[y][x] = colour

    def art(self, rows, x0=0, y0=0):
        for y, row in enumerate(rows):
            for x, ch in enumerate(row):
                if ch != '.':
                    self.set(x0 + x, y0 + y, ch)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(round(abs(x1 - x0)), round(abs(y1 - y0)), 1)
        for i in range(steps + 1):
            self.set(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def rect(self, x0, y0, x1, y1, colour, fill=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                edge = x in (x0, x1) or y in (y0, y1)
                self.set(x, y, colour if edge else fill)

    def circle(self, cx, cy, radius, colour, fill=None, width=1.0):
        for y in range(self.height):
            for x in range(self.width):
                d = math.hypot(x - cx, y - cy)
                if abs(d - radius) < width * 0.5 + 0.25:
                    self.set(x, y, colour)
                elif fill is not None and d < radius:
                    self.set(x, y, fill)

    def paste(self, other, x0, y0):
        for y in range(other.height):
            for x in range(other.width):
                self.pixels[y0 + y][x0 + x] = other.pixels[y][x]

    def save(self, path):
        raw = b''.join(b'\x00' + b''.join(bytes(p) for p in row) for row in self.pixels)
        def chunk(kind, data):
            body = kind + data
            return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)
        header = struct.pack('>IIBBBBB', self.width, self.height, 8, 6, 0, 0, 0)
        with open(path, 'wb') as f:
            f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
                    + chunk(b'IEND', b''))


def cell():
    return Canvas(CELL_W, CELL_H)


# ---- shared shapes

def page(c, lines=0, colour='k', x0=3, x1=12):
    """A sheet of paper with a folded corner and some lines of text."""
    c.rect(x0, 1, x1, 13, colour, 'w')
    for i in range(3):
        c.set(x1 - i, 1 + i, '.')
    c.line(x1 - 3, 1, x1 - 3, 4, colour)
    c.line(x1 - 3, 4, x1, 4, colour)
    c.line(x1 - 2, 1, x1, 3, colour)
    for i in range(lines):
        c.line(x0 + 2, 6 + 2 * i, x1 - 2, 6 + 2 * i, 'g')


def badge(c, colour):
    c.rect(10, 9, 14, 13, 'k', colour)


def arrow(c, left, y=7, colour='b', x=3):
    """A filled triangle pointing left or right."""
    for i in range(6):
        top, bottom = y - i, y + i
        col = (x + i) if left else (x + 5 - i)
        c.line(col, top, col, bottom, colour)


def flag(c, x, y, colour='r'):
    c.line(x, y, x, y + 9, 'k')
    for i in range(4):
        c.line(x + 1, y + i, x + 5 - abs(i - 1) // 2, y + i, colour)


# ---- tool bar pictures

def icon_new():
    c = cell()
    page(c)
    return c


def icon_open():
    c = cell()
    c.art([
        "................",
        "................",
        "................",
        ".kkkkk..........",
        "kyyyyyk.........",
        "kyyyyyykkkkkkk..",
        "kyyyyyyyyyyyyk..",
        "kyykkkkkkkkkkkkk",
        "kykoooooooooook.",
        "kykoooooooooook.",
        "kkoooooooooook..",
        "kkoooooooooook..",
        "kkkkkkkkkkkkk...",
    ])
    return c


def icon_save():
    c = cell()
    c.art([
        "................",
        ".kkkkkkkkkkkkk..",
        ".kbkwwwwwwwkbk..",
        ".kbkwwwwwwwkbk..",
        ".kbkwwwwwwwkbk..",
        ".kbkwwwwwwwkbk..",
        ".kbbkkkkkkkbbk..",
        ".kbbbbbbbbbbbk..",
        ".kbbkkkkkkkbbk..",
        ".kbbkssdsssbbk..",
        ".kbbkssdsssbbk..",
        ".kbbkssdsssbbk..",
        ".kkkkkkkkkkkkk..",
    ])
    return c


def icon_print():
    c = cell()
    c.art([
        "................",
        "....kkkkkkkk....",
        "....kwwwwwwk....",
        "....kwggggwk....",
        "..kkkkkkkkkkkk..",
        ".kssssssssssssk.",
        ".ksssssssssslsk.",
        ".kggggggggggggk.",
        ".kggggggggggggk.",
        ".kkkwwwwwwwwkkk.",
        "...kwggggggwk...",
        "...kwwwwwwwwk...",
        "...kkkkkkkkkk...",
    ])
    return c


def icon_bicycle():
    c = cell()
    colour = 'r'
    c.circle(3.5, 10, 3, 'k')
    c.circle(12, 10, 3, 'k')
    c.line(4, 10, 7, 6, colour)      # chain stay to seat tube
    c.line(7, 6, 11, 6, colour)      # top tube
    c.line(4, 10, 8, 10, colour)     # chain stay
    c.line(8, 10, 11, 6, colour)     # down tube
    c.line(7, 6, 8, 10, colour)      # seat tube
    c.line(11, 6, 12, 10, colour)    # fork
    c.line(6, 4, 8, 4, 'k')          # saddle
    c.line(7, 4, 7, 6, 'k')
    c.line(10, 3, 11, 6, 'k')        # handlebar stem
    c.line(10, 3, 12, 3, 'k')
    return c


def icon_goals():
    c = cell()
    c.circle(7.5, 7, 6.5, 'k', 'r')
    c.circle(7.5, 7, 4.5, 'w', 'w', 1.5)
    c.circle(7.5, 7, 2.5, 'r', 'r')
    c.set(7, 7, 'w')
    c.set(8, 7, 'w')
    return c


def icon_report_templates():
    c = cell()
    page(c, lines=4)
    c.rect(4, 2, 8, 4, 'b', 'B')
    return c


def icon_wrench():
    c = cell()
    c.art([
        "...........ggg..",
        "..........gg....",
        "..........g...g.",
        "..........gg.gg.",
        ".........ggggg..",
        "........ddd.....",
        ".......ddd......",
        "......ddd.......",
        ".....ddd........",
        "....ddd.........",
        "...ddd..........",
        "..ddd...........",
        "..dd............",
    ], 0, 1)
    return c


def icon_maint_entries():
    return icon_wrench()


def calendar(c, x0=1, y0=1, x1=13, y1=13):
    c.rect(x0, y0, x1, y1, 'k', 'w')
    c.rect(x0, y0, x1, y0 + 2, 'k', 'r')
    for x in range(x0 + 2, x1, 3):
        for y in range(y0 + 5, y1, 3):
            c.set(x, y, 'g')
            c.set(x + 1, y, 'g')


def icon_maint_scheduling():
    c = cell()
    calendar(c)
    c.circle(11, 10, 3.5, 'k', 'y')
    c.line(11, 10, 11, 8, 'k')
    c.line(11, 10, 13, 10, 'k')
    return c


def icon_fitness():
    c = cell()
    c.art([
        "................",
        "................",
        "..rrr....rrr....",
        ".rRRrr..rrRrr...",
        "rRRrrrrrrrrrrr..",
        "rRrrrrrrrrrrrr..",
        "rrrrrrrrrrrrrr..",
        ".rrrrrrrrrrrr...",
        "..rrrrrrrrrr....",
        "...rrrrrrrr.....",
        "....rrrrrr......",
        ".....rrrr.......",
        "......rr........",
    ], 1, 0)
    return c


def icon_events():
    c = cell()
    calendar(c)
    c.art([
        "...y...",
        "..yyy..",
        "yyyyyyy",
        ".yyyyy.",
        ".yy.yy.",
    ], 4, 7)
    return c


def icon_notes():
    c = cell()
    c.rect(2, 1, 13, 13, 'k', 'y')
    for y in (4, 6, 8, 10):
        c.line(4, y, 11, y, 'n')
    c.line(11, 13, 13, 11, 'k')
    return c


def icon_accounts():
    c = cell()
    for i, y in enumerate((11, 9, 7)):
        c.rect(1, y, 8, y + 2, 'k', 'y')
        c.line(2, y + 1, 7, y + 1, 'o')
    c.rect(7, 3, 14, 8, 'G', 'l')
    c.circle(10.5, 5.5, 1.2, 'G')
    return c


def icon_select_entries():
    c = cell()
    c.art([
        "kkkkkkkkkkkkkk..",
        "kBBBBBBBBBBBBk..",
        ".kBBBBBBBBBBk...",
        "..kBBBBBBBBk....",
        "...kBBBBBBk.....",
        "....kBBBBk......",
        ".....kBBk.......",
        ".....kBBk.......",
        ".....kBBk.......",
        ".....kBBk..k....",
        ".....kBBk.kk....",
        ".....kBBkkk.....",
        "......kkkk......",
    ], 1, 1)
    return c


def icon_objects():
    c = cell()
    c.art([
        "......kkkk......",
        "....kkNNNNkk....",
        "..kkNNNNNNNNkk..",
        "kkNNNNNNNNNNNNkk",
        "knkkNNNNNNNNkkNk",
        "knnnkkNNNNkkNNNk",
        "knnnnnkkkkNNNNNk",
        "knnnnnnkNNNNNNNk",
        "knnnnnnkNNNNNNNk",
        "knnnnnnkNNNNNNNk",
        ".kknnnnkNNNNNkk.",
        "...kknnkNNNkk...",
        ".....kkkkkk.....",
    ], 0, 1)
    return c


def icon_computers():
    c = cell()
    c.rect(3, 1, 12, 13, 'k', 'd')
    c.rect(4, 3, 11, 8, 'k', 'l')
    c.art(["G.GG.G", "G.G..G", "G.GG.G"], 5, 4)
    c.rect(5, 10, 6, 11, 'k', 'r')
    c.rect(9, 10, 10, 11, 'k', 'B')
    return c


def icon_wheels():
    c = cell()
    c.circle(7.5, 7, 6.5, 'k')
    c.circle(7.5, 7, 5.5, 'g')
    for angle in range(0, 360, 45):
        a = math.radians(angle)
        c.line(7.5, 7, 7.5 + 5 * math.cos(a), 7 + 5 * math.sin(a), 'd')
    c.rect(7, 6, 8, 8, 'k', 'k')
    return c


def icon_tires():
    c = cell()
    c.circle(7.5, 7, 5.5, 'k', None, 3.0)
    c.circle(7.5, 7, 7, 'd')
    c.circle(7.5, 7, 3.5, 'g')
    return c


def icon_equipment():
    c = cell()
    c.art([
        "................",
        "................",
        "................",
        ".....kkkkkk.....",
        "...kkBBwBBBkk...",
        "..kBBBwBBwBBBk..",
        ".kBBBwBBBBwBBBk.",
        ".kBBwBBBBBBwBBk.",
        "kBBBBBBBBBBBBBBk",
        "kBBBBBBBBBBBBBBk",
        "kkkkkkkkkkkkkkkk",
        ".k............k.",
        "..k..........k..",
    ])
    return c


def icon_previous_month():
    c = cell()
    arrow(c, True, x=4)
    c.line(11, 2, 11, 12, 'b')
    c.line(12, 2, 12, 12, 'b')
    return c


def icon_next_month():
    c = cell()
    arrow(c, False, x=6)
    c.line(3, 2, 3, 12, 'b')
    c.line(4, 2, 4, 12, 'b')
    return c


def icon_previous_bookmark():
    c = cell()
    arrow(c, True, y=9, x=1)
    flag(c, 9, 2)
    return c


def icon_next_bookmark():
    c = cell()
    arrow(c, False, y=9, x=9)
    flag(c, 3, 2)
    return c


def icon_toggle_bookmark():
    c = cell()
    flag(c, 5, 2)
    c.line(3, 12, 8, 12, 'k')
    return c


def icon_clear_bookmarks():
    c = cell()
    flag(c, 3, 1)
    c.line(8, 7, 14, 13, 'r')
    c.line(9, 7, 14, 12, 'r')
    c.line(14, 7, 8, 13, 'r')
    c.line(13, 7, 8, 12, 'r')
    return c


def icon_about():
    c = cell()
    c.circle(7.5, 7, 6.5, 'b', 'B')
    c.art([
        ".www.",
        "w...w",
        "....w",
        "...w.",
        "..w..",
        ".....",
        "..w..",
    ], 5, 3)
    return c


TOOLBAR = [icon_new, icon_open, icon_save, icon_print, icon_bicycle, icon_goals, icon_report_templates,
           icon_maint_entries, icon_maint_scheduling, icon_fitness, icon_events, icon_notes, icon_accounts,
           icon_select_entries, icon_objects, icon_computers, icon_wheels, icon_tires, icon_equipment,
           icon_previous_month, icon_next_month, icon_previous_bookmark, icon_next_bookmark,
           icon_toggle_bookmark, icon_clear_bookmarks, icon_about]


# ---- menu pictures

def icon_pathfinder():
    c = cell()
    c.circle(7.5, 7, 6.5, 'k', 'w')
    c.art(["r", "r", "rr", "rr"], 7, 2)
    c.art(["bb", "bb", ".b", ".b"], 7, 8)
    c.set(7, 7, 'k')
    c.set(8, 7, 'k')
    return c


def icon_gearing():
    c = cell()
    for angle in range(0, 360, 45):
        a = math.radians(angle)
        x, y = 7.5 + 6 * math.cos(a), 7 + 6 * math.sin(a)
        c.rect(round(x) - 1, round(y) - 1, round(x), round(y), 'd', 'd')
    c.circle(7.5, 7, 4.5, 'd', 'g', 1.5)
    c.circle(7.5, 7, 1.5, 'd', 'w')
    return c


def report_icon(colour, lines=3):
    def draw():
        c = cell()
        page(c, lines=lines, x0=1, x1=10)
        badge(c, colour)
        return c
    return draw


def icon_race_report():
    c = cell()
    page(c, lines=3, x0=1, x1=10)
    c.rect(9, 8, 14, 13, 'k', 'w')
    for y in range(9, 13):
        for x in range(10, 14):
            if (x + y) % 2:
                c.set(x, y, 'k')
    return c


def icon_options():
    c = cell()
    c.rect(1, 1, 13, 13, 'k', 'w')
    for y in (3, 7, 11):
        c.line(3, y, 11, y, 'g')
    c.rect(5, 2, 6, 4, 'k', 'B')
    c.rect(9, 6, 10, 8, 'k', 'B')
    c.rect(4, 10, 5, 12, 'k', 'B')
    return c


def icon_database_info():
    c = cell()
    c.art([
        "..kkkkkkkkk.....",
        ".kcccccccccck...",
        ".kkcccccccckk...",
        ".kcckkkkkkcck...",
        ".kcccccccccck...",
        ".kkcccccccckk...",
        ".kcckkkkkkcck...",
        ".kcccccccccck...",
        ".kkcccccccckk...",
        "..kkkkkkkkk.....",
    ], 0, 1)
    c.circle(11.5, 10, 3.5, 'b', 'B')
    c.line(11, 9, 11, 12, 'w')
    c.set(11, 7, 'w')
    return c


def icon_exit():
    c = cell()
    c.rect(2, 1, 9, 13, 'k', 'n')
    c.rect(3, 2, 8, 12, 'N', 'N')
    c.set(7, 7, 'y')
    arrow(c, False, y=7, x=10, colour='G')
    c.line(8, 6, 10, 6, 'G')
    c.line(8, 7, 10, 7, 'G')
    c.line(8, 8, 10, 8, 'G')
    return c


def icon_holidays():
    c = cell()
    c.circle(5, 4, 2.5, 'o', 'y')
    c.line(11, 3, 10, 12, 'n')
    c.line(12, 3, 11, 12, 'n')
    c.art([
        ".GG..GG.",
        "GllGGllG",
        "G..ll..G",
    ], 8, 1)
    c.line(0, 13, 15, 13, 'N')
    c.line(0, 12, 15, 12, 'N')
    return c


def icon_personal():
    c = cell()
    c.circle(7.5, 4, 2.8, 'k', 'N')
    c.art([
        "....kkkkkk....",
        "..kkbbbbbbkk..",
        ".kbbbbbbbbbbk.",
        ".kbbbbbbbbbbk.",
        ".kkkkkkkkkkkk.",
    ], 1, 8)
    return c


MENU_IMAGES = [icon_pathfinder, icon_gearing, report_icon('r'), report_icon('l'), report_icon('c'),
               report_icon('B'), report_icon('r', 4), report_icon('r', 1), icon_race_report, icon_options,
               icon_database_info, icon_exit, icon_holidays, icon_personal]


# ---- icons

def application_icon():
    """A bicycle on a calendar page: the training log."""
    c = Canvas(32, 32, (0, 0, 0, 0))
    c.rect(1, 3, 30, 30, 'k', 'w')
    c.rect(1, 3, 30, 8, 'k', 'r')
    for x in (7, 15, 23):
        c.rect(x, 1, x + 1, 5, 'k', 'g')
    c.circle(8.5, 23, 5.5, 'k', None, 1.5)
    c.circle(23.5, 23, 5.5, 'k', None, 1.5)
    frame = [((9, 23), (14, 15)), ((14, 15), (22, 15)), ((9, 23), (16, 23)), ((16, 23), (22, 15)),
             ((14, 15), (16, 23)), ((22, 15), (23, 23))]
    for (x0, y0), (x1, y1) in frame:
        c.line(x0, y0, x1, y1, 'b')
        c.line(x0, y0 + 1, x1, y1 + 1, 'b')
    c.line(12, 12, 16, 12, 'k')
    c.line(14, 12, 14, 15, 'k')
    c.line(21, 11, 22, 15, 'k')
    c.line(20, 11, 24, 11, 'k')
    return c


def database_icon():
    """A database file: a page with the calendar's red header."""
    c = Canvas(32, 32, (0, 0, 0, 0))
    c.rect(5, 1, 26, 30, 'k', 'w')
    c.rect(5, 1, 26, 7, 'k', 'r')
    for y in range(11, 28, 4):
        for x in range(8, 24, 4):
            c.rect(x, y, x + 2, y + 2, 'g', 'B')
    return c


def strip(pictures):
    c = Canvas(CELL_W * len(pictures), CELL_H)
    for i, draw in enumerate(pictures):
        c.paste(draw(), i * CELL_W, 0)
    return c


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    strip(TOOLBAR).save(os.path.join(here, 'toolbar.png'))
    strip(MENU_IMAGES).save(os.path.join(here, 'menu_images.png'))
    application_icon().save(os.path.join(here, 'kiro32.png'))
    database_icon().save(os.path.join(here, 'kiro_database.png'))
