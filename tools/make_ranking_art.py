#!/usr/bin/env python3
"""Draws the pictures of the world ranking screen under resources/Art/Ranking/.

Built from the shapes and the painter of make_ui_art.py and the title's letters of make_splash_art.py
(smooth signed-distance shapes, byte-identical PNGs on every run); the PNGs are committed. Needs only the
Python 3 standard library.

What it writes (resource names, without ".png"):
  Art/Ranking/title         the product's name in gold on a dark band, shown at the foot of the shared
                            picture in place of the buttons.
  Art/Ranking/icon_search   the search button: a magnifier.
  Art/Ranking/icon_share    the share button: three linked dots.
  Art/Ranking/icon_global   the return to the global ranking: a globe.
  Art/Ranking/icon_follow   a row's button while its coach is not followed: an outlined star.
  Art/Ranking/icon_followed a row's button while its coach is followed: a filled star.

Usage: python3 tools/make_ranking_art.py [RESOURCES_DIR]   (default: resources next to this tools/ folder)
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_ui_art as art  # noqa: E402
import make_splash_art as splash  # noqa: E402
from make_ui_art import Arc, Box, Capsule, Circle, Moved, Outline, Picture, Union, shade, vertical  # noqa: E402


def title_picture(out):
    w, h = 640, 128
    p = Picture(w, h)
    band = Box(6, 10, w - 6, h - 10, 24)
    p.paint(Moved(band, 0, 4), (0, 0, 0), alpha=0.4, soft=6)
    p.paint(band, vertical((24, 40, 66), (10, 18, 32), 10, h - 10))
    p.paint(Outline(Box(10, 14, w - 10, h - 14, 21), 1.6), art.GOLD, alpha=0.9)
    th = h * 0.5
    weight = h * 0.045
    x = w / 2 - splash.word_width("ZORBALO", th) / 2
    y = h / 2 - th / 2
    p.paint(Moved(splash.word_shape("ZORBALO", x, y, th, weight * 1.9), 0, 2.5), (0, 0, 0), alpha=0.7, soft=2.5)
    name = splash.word_shape("ZORBALO", x, y, th, weight)
    p.paint(name, vertical((255, 232, 150), shade(art.GOLD, 0.85), y, y + th))
    for sx in (40, w - 40):
        p.paint(splash.star(sx, h / 2, 18, 8), (255, 232, 150))
    p.save(out("Art/Ranking/title"))


def icon_pictures(out):
    s = 128
    c = s / 2
    cy = s * 0.465  # the face of a tile sits a little above its middle (its lip is below)
    w = s * 0.055

    p = art.tile(s, art.STEEL)
    art.glyph(p, Union(Outline(Circle(c - s * 0.05, cy - s * 0.05, s * 0.14), w * 0.9),
                       Capsule(c + s * 0.06, cy + s * 0.06, c + s * 0.19, cy + s * 0.19, w * 1.2)), s)
    p.save(out("Art/Ranking/icon_search"))

    p = art.tile(s, art.GREEN)
    a, b, d = (c - s * 0.16, cy), (c + s * 0.14, cy - s * 0.16), (c + s * 0.14, cy + s * 0.16)
    art.glyph(p, Union(Capsule(a[0], a[1], b[0], b[1], w * 0.6), Capsule(a[0], a[1], d[0], d[1], w * 0.6),
                       Circle(a[0], a[1], s * 0.075), Circle(b[0], b[1], s * 0.075), Circle(d[0], d[1], s * 0.075)), s)
    p.save(out("Art/Ranking/icon_share"))

    p = art.tile(s, art.STEEL)
    r = s * 0.22
    globe = [Outline(Circle(c, cy, r), w * 0.55), Capsule(c - r, cy, c + r, cy, w * 0.45),
             Capsule(c, cy - r, c, cy + r, w * 0.45)]
    for lat in (-0.55, 0.55):
        half = r * math.sqrt(1 - lat * lat)
        globe.append(Capsule(c - half, cy + lat * r, c + half, cy + lat * r, w * 0.4))
    # Two meridians: arcs of circles through the poles, centred off to each side.
    k = r * 0.9
    big = math.hypot(k, r)
    spread = math.atan2(r, k)
    globe.append(Arc(c + k, cy, big, math.pi - spread, math.pi + spread, w * 0.4))
    globe.append(Arc(c - k, cy, big, -spread, spread, w * 0.4))
    art.glyph(p, Union(*globe), s)
    p.save(out("Art/Ranking/icon_global"))

    p = art.tile(s, art.GREY)
    art.glyph(p, Outline(splash.star(c, cy + s * 0.015, s * 0.25, s * 0.11), w * 0.55), s)
    p.save(out("Art/Ranking/icon_follow"))

    p = art.tile(s, art.GOLD)
    art.glyph(p, splash.star(c, cy + s * 0.015, s * 0.27, s * 0.12), s)
    p.save(out("Art/Ranking/icon_followed"))


def main():
    _, out = art.output_folder()
    title_picture(out)
    icon_pictures(out)


if __name__ == "__main__":
    main()
