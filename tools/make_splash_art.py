#!/usr/bin/env python3
"""Draws the pictures of the start-up sequence and of the forms under resources/.

Built from the shapes and the painter of make_ui_art.py (smooth signed-distance shapes, byte-identical
PNGs on every run); the PNGs are committed. Needs only the Python 3 standard library.

What it writes (resource names, without ".png"):
  Art/Splash/title     the game's title picture shown by the splash sequence and the start menu: a night
                       pitch in a round badge, a ball, the name ZORBALO in gold letters and a row of stars.
  LanguageFlags/       a flag per language of the translation table (EN, PT-PT, PT-BR, ES), as the language
                       picker screen looks them up ("LanguageFlags/" and the code).
  Art/UI/              flag_blank (a language without a flag), radio and radio_dot (a form's radio button),
                       knob (a slider's handle), arrow_up and arrow_down (white chevrons).
  Art/Icons/           icon_previous and icon_next, dialog-style buttons with a chevron.

Usage: python3 tools/make_splash_art.py [RESOURCES_DIR]   (default: resources next to this tools/ folder)
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_ui_art as art  # noqa: E402
from make_ui_art import (Arc, Both, Box, Capsule, Circle, Minus, Moved, Outline, Picture, Polygon,  # noqa: E402
                         Union, mix, radial, shade, stroke, vertical)

NAVY = art.NAVY
GOLD = art.GOLD
WHITE = art.WHITE
GREEN = art.GREEN

# ---------------------------------------------------------------------------------------------
# Letters of the title, as polylines in a box one unit wide and 1.4 units high, y downwards.
# ---------------------------------------------------------------------------------------------


def _arc(cx, cy, r, a0, a1, n=14):
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / n), cy + r * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


LETTERS = {
    "Z": [[(0.08, 0.06), (0.92, 0.06), (0.08, 1.34), (0.92, 1.34)]],
    "O": [[(0.5 + 0.42 * math.cos(2 * math.pi * i / 32), 0.7 + 0.64 * math.sin(2 * math.pi * i / 32))
           for i in range(33)]],
    "R": [[(0.14, 1.34), (0.14, 0.06), (0.52, 0.06)] + _arc(0.52, 0.39, 0.33, -math.pi / 2, math.pi / 2)
          + [(0.14, 0.72)], [(0.5, 0.72), (0.9, 1.34)]],
    "B": [[(0.14, 0.06), (0.14, 1.34)],
          [(0.14, 0.06), (0.5, 0.06)] + _arc(0.5, 0.355, 0.295, -math.pi / 2, math.pi / 2) + [(0.14, 0.65)],
          [(0.14, 0.65), (0.54, 0.65)] + _arc(0.54, 0.995, 0.345, -math.pi / 2, math.pi / 2) + [(0.14, 1.34)]],
    "A": [[(0.04, 1.34), (0.5, 0.06), (0.96, 1.34)], [(0.24, 0.9), (0.76, 0.9)]],
    "L": [[(0.14, 0.06), (0.14, 1.34), (0.88, 1.34)]],
}


def word_shape(text, x, y, height, weight, gap=1.2):
    unit = height / 1.4
    parts = []
    cx = x
    for ch in text:
        for line in LETTERS[ch]:
            parts.append(stroke([(cx + px * unit, y + py * unit) for (px, py) in line], weight))
        cx += unit * gap
    return Union(*parts)


def word_width(text, height, gap=1.2):
    unit = height / 1.4
    return unit * (gap * len(text) - (gap - 1.0))


def star(cx, cy, r_out, r_in, turn=-math.pi / 2):
    return Polygon([(cx + (r_out if k % 2 == 0 else r_in) * math.cos(turn + math.pi * k / 5),
                     cy + (r_out if k % 2 == 0 else r_in) * math.sin(turn + math.pi * k / 5)) for k in range(10)])


# ---------------------------------------------------------------------------------------------
# Recipes
# ---------------------------------------------------------------------------------------------

def title_picture(out):
    s = 640
    c = s / 2
    p = Picture(s, s)
    # A round badge: a glow around it, a gold rim, a night pitch inside.
    p.paint(Circle(c, c, s * 0.45), GOLD, alpha=0.18, soft=s * 0.07)
    p.paint(Circle(c, c, s * 0.44), vertical(shade(GOLD, 1.15), shade(GOLD, 0.7), c - s * 0.44, c + s * 0.44))
    pitch = Circle(c, c, s * 0.41)
    p.paint(pitch, radial((34, 92, 60), (12, 40, 30), c, c * 0.8, s * 0.5))
    # Mown stripes and the pitch's lines, kept inside the badge.
    for k in range(-4, 5, 2):
        band = Box(c + k * s * 0.09 - s * 0.045, 0, c + k * s * 0.09 + s * 0.045, s, 0)
        p.paint(Both(band, pitch), (255, 255, 255), alpha=0.05)
    line = (220, 236, 226)
    p.paint(Both(Capsule(c - s * 0.41, c, c + s * 0.41, c, 2.2), pitch), line, alpha=0.45)
    p.paint(Outline(Circle(c, c, s * 0.11), 2.2), line, alpha=0.45)
    for sgn in (-1, 1):
        y0 = c + sgn * s * 0.41
        box = Box(c - s * 0.16, min(y0, y0 - sgn * s * 0.12), c + s * 0.16, max(y0, y0 - sgn * s * 0.12), 0)
        p.paint(Both(Outline(box, 2.2), pitch), line, alpha=0.45)
    # A dark band behind the name, and the name in gold with a dark edge.
    band = Box(s * 0.03, c - s * 0.095, s * 0.97, c + s * 0.095, s * 0.03)
    p.paint(Moved(band, 0, s * 0.012), (0, 0, 0), alpha=0.4, soft=s * 0.02)
    p.paint(band, vertical((24, 40, 66), (10, 18, 32), c - s * 0.095, c + s * 0.095))
    p.paint(Outline(Box(s * 0.035, c - s * 0.09, s * 0.965, c + s * 0.09, s * 0.028), 1.6), GOLD, alpha=0.9)
    h = s * 0.13
    weight = s * 0.017
    x = c - word_width("ZORBALO", h) / 2
    name = word_shape("ZORBALO", x, c - h / 2, h, weight)
    p.paint(Moved(word_shape("ZORBALO", x, c - h / 2, h, weight * 1.9), 0, s * 0.008), (0, 0, 0), alpha=0.7,
            soft=2.5)
    p.paint(name, vertical((255, 232, 150), shade(GOLD, 0.85), c - h / 2, c + h / 2))
    p.paint(Outline(name, 0.8), (255, 246, 210), alpha=0.35)
    # A ball above the name, stars below it.
    art.ball(p, c, c - s * 0.235, s * 0.085)
    for k, size in ((-2, 0.026), (-1, 0.032), (0, 0.04), (1, 0.032), (2, 0.026)):
        sx = c + k * s * 0.085
        sy = c + s * 0.2 + abs(k) * s * 0.018
        p.paint(star(sx, sy, s * size, s * size * 0.45), (255, 232, 150))
    p.save(out("Art/Splash/title"))


def flag_frame(p, w, h):
    """The rounded outline and a soft shine over a flag painted inside (2, 2)-(w-2, h-2)."""
    p.paint(Outline(Box(2, 2, w - 2, h - 2, 6), 1.0), (255, 255, 255), alpha=0.5)
    p.paint(Box(2, 2, w - 2, h * 0.45, 6), (255, 255, 255), alpha=0.08)


def flag_base(w, h):
    p = Picture(w, h)
    p.paint(Box(3, 4, w - 1, h, 6), (0, 0, 0), alpha=0.35, soft=3)
    return p, Box(2, 2, w - 2, h - 2, 6)


def flag_pictures(out):
    w, h = 96, 64
    # English: the blue field with the white and red diagonals and crosses.
    p, field = flag_base(w, h)
    p.paint(field, (30, 52, 120))
    diag = Union(Capsule(0, 0, w, h, 6.5), Capsule(0, h, w, 0, 6.5))
    p.paint(Both(diag, field), WHITE)
    p.paint(Both(Union(Capsule(0, 0, w, h, 2.2), Capsule(0, h, w, 0, 2.2)), field), (200, 30, 45))
    p.paint(Both(Union(Box(w / 2 - 9, 0, w / 2 + 9, h, 0), Box(0, h / 2 - 9, w, h / 2 + 9, 0)), field), WHITE)
    p.paint(Both(Union(Box(w / 2 - 5, 0, w / 2 + 5, h, 0), Box(0, h / 2 - 5, w, h / 2 + 5, 0)), field), (200, 30, 45))
    flag_frame(p, w, h)
    p.save(out("LanguageFlags/EN"))

    # European Portuguese: green at the hoist, red beyond, a gold sphere with a small shield on the line.
    p, field = flag_base(w, h)
    p.paint(Both(Box(0, 0, w * 0.4, h, 0), field), (0, 110, 55))
    p.paint(Both(Box(w * 0.4, 0, w, h, 0), field), (210, 30, 40))
    cx, cy = w * 0.4, h / 2
    p.paint(Outline(Circle(cx, cy, h * 0.22), 2.2), (250, 214, 60))
    p.paint(Both(Outline(Box(cx - h * 0.2, cy - 1.5, cx + h * 0.2, cy + 1.5, 0), 0.9), Circle(cx, cy, h * 0.22)),
            (250, 214, 60))
    p.paint(Box(cx - h * 0.11, cy - h * 0.12, cx + h * 0.11, cy + h * 0.14, h * 0.05), WHITE)
    p.paint(Box(cx - h * 0.08, cy - h * 0.09, cx + h * 0.08, cy + h * 0.11, h * 0.04), (200, 30, 45))
    flag_frame(p, w, h)
    p.save(out("LanguageFlags/PT-PT"))

    # Brazilian Portuguese: the green field, the yellow rhombus, the blue globe with its white band and stars.
    p, field = flag_base(w, h)
    p.paint(field, (0, 150, 60))
    p.paint(Polygon([(w / 2, h * 0.1), (w * 0.92, h / 2), (w / 2, h * 0.9), (w * 0.08, h / 2)]), (255, 212, 0))
    globe = Circle(w / 2, h / 2, h * 0.24)
    p.paint(globe, (30, 50, 130))
    p.paint(Both(Arc(w / 2 + h * 0.05, h / 2 + h * 0.55, h * 0.6, -math.pi * 0.68, -math.pi * 0.32, 1.6), globe), WHITE)
    for (sx, sy) in ((0.45, 0.58), (0.53, 0.62), (0.5, 0.68), (0.57, 0.55), (0.42, 0.64)):
        p.paint(Circle(w * sx, h * sy, 0.9), WHITE)
    flag_frame(p, w, h)
    p.save(out("LanguageFlags/PT-BR"))

    # Spanish: red, a double band of yellow, red, and a small red-and-gold shield at the hoist side.
    p, field = flag_base(w, h)
    p.paint(Both(Box(0, 0, w, h, 0), field), (200, 20, 30))
    p.paint(Both(Box(0, h * 0.25, w, h * 0.75, 0), field), (255, 196, 0))
    sx, sy = w * 0.32, h / 2
    p.paint(Box(sx - 7, sy - 9, sx + 7, sy + 10, 3.5), (200, 20, 30))
    p.paint(Box(sx - 4, sy - 6, sx + 4, sy + 7, 2.5), (240, 170, 30))
    p.paint(Capsule(sx - 10, sy - 4, sx - 10, sy + 8, 1.6), (220, 220, 220))
    p.paint(Capsule(sx + 10, sy - 4, sx + 10, sy + 8, 1.6), (220, 220, 220))
    flag_frame(p, w, h)
    p.save(out("LanguageFlags/ES"))

    # A language without a flag: a plain grey flag with a globe.
    p, field = flag_base(w, h)
    p.paint(field, (96, 108, 128))
    g = Circle(w / 2, h / 2, h * 0.28)
    p.paint(Outline(g, 1.6), (220, 228, 238))
    p.paint(Both(Outline(Box(w / 2 - h * 0.13, h * 0.2, w / 2 + h * 0.13, h * 0.8, h * 0.13), 1.4), g), (220, 228, 238))
    p.paint(Both(Capsule(0, h / 2, w, h / 2, 1.2), g), (220, 228, 238))
    flag_frame(p, w, h)
    p.save(out("Art/UI/flag_blank"))


def form_pictures(out):
    # A radio button: a white ring (tinted by its style) and the dot shown while it is on.
    s = 64
    p = Picture(s, s)
    p.paint(Circle(s / 2, s / 2, s * 0.45), (150, 160, 176))
    p.paint(Circle(s / 2, s / 2, s * 0.39), WHITE)
    p.save(out("Art/UI/radio"))
    p = Picture(s, s)
    p.paint(Circle(s / 2, s / 2, s * 0.24), WHITE)
    p.save(out("Art/UI/radio_dot"))

    # A slider's knob: a white disc with a soft shadow and a faint rim.
    p = Picture(s, s)
    p.paint(Circle(s / 2, s / 2 + 2, s * 0.4), (0, 0, 0), alpha=0.4, soft=4)
    p.paint(Circle(s / 2, s / 2, s * 0.38), radial((255, 255, 255), (214, 220, 230), s * 0.42, s * 0.4, s * 0.45))
    p.paint(Outline(Circle(s / 2, s / 2, s * 0.375), 0.8), (170, 178, 190))
    p.save(out("Art/UI/knob"))

    # White chevrons for the drop-down and the picker's arrows.
    w, h = 64, 40
    for name, up in (("arrow_down", False), ("arrow_up", True)):
        p = Picture(w, h)
        y0, y1 = (h * 0.72, h * 0.28) if up else (h * 0.28, h * 0.72)
        shape = stroke([(w * 0.22, y0), (w / 2, y1), (w * 0.78, y0)], 4.5)
        p.paint(Moved(shape, 0, 1.5), (0, 0, 0), alpha=0.3, soft=2)
        p.paint(shape, WHITE)
        p.save(out("Art/UI/" + name))

    # Previous and next, as dialog buttons.
    s = 128
    cy = s * 0.465
    wd = s * 0.055
    for name, sign in (("icon_previous", -1), ("icon_next", 1)):
        p = art.tile(s, art.STEEL)
        tip = s / 2 + sign * s * 0.1
        back = s / 2 - sign * s * 0.08
        art.glyph(p, stroke([(back, cy - s * 0.17), (tip, cy), (back, cy + s * 0.17)], wd), s)
        p.save(out("Art/Icons/" + name))


def main():
    _, out = art.output_folder()

    form_pictures(out)
    flag_pictures(out)
    title_picture(out)


if __name__ == "__main__":
    main()
