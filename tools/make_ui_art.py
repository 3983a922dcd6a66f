#!/usr/bin/env python3
"""Draws the pictures of the game's screens, dialogs and overlays under resources/Art/.

Every picture is built here from shapes (circles, rounded boxes, strokes, polygons) measured as
signed distances, so edges are smooth at any size and two runs write byte-identical PNG files.
The PNGs are committed; change a recipe below and rerun to change a picture.
Needs only the Python 3 standard library.

What it writes (names are resource names, without ".png"):
  Art/UI/          panels, dialog frame, buttons, header bar, input field, check box, scroll bar:
                   white or light grey shapes that the screens tint with their style colours; the
                   sliced ones get their borders beside them in NAME.border.txt ("left bottom right top"
                   in pixels).
  Art/Icons/       the dialog buttons (a coloured tile with a white glyph): icon_yes, icon_no, icon_ok,
                   icon_back, icon_team, icon_cancel, icon_info, icon_options, icon_coaches; and glyph_pause,
                   the pause overlay's mark; the padlocks and the sold mark of the player lists, and the
                   player card's buttons: icon_sell, icon_salary, icon_heal, icon_liftSuspension; the match
                   summary's icon_share and icon_video.
  Art/Loading/     loading_00 .. loading_23, one turn of the loading overlay's spinner.
  Art/MatchEvents/ the match-event icons the screen controller hands to the match events.
  Art/Coach/       the coach-event pictures and news icons, the icon of a coach without a club, and the
                   two larger pictures of the job-offer and dismissal dialogs.
  Art/Backgrounds/ the full-screen background of the screens.
  Art/About/       about_icon, the about screen's icon.
  Art/Stadium/     stadium, the stadium screen's picture of the ground.
  Art/Menu/        the start menu's two partner adverts (invented), Portuguese and English.
  Art/Club/        the club screen's morale picture, the squad rows' injury and red-card marks, and
                   dev_message, the picture of the developer's message.
  LeagueFlags/     a flag for each nation the league picker offers; Art/Icons/icon_human marks a club with a
                   human coach.

Usage: python3 tools/make_ui_art.py [RESOURCES_DIR]   (default: resources next to this tools/ folder)
"""

import math
import os
import struct
import sys
import zlib

# ---------------------------------------------------------------------------------------------
# Palette: dark navy grounds, white texts, a green and a gold accent, red for refusals.
# ---------------------------------------------------------------------------------------------

NAVY = (16, 28, 48)
NAVY_MID = (24, 40, 66)
NAVY_LIGHT = (38, 60, 96)
GREEN = (46, 160, 90)
GOLD = (230, 180, 60)
RED = (200, 62, 58)
STEEL = (58, 102, 158)
GREY = (112, 122, 138)
WHITE = (255, 255, 255)
SILVER = (190, 198, 210)
BRONZE = (196, 124, 70)


def shade(color, factor):
    """The colour lighter (factor > 1) or darker (< 1), kept inside 0..255."""
    return tuple(max(0, min(255, int(round(c * factor)))) for c in color[:3])


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


# ---------------------------------------------------------------------------------------------
# Shapes: each gives the signed distance in pixels from a point to its outline (negative inside)
# and the box outside which it paints nothing, so painting only visits the pixels near it.
# ---------------------------------------------------------------------------------------------

INF = float("inf")


class Shape:
    def d(self, x, y):
        raise NotImplementedError

    def bbox(self):
        raise NotImplementedError


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r

    def d(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r

    def bbox(self):
        return (self.cx - self.r, self.cy - self.r, self.cx + self.r, self.cy + self.r)


class Box(Shape):
    """An axis-aligned box from (x0, y0) to (x1, y1) with corners rounded by r."""

    def __init__(self, x0, y0, x1, y1, r=0.0):
        self.cx, self.cy = (x0 + x1) / 2, (y0 + y1) / 2
        self.hw, self.hh = (x1 - x0) / 2, (y1 - y0) / 2
        self.r = min(r, self.hw, self.hh)
        self.box = (x0, y0, x1, y1)

    def d(self, x, y):
        qx = abs(x - self.cx) - self.hw + self.r
        qy = abs(y - self.cy) - self.hh + self.r
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - self.r

    def bbox(self):
        return self.box


class Capsule(Shape):
    """A stroke of width 2r from a to b with round ends."""

    def __init__(self, ax, ay, bx, by, r):
        self.ax, self.ay, self.bx, self.by, self.r = ax, ay, bx, by, r
        self.dx, self.dy = bx - ax, by - ay
        self.len2 = self.dx * self.dx + self.dy * self.dy

    def d(self, x, y):
        px, py = x - self.ax, y - self.ay
        t = 0.0 if self.len2 == 0 else max(0.0, min(1.0, (px * self.dx + py * self.dy) / self.len2))
        return math.hypot(px - self.dx * t, py - self.dy * t) - self.r

    def bbox(self):
        return (min(self.ax, self.bx) - self.r, min(self.ay, self.by) - self.r,
                max(self.ax, self.bx) + self.r, max(self.ay, self.by) + self.r)


class Polygon(Shape):
    def __init__(self, points):
        self.p = list(points)

    def d(self, x, y):
        p = self.p
        n = len(p)
        best = INF
        inside = False
        j = n - 1
        for i in range(n):
            xi, yi = p[i]
            xj, yj = p[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = x - xi, y - yi
            l2 = ex * ex + ey * ey
            t = 0.0 if l2 == 0 else max(0.0, min(1.0, (wx * ex + wy * ey) / l2))
            dist = (wx - ex * t) ** 2 + (wy - ey * t) ** 2
            if dist < best:
                best = dist
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        best = math.sqrt(best)
        return -best if inside else best

    def bbox(self):
        xs = [q[0] for q in self.p]
        ys = [q[1] for q in self.p]
        return (min(xs), min(ys), max(xs), max(ys))


class Arc(Shape):
    """A stroke of width 2w along a circle of radius r from angle a0 to a1 (radians, clockwise on
    screen since y grows downwards), with round ends."""

    def __init__(self, cx, cy, r, a0, a1, w):
        self.cx, self.cy, self.r, self.w = cx, cy, r, w
        self.a0, self.span = a0, (a1 - a0) % (2 * math.pi)
        self.e0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        self.e1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))

    def d(self, x, y):
        a = (math.atan2(y - self.cy, x - self.cx) - self.a0) % (2 * math.pi)
        if a <= self.span:
            return abs(math.hypot(x - self.cx, y - self.cy) - self.r) - self.w
        return min(math.hypot(x - self.e0[0], y - self.e0[1]),
                   math.hypot(x - self.e1[0], y - self.e1[1])) - self.w

    def bbox(self):
        e = self.r + self.w
        return (self.cx - e, self.cy - e, self.cx + e, self.cy + e)


class Union(Shape):
    def __init__(self, *shapes):
        self.shapes = shapes

    def d(self, x, y):
        return min(s.d(x, y) for s in self.shapes)

    def bbox(self):
        boxes = [s.bbox() for s in self.shapes]
        return (min(b[0] for b in boxes), min(b[1] for b in boxes),
                max(b[2] for b in boxes), max(b[3] for b in boxes))


class Minus(Shape):
    def __init__(self, shape, cut):
        self.shape, self.cut = shape, cut

    def d(self, x, y):
        return max(self.shape.d(x, y), -self.cut.d(x, y))

    def bbox(self):
        return self.shape.bbox()


class Both(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b

    def d(self, x, y):
        return max(self.a.d(x, y), self.b.d(x, y))

    def bbox(self):
        a, b = self.a.bbox(), self.b.bbox()
        return (max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3]))


class Outline(Shape):
    """A band of width 2w centred on another shape's outline."""

    def __init__(self, shape, w):
        self.shape, self.w = shape, w

    def d(self, x, y):
        return abs(self.shape.d(x, y)) - self.w

    def bbox(self):
        b = self.shape.bbox()
        return (b[0] - self.w, b[1] - self.w, b[2] + self.w, b[3] + self.w)


class Moved(Shape):
    def __init__(self, shape, dx, dy):
        self.shape, self.dx, self.dy = shape, dx, dy

    def d(self, x, y):
        return self.shape.d(x - self.dx, y - self.dy)

    def bbox(self):
        b = self.shape.bbox()
        return (b[0] + self.dx, b[1] + self.dy, b[2] + self.dx, b[3] + self.dy)


class Rotated(Shape):
    """Another shape turned by `angle` radians around (cx, cy)."""

    def __init__(self, shape, cx, cy, angle):
        self.shape, self.cx, self.cy = shape, cx, cy
        self.c, self.s = math.cos(angle), math.sin(angle)

    def d(self, x, y):
        px, py = x - self.cx, y - self.cy
        return self.shape.d(self.cx + px * self.c + py * self.s, self.cy - px * self.s + py * self.c)

    def bbox(self):
        b = self.shape.bbox()
        corners = [(b[0], b[1]), (b[2], b[1]), (b[0], b[3]), (b[2], b[3])]
        pts = []
        for (x, y) in corners:
            px, py = x - self.cx, y - self.cy
            pts.append((self.cx + px * self.c - py * self.s, self.cy + px * self.s + py * self.c))
        return (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts))


def stroke(points, w):
    """A polyline of width 2w with round joints."""
    return Union(*[Capsule(points[i][0], points[i][1], points[i + 1][0], points[i + 1][1], w)
                   for i in range(len(points) - 1)])


# ---------------------------------------------------------------------------------------------
# Pictures: straight (not premultiplied) RGBA in 0..1, painted shape by shape with "over".
# ---------------------------------------------------------------------------------------------

class Picture:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [0.0] * (w * h * 4)

    def paint(self, shape, color, alpha=1.0, soft=1.0):
        """Paints the shape in a colour (an RGB tuple, or a function of (x, y) giving one). `soft`
        is the width in pixels over which the edge fades: 1 is a crisp anti-aliased edge, larger
        values blur it (shadows, glows)."""
        x0, y0, x1, y1 = shape.bbox()
        pad = soft + 1
        xa, ya = max(0, int(math.floor(x0 - pad))), max(0, int(math.floor(y0 - pad)))
        xb, yb = min(self.w, int(math.ceil(x1 + pad))), min(self.h, int(math.ceil(y1 + pad)))
        px = self.px
        const = None if callable(color) else tuple(c / 255.0 for c in color[:3])
        for y in range(ya, yb):
            fy = y + 0.5
            row = y * self.w
            for x in range(xa, xb):
                fx = x + 0.5
                cov = 0.5 - shape.d(fx, fy) / soft
                if cov <= 0.0:
                    continue
                sa = (1.0 if cov >= 1.0 else cov) * alpha
                if const is None:
                    c = color(fx, fy)
                    sr, sg, sb = c[0] / 255.0, c[1] / 255.0, c[2] / 255.0
                else:
                    sr, sg, sb = const
                i = (row + x) * 4
                da = px[i + 3]
                oa = sa + da * (1.0 - sa)
                if oa <= 0.0:
                    continue
                k = da * (1.0 - sa)
                px[i] = (sr * sa + px[i] * k) / oa
                px[i + 1] = (sg * sa + px[i + 1] * k) / oa
                px[i + 2] = (sb * sa + px[i + 2] * k) / oa
                px[i + 3] = oa

    def save(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                i = (y * self.w + x) * 4
                a = self.px[i + 3]
                if a <= 0.0:
                    raw.extend(b"\x00\x00\x00\x00")
                    continue
                raw.extend(bytes(max(0, min(255, int(round(self.px[i + k] * 255.0)))) for k in range(4)))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += chunk(b"IEND", b"")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png)


def vertical(top, bottom, y0, y1):
    """A colour that runs from `top` at y0 to `bottom` at y1."""
    span = max(1e-6, y1 - y0)

    def color(x, y):
        return mix(top, bottom, max(0.0, min(1.0, (y - y0) / span)))
    return color


def radial(inner, outer, cx, cy, r):
    def color(x, y):
        return mix(inner, outer, max(0.0, min(1.0, math.hypot(x - cx, y - cy) / r)))
    return color


# ---------------------------------------------------------------------------------------------
# A stroke font for the few characters drawn into pictures (digits of medals, letters of icons):
# polylines in a box one unit wide and 1.4 units high, y downwards.
# ---------------------------------------------------------------------------------------------

def _arc_points(cx, cy, r, a0, a1, n=10):
    return [(cx + r * math.cos(a0 + (a1 - a0) * i / n), cy + r * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


GLYPHS = {
    "1": [[(0.25, 0.35), (0.6, 0.05), (0.6, 1.35)]],
    "2": [_arc_points(0.5, 0.4, 0.35, math.pi * 1.05, math.pi * 2.2) + [(0.15, 1.35), (0.9, 1.35)]],
    "3": [_arc_points(0.48, 0.38, 0.32, math.pi * 1.1, math.pi * 2.5),
          _arc_points(0.48, 1.0, 0.36, math.pi * 1.5, math.pi * 2.85)],
    "P": [[(0.2, 1.35), (0.2, 0.05), (0.55, 0.05)] + _arc_points(0.55, 0.38, 0.33, -math.pi / 2, math.pi / 2)
          + [(0.2, 0.71)]],
    "O": [[(0.5 + 0.4 * math.cos(2 * math.pi * i / 28), 0.7 + 0.63 * math.sin(2 * math.pi * i / 28))
           for i in range(29)]],
    "K": [[(0.2, 0.05), (0.2, 1.35)], [(0.85, 0.05), (0.22, 0.75)], [(0.42, 0.55), (0.88, 1.35)]],
}


def text_shape(text, x, y, height, weight):
    """The characters side by side from (x, y) (top left), `height` pixels high."""
    unit = height / 1.4
    parts = []
    cx = x
    for ch in text:
        for line in GLYPHS[ch]:
            parts.append(stroke([(cx + px * unit, y + py * unit) for (px, py) in line], weight))
        cx += unit * 1.15
    return Union(*parts)


def text_width(text, height):
    unit = height / 1.4
    return unit * (1.15 * len(text) - 0.15)


# ---------------------------------------------------------------------------------------------
# Recipes
# ---------------------------------------------------------------------------------------------

BORDERS = []  # (name, left, bottom, right, top) of the sliced pictures


def sliced(name, border):
    BORDERS.append((name, border, border, border, border))


def ui_pictures(out):
    # Panel: near-white fill inside a white rim, so a tint gives a fill with a lighter edge.
    p = Picture(64, 64)
    p.paint(Box(0, 0, 64, 64, 16), (232, 236, 242))
    p.paint(Outline(Box(1, 1, 63, 63, 15), 1.0), WHITE)
    p.save(out("Art/UI/panel"))
    sliced("Art/UI/panel", 20)

    # A plain rounded area for rows and fields.
    p = Picture(48, 48)
    p.paint(Box(0, 0, 48, 48, 10), WHITE)
    p.save(out("Art/UI/rounded"))
    sliced("Art/UI/rounded", 14)

    # Dialog frame: a panel with its own soft shadow around it, so a dialog stands off the screen.
    p = Picture(112, 112)
    p.paint(Box(14, 18, 98, 102, 20), (0, 0, 0), alpha=0.55, soft=12)
    p.paint(Box(12, 12, 100, 100, 20), (238, 241, 246))
    p.paint(Outline(Box(13, 13, 99, 99, 19), 1.0), WHITE)
    p.save(out("Art/UI/dialog"))
    sliced("Art/UI/dialog", 36)

    # Header strip of a dialog: rounded at the top only, lighter towards the top.
    p = Picture(64, 64)
    p.paint(Union(Box(0, 0, 64, 64, 20), Box(0, 32, 64, 64, 0)), vertical((255, 255, 255), (214, 220, 230), 0, 64))
    p.save(out("Art/UI/header"))
    sliced("Art/UI/header", 22)

    # Button: light at the top, darker at the bottom, with a darker lip under it.
    p = Picture(64, 64)
    p.paint(Box(0, 4, 64, 64, 16), (150, 150, 150))
    p.paint(Box(0, 0, 64, 60, 16), vertical((255, 255, 255), (206, 206, 206), 0, 60))
    p.paint(Outline(Box(2, 2, 62, 58, 14), 0.6), WHITE, alpha=0.6)
    p.save(out("Art/UI/button"))
    sliced("Art/UI/button", 20)

    # Input field: white inside a grey rim.
    p = Picture(48, 48)
    p.paint(Box(0, 0, 48, 48, 10), (150, 160, 176))
    p.paint(Box(2, 2, 46, 46, 8), WHITE)
    p.save(out("Art/UI/inputfield"))
    sliced("Art/UI/inputfield", 14)

    # Check box and its mark.
    p = Picture(64, 64)
    p.paint(Box(2, 2, 62, 62, 12), (150, 160, 176))
    p.paint(Box(6, 6, 58, 58, 9), WHITE)
    p.save(out("Art/UI/checkbox"))
    p = Picture(64, 64)
    p.paint(stroke([(15, 33), (27, 45), (50, 19)], 5.5), GREEN)
    p.save(out("Art/UI/checkmark"))

    # Scroll bar track and handle: pills.
    p = Picture(16, 48)
    p.paint(Box(0, 0, 16, 48, 8), WHITE)
    p.save(out("Art/UI/pill"))
    sliced("Art/UI/pill", 7)

    # A soft shade to dim what lies behind an overlay (stretched over the whole screen).
    p = Picture(8, 8)
    p.paint(Box(0, 0, 8, 8, 0), (0, 0, 0))
    p.save(out("Art/UI/shade"))


def background(out):
    """The screens' background: navy, lighter in the middle, with faint lines of a pitch."""
    w, h = 270, 480
    p = Picture(w, h)
    p.paint(Box(0, 0, w, h, 0), radial(NAVY_MID, shade(NAVY, 0.8), w / 2, h * 0.45, h * 0.7))
    line = shade(NAVY_LIGHT, 1.0)
    a = 0.35
    m = 18
    p.paint(Outline(Box(m, m, w - m, h - m, 0), 1.0), line, alpha=a)
    p.paint(Capsule(m, h / 2, w - m, h / 2, 1.0), line, alpha=a)
    p.paint(Outline(Circle(w / 2, h / 2, 44), 1.0), line, alpha=a)
    p.paint(Circle(w / 2, h / 2, 2.5), line, alpha=a)
    for top in (True, False):
        y0 = m if top else h - m
        sgn = 1 if top else -1
        p.paint(Outline(Box(w / 2 - 70, min(y0, y0 + sgn * 64), w / 2 + 70, max(y0, y0 + sgn * 64), 0), 1.0),
                line, alpha=a)
        p.paint(Outline(Box(w / 2 - 32, min(y0, y0 + sgn * 24), w / 2 + 32, max(y0, y0 + sgn * 24), 0), 1.0),
                line, alpha=a)
        p.paint(Arc(w / 2, y0 + sgn * 64, 30, 0.2 * math.pi if top else 1.2 * math.pi,
                    0.8 * math.pi if top else 1.8 * math.pi, 1.0), line, alpha=a)
    p.save(out("Art/Backgrounds/background"))


def tile(size, color):
    """A dialog button's tile: a rounded square in `color`, lighter at the top, with a lip."""
    s = size
    p = Picture(s, s)
    r = s * 0.24
    p.paint(Box(s * 0.04, s * 0.08, s * 0.96, s * 0.98, r), (0, 0, 0), alpha=0.35, soft=s * 0.05)
    p.paint(Box(s * 0.04, s * 0.06, s * 0.96, s * 0.94, r), shade(color, 0.7))
    p.paint(Box(s * 0.04, s * 0.03, s * 0.96, s * 0.90, r), vertical(shade(color, 1.18), shade(color, 0.92),
                                                                   s * 0.03, s * 0.90))
    p.paint(Outline(Box(s * 0.06, s * 0.05, s * 0.94, s * 0.88, r * 0.92), s * 0.006), WHITE, alpha=0.35)
    return p


def glyph(p, shape, size):
    """A white glyph with a faint shadow under it."""
    p.paint(Moved(shape, 0, size * 0.02), (0, 0, 0), alpha=0.25, soft=size * 0.02)
    p.paint(shape, WHITE)


def person(cx, top, size):
    """A head-and-shoulders silhouette, `size` pixels high, its head's top at `top`."""
    head = Circle(cx, top + size * 0.25, size * 0.22)
    body = Both(Box(cx - size * 0.42, top + size * 0.52, cx + size * 0.42, top + size * 1.3, size * 0.36),
                Box(cx - size, top, cx + size, top + size, 0))
    return Union(head, Moved(body, 0, 0))


def shirt(cx, cy, s):
    return Polygon([(cx - 0.14 * s, cy - 0.26 * s), (cx - 0.05 * s, cy - 0.2 * s), (cx + 0.05 * s, cy - 0.2 * s),
                    (cx + 0.14 * s, cy - 0.26 * s), (cx + 0.3 * s, cy - 0.12 * s), (cx + 0.22 * s, cy - 0.02 * s),
                    (cx + 0.16 * s, cy - 0.07 * s), (cx + 0.16 * s, cy + 0.26 * s),
                    (cx - 0.16 * s, cy + 0.26 * s), (cx - 0.16 * s, cy - 0.07 * s),
                    (cx - 0.22 * s, cy - 0.02 * s), (cx - 0.3 * s, cy - 0.12 * s)])


def gear(cx, cy, r_out, r_in, teeth, hole):
    pts = []
    n = teeth * 4
    for i in range(n):
        a = 2 * math.pi * i / n - math.pi / 2
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Minus(Polygon(pts), Circle(cx, cy, hole))


def icon_pictures(out):
    s = 128
    c = s / 2
    cy = s * 0.465  # the face of a tile sits a little above its middle (its lip is below)
    w = s * 0.055

    p = tile(s, GREEN)
    glyph(p, stroke([(s * 0.3, cy + s * 0.01), (s * 0.44, cy + s * 0.15), (s * 0.71, cy - s * 0.14)], w), s)
    p.save(out("Art/Icons/icon_yes"))

    p = tile(s, RED)
    d = s * 0.16
    glyph(p, Union(Capsule(c - d, cy - d, c + d, cy + d, w), Capsule(c - d, cy + d, c + d, cy - d, w)), s)
    p.save(out("Art/Icons/icon_no"))

    p = tile(s, GREEN)
    th = s * 0.3
    glyph(p, text_shape("OK", c - text_width("OK", th) / 2, cy - th / 2, th, s * 0.042), s)
    p.save(out("Art/Icons/icon_ok"))

    p = tile(s, STEEL)
    glyph(p, Union(Capsule(s * 0.32, cy, s * 0.7, cy, w),
                   stroke([(s * 0.47, cy - s * 0.15), (s * 0.32, cy), (s * 0.47, cy + s * 0.15)], w)), s)
    p.save(out("Art/Icons/icon_back"))

    p = tile(s, GOLD)
    glyph(p, shirt(c, cy, s * 0.95), s)
    p.paint(Capsule(c - s * 0.045, cy - s * 0.19, c + s * 0.045, cy - s * 0.19, s * 0.018), shade(GOLD, 0.8))
    p.save(out("Art/Icons/icon_team"))

    p = tile(s, GREY)
    glyph(p, Union(Arc(c + s * 0.02, cy + s * 0.02, s * 0.17, -math.pi * 0.95, math.pi * 0.75, w),
                   Polygon([(s * 0.24, cy - s * 0.06), (s * 0.43, cy - s * 0.06), (s * 0.31, cy + s * 0.1)])), s)
    p.save(out("Art/Icons/icon_cancel"))

    p = tile(s, STEEL)
    glyph(p, Union(Circle(c, cy - s * 0.17, s * 0.055), Capsule(c, cy - s * 0.04, c, cy + s * 0.19, w * 1.05)), s)
    p.save(out("Art/Icons/icon_info"))

    p = tile(s, STEEL)
    glyph(p, gear(c, cy, s * 0.26, s * 0.19, 8, s * 0.085), s)
    p.save(out("Art/Icons/icon_options"))

    # The pause mark of the pause overlay's title: a glyph alone, white, to sit on any bar.
    g = 64
    p = Picture(g, g)
    bars = Union(Box(g * 0.24, g * 0.16, g * 0.42, g * 0.84, g * 0.06), Box(g * 0.58, g * 0.16, g * 0.76, g * 0.84, g * 0.06))
    p.paint(Moved(bars, 0, 1.5), (0, 0, 0), alpha=0.3, soft=2)
    p.paint(bars, WHITE)
    p.save(out("Art/Icons/glyph_pause"))

    p = tile(s, GOLD)
    glyph(p, Union(person(c - s * 0.11, cy - s * 0.2, s * 0.3), person(c + s * 0.11, cy - s * 0.2, s * 0.3)), s)
    glyph(p, person(c, cy - s * 0.23, s * 0.38), s)
    p.paint(Outline(person(c, cy - s * 0.23, s * 0.38), s * 0.012), shade(GOLD, 0.85))
    p.save(out("Art/Icons/icon_coaches"))


def player_state_pictures(out):
    """The player lists' state icons: a padlock per lock colour, the sold mark, and the card's four buttons."""
    g = 64
    c = g / 2
    for name, color in (("Yellow", GOLD), ("Green", GREEN), ("Red", RED), ("Blue", STEEL)):
        p = Picture(g, g)
        shackle = Arc(c, g * 0.4, g * 0.15, math.pi, 2 * math.pi, g * 0.05)
        body = Box(g * 0.22, g * 0.4, g * 0.78, g * 0.86, g * 0.09)
        p.paint(Moved(Union(shackle, body), 0, 1.5), (0, 0, 0), alpha=0.3, soft=2)
        p.paint(shackle, (196, 204, 214))
        p.paint(body, vertical(shade(color, 1.15), shade(color, 0.85), g * 0.4, g * 0.86))
        p.paint(Union(Circle(c, g * 0.58, g * 0.06), Capsule(c, g * 0.6, c, g * 0.72, g * 0.035)), shade(color, 0.5))
        p.save(out("Art/Icons/icon_locked" + name))

    p = Picture(g, g)
    disc = Circle(c, c, g * 0.4)
    arrow = Union(Capsule(g * 0.3, c, g * 0.66, c, g * 0.045),
                  stroke([(g * 0.52, g * 0.34), (g * 0.68, c), (g * 0.52, g * 0.66)], g * 0.05))
    p.paint(Moved(disc, 0, 1.5), (0, 0, 0), alpha=0.3, soft=2)
    p.paint(disc, vertical(shade(GREEN, 1.15), shade(GREEN, 0.85), g * 0.1, g * 0.9))
    p.paint(arrow, WHITE)
    p.save(out("Art/Icons/Player sold"))

    # The player card's four row buttons, one picture each so that a coach tells them apart at a glance.
    s = 128
    c = s / 2
    cy = s * 0.465
    w = s * 0.05

    # Sell: a coin with a notch-free rim and an arrow leaving it to the right.
    p = tile(s, GOLD)
    coin = Circle(c - s * 0.08, cy, s * 0.17)
    glyph(p, Union(Outline(coin, w * 0.5), Circle(c - s * 0.08, cy, s * 0.07),
                   Capsule(c + s * 0.05, cy, c + s * 0.27, cy, w * 0.5),
                   stroke([(c + s * 0.18, cy - s * 0.09), (c + s * 0.27, cy), (c + s * 0.18, cy + s * 0.09)], w)), s)
    p.save(out("Art/Icons/icon_sell"))

    # Change the salary: an arrow up beside an arrow down.
    p = tile(s, STEEL)
    up = Union(Capsule(c - s * 0.12, cy - s * 0.17, c - s * 0.12, cy + s * 0.18, w * 0.5),
               stroke([(c - s * 0.23, cy - s * 0.06), (c - s * 0.12, cy - s * 0.18), (c - s * 0.01, cy - s * 0.06)], w))
    down = Union(Capsule(c + s * 0.12, cy - s * 0.18, c + s * 0.12, cy + s * 0.17, w * 0.5),
                 stroke([(c + s * 0.01, cy + s * 0.06), (c + s * 0.12, cy + s * 0.18), (c + s * 0.23, cy + s * 0.06)], w))
    glyph(p, Union(up, down), s)
    p.save(out("Art/Icons/icon_salary"))

    # Heal an injury: the medical cross.
    p = tile(s, GREEN)
    arm = s * 0.075
    glyph(p, Union(Box(c - arm, cy - s * 0.22, c + arm, cy + s * 0.22, s * 0.03),
                   Box(c - s * 0.22, cy - arm, c + s * 0.22, cy + arm, s * 0.03)), s)
    p.save(out("Art/Icons/icon_heal"))

    # Lift a suspension: a red card, crossed out.
    p = tile(s, NAVY_LIGHT)
    card = Rotated(Box(c - s * 0.12, cy - s * 0.17, c + s * 0.12, cy + s * 0.17, s * 0.03), c, cy, -0.2)
    p.paint(Moved(card, 0, s * 0.02), (0, 0, 0), alpha=0.25, soft=s * 0.02)
    p.paint(card, RED)
    p.paint(Outline(card, s * 0.008), WHITE, alpha=0.8)
    glyph(p, Capsule(c - s * 0.22, cy + s * 0.2, c + s * 0.22, cy - s * 0.2, w * 0.55), s)
    p.save(out("Art/Icons/icon_liftSuspension"))


def match_summary_pictures(out):
    """The match summary's buttons: share the screen's picture, and watch a video for the gate money again."""
    s = 128
    c = s / 2
    cy = s * 0.465
    w = s * 0.05

    # Share: three dots joined by two lines, the usual mark of handing something on.
    p = tile(s, STEEL)
    a, b, d = (c + s * 0.15, cy - s * 0.17), (c - s * 0.16, cy), (c + s * 0.15, cy + s * 0.17)
    r = s * 0.075
    glyph(p, Union(Capsule(a[0], a[1], b[0], b[1], w * 0.45), Capsule(b[0], b[1], d[0], d[1], w * 0.45),
                   Circle(a[0], a[1], r), Circle(b[0], b[1], r), Circle(d[0], d[1], r)), s)
    p.save(out("Art/Icons/icon_share"))

    # The video bonus: a play mark in a screen, with two coins stacked beside it for the doubled gate.
    p = tile(s, GOLD)
    screen = Box(c - s * 0.25, cy - s * 0.17, c + s * 0.13, cy + s * 0.15, s * 0.04)
    play = Polygon([(c - s * 0.12, cy - s * 0.08), (c + s * 0.02, cy - s * 0.01), (c - s * 0.12, cy + s * 0.06)])
    glyph(p, Minus(screen, play), s)
    for k in range(2):
        coin = Circle(c + s * 0.22, cy + s * 0.12 - k * s * 0.11, s * 0.07)
        glyph(p, coin, s)
        p.paint(Outline(coin, s * 0.01), shade(GOLD, 0.75))
    p.save(out("Art/Icons/icon_video"))


def loading_pictures(out):
    """One turn of a spinner: twelve dots, the leading one bright green and the tail fading to a
    dim white. 24 frames, so shown one per frame it turns a little over twice a second."""
    s = 96
    c = s / 2
    frames = 24
    dots = 12
    for f in range(frames):
        p = Picture(s, s)
        head = 2 * math.pi * f / frames
        for i in range(dots):
            a = 2 * math.pi * i / dots
            behind = (head - a) % (2 * math.pi) / (2 * math.pi)  # 0 at the head, up to 1 all round
            t = max(0.0, 1.0 - behind * 1.15)
            colour = mix((200, 210, 225), GREEN, t)
            radius = s * (0.045 + 0.035 * t)
            x = c + s * 0.36 * math.sin(a)
            y = c - s * 0.36 * math.cos(a)
            p.paint(Circle(x, y, radius), colour, alpha=0.35 + 0.65 * t)
        p.save(out("Art/Loading/loading_%02d" % f))


def ball(p, cx, cy, r):
    """A football: white with a black pentagon in the middle and parts of five around it."""
    p.paint(Circle(cx, cy + r * 0.06, r), (0, 0, 0), alpha=0.3, soft=r * 0.12)
    p.paint(Circle(cx, cy, r), radial((255, 255, 255), (205, 210, 218), cx - r * 0.3, cy - r * 0.3, r * 1.6))
    patches = []

    def pentagon(px, py, pr, turn):
        return Polygon([(px + pr * math.cos(turn + 2 * math.pi * k / 5), py + pr * math.sin(turn + 2 * math.pi * k / 5))
                        for k in range(5)])
    patches.append(pentagon(cx, cy, r * 0.3, -math.pi / 2))
    for k in range(5):
        a = -math.pi / 2 + 2 * math.pi * k / 5 + math.pi / 5
        patches.append(pentagon(cx + r * 0.95 * math.cos(a), cy + r * 0.95 * math.sin(a), r * 0.27, a))
    p.paint(Both(Union(*patches), Circle(cx, cy, r)), (30, 34, 40))
    p.paint(Outline(Circle(cx, cy, r - 0.5), 0.8), (60, 66, 76))


def card(cx, cy, w, h, angle):
    return Rotated(Box(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, w * 0.12), cx, cy, angle)


def match_event_pictures(out):
    s = 64
    c = s / 2

    p = Picture(s, s)
    ball(p, c, c, s * 0.4)
    p.save(out("Art/MatchEvents/goal"))

    p = Picture(s, s)
    ball(p, c - s * 0.06, c - s * 0.04, s * 0.36)
    p.paint(Circle(s * 0.73, s * 0.72, s * 0.22), (0, 0, 0), alpha=0.3, soft=2)
    p.paint(Circle(s * 0.72, s * 0.7, s * 0.22), GOLD)
    th = s * 0.24
    p.paint(text_shape("P", s * 0.72 - text_width("P", th) / 2 + s * 0.01, s * 0.7 - th / 2, th, s * 0.035), NAVY)
    p.save(out("Art/MatchEvents/penalty_goal"))

    for name, colour in (("yellow_card", (246, 206, 50)), ("red_card", (214, 48, 44))):
        p = Picture(s, s)
        p.paint(card(c + 1, c + 2, s * 0.46, s * 0.64, 0.18), (0, 0, 0), alpha=0.3, soft=3)
        p.paint(card(c, c, s * 0.46, s * 0.64, 0.18), vertical(shade(colour, 1.1), shade(colour, 0.9), 0, s))
        p.save(out("Art/MatchEvents/" + name))

    p = Picture(s, s)
    p.paint(card(c - s * 0.1, c - s * 0.02, s * 0.42, s * 0.58, -0.2), vertical((250, 214, 60), (226, 184, 40), 0, s))
    p.paint(card(c + s * 0.13, c + s * 0.05, s * 0.42, s * 0.58, 0.22), (0, 0, 0), alpha=0.3, soft=3)
    p.paint(card(c + s * 0.12, c + s * 0.03, s * 0.42, s * 0.58, 0.22), vertical((226, 58, 50), (192, 40, 36), 0, s))
    p.save(out("Art/MatchEvents/second_yellow_card"))

    p = Picture(s, s)
    p.paint(Circle(c, c + 1.5, s * 0.42), (0, 0, 0), alpha=0.3, soft=3)
    p.paint(Circle(c, c, s * 0.42), WHITE)
    p.paint(Union(Box(c - s * 0.09, c - s * 0.28, c + s * 0.09, c + s * 0.28, 2),
                  Box(c - s * 0.28, c - s * 0.09, c + s * 0.28, c + s * 0.09, 2)), (210, 44, 44))
    p.save(out("Art/MatchEvents/injury"))

    p = Picture(s, s)
    ball(p, c, c, s * 0.36)
    ring = Union(Outline(Circle(c, c, s * 0.42), s * 0.05),
                 Rotated(Box(c - s * 0.42, c - s * 0.05, c + s * 0.42, c + s * 0.05, 1), c, c, math.pi / 4))
    p.paint(ring, (214, 48, 44))
    p.save(out("Art/MatchEvents/disallowed"))

    # Substitutions: a green arrow up for the player coming on, a red arrow down for the one leaving.
    def arrow(up):
        tip = s * 0.12 if up else s * 0.88
        base = s * 0.5
        sgn = 1 if up else -1
        return Union(Polygon([(c, tip), (c + s * 0.3, base), (c - s * 0.3, base)]),
                     Box(c - s * 0.12, min(base - sgn * 1, s * 0.86 if up else s * 0.14),
                         c + s * 0.12, max(base - sgn * 1, s * 0.86 if up else s * 0.14), 2))
    for name, up, colour in (("player_in", True, GREEN), ("player_out", False, RED)):
        p = Picture(s, s)
        p.paint(Moved(arrow(up), 0, 1.5), (0, 0, 0), alpha=0.3, soft=2.5)
        p.paint(arrow(up), vertical(shade(colour, 1.2), shade(colour, 0.9), 0, s))
        p.save(out("Art/MatchEvents/" + name))


def badge(p, cx, cy, r, colour):
    p.paint(Circle(cx, cy + r * 0.08, r), (0, 0, 0), alpha=0.3, soft=r * 0.15)
    p.paint(Circle(cx, cy, r), WHITE)
    p.paint(Circle(cx, cy, r * 0.84), colour)


def coach_disc(s):
    """The round ground of the coach pictures: navy with a lighter rim."""
    p = Picture(s, s)
    c = s / 2
    p.paint(Circle(c, c + s * 0.02, s * 0.46), (0, 0, 0), alpha=0.35, soft=s * 0.04)
    p.paint(Circle(c, c, s * 0.46), radial(NAVY_LIGHT, NAVY, c, c * 0.8, s * 0.5))
    p.paint(Outline(Circle(c, c, s * 0.455), s * 0.012), (120, 140, 170))
    return p


def coach_figure(p, s, colour=(214, 222, 236)):
    c = s / 2
    body = Both(person(c, s * 0.2, s * 0.62), Circle(c, c, s * 0.45))
    p.paint(body, vertical(colour, shade(colour, 0.8), s * 0.2, s * 0.9))
    # A collar and tie make it a coach rather than any person.
    p.paint(Polygon([(c - s * 0.09, s * 0.54), (c, s * 0.63), (c + s * 0.09, s * 0.54), (c, s * 0.58)]), WHITE)
    p.paint(Polygon([(c - s * 0.025, s * 0.6), (c + s * 0.025, s * 0.6), (c + s * 0.04, s * 0.8), (c, s * 0.85),
                     (c - s * 0.04, s * 0.8)]), GOLD)


def trophy(cx, top, h):
    w = h * 0.62
    cup = Union(
        Both(Circle(cx, top + h * 0.05, w * 0.5), Box(cx - w, top + h * 0.05, cx + w, top + h * 0.6, 0)),
        Box(cx - w * 0.5, top, cx + w * 0.5, top + h * 0.08, h * 0.02))
    handles = Union(Arc(cx - w * 0.5, top + h * 0.2, h * 0.13, math.pi * 0.5, math.pi * 1.5, h * 0.035),
                    Arc(cx + w * 0.5, top + h * 0.2, h * 0.13, -math.pi * 0.5, math.pi * 0.5, h * 0.035))
    stem = Box(cx - h * 0.05, top + h * 0.5, cx + h * 0.05, top + h * 0.78, 0)
    foot = Union(Box(cx - w * 0.32, top + h * 0.76, cx + w * 0.32, top + h * 0.86, h * 0.02),
                 Box(cx - w * 0.42, top + h * 0.86, cx + w * 0.42, top + h, h * 0.03))
    return Union(cup, handles, stem, foot)


def medal(p, cx, cy, r, colour, digit):
    # Ribbon first, then the disc over it.
    p.paint(Polygon([(cx - r * 0.75, cy - r * 2.2), (cx - r * 0.15, cy - r * 2.2), (cx + r * 0.35, cy - r * 0.6),
                     (cx - r * 0.25, cy - r * 0.6)]), shade(RED, 0.95))
    p.paint(Polygon([(cx + r * 0.75, cy - r * 2.2), (cx + r * 0.15, cy - r * 2.2), (cx - r * 0.35, cy - r * 0.6),
                     (cx + r * 0.25, cy - r * 0.6)]), shade(STEEL, 1.1))
    p.paint(Circle(cx, cy + r * 0.06, r), (0, 0, 0), alpha=0.35, soft=r * 0.12)
    p.paint(Circle(cx, cy, r), radial(shade(colour, 1.2), shade(colour, 0.85), cx - r * 0.3, cy - r * 0.3, r * 1.5))
    p.paint(Outline(Circle(cx, cy, r * 0.8), r * 0.04), shade(colour, 0.75))
    th = r * 0.95
    p.paint(text_shape(digit, cx - text_width(digit, th) / 2, cy - th / 2, th, r * 0.1), shade(colour, 0.5))


def chevrons(cx, cy, s, up):
    sgn = -1 if up else 1
    parts = []
    for k in (0, 1):
        y = cy + sgn * (k * s * 0.2 - s * 0.1)
        parts.append(stroke([(cx - s * 0.22, y - sgn * s * 0.1), (cx, y + sgn * s * 0.1),
                             (cx + s * 0.22, y - sgn * s * 0.1)], s * 0.06))
    return Union(*parts)


def envelope(p, cx, cy, w, h):
    x0, y0, x1, y1 = cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2
    p.paint(Box(x0, y0 + h * 0.04, x1, y1 + h * 0.04, h * 0.08), (0, 0, 0), alpha=0.3, soft=h * 0.06)
    p.paint(Box(x0, y0, x1, y1, h * 0.08), (248, 244, 232))
    p.paint(Polygon([(x0 + 1, y1 - 1), (cx, cy + h * 0.02), (x1 - 1, y1 - 1)]), (232, 226, 210))
    p.paint(stroke([(x0 + h * 0.06, y0 + h * 0.08), (cx, cy + h * 0.12), (x1 - h * 0.06, y0 + h * 0.08)], h * 0.035),
            (200, 190, 168))


def coach_pictures(out):
    s = 128
    c = s / 2

    p = coach_disc(s)
    coach_figure(p, s)
    p.save(out("Art/Coach/coach_generic"))

    for name, colour, mark in (("coach_hired", GREEN, "check"), ("coach_fired", RED, "cross"),
                               ("coach_resigned", GOLD, "door")):
        p = coach_disc(s)
        coach_figure(p, s)
        bx, by, br = s * 0.76, s * 0.74, s * 0.17
        badge(p, bx, by, br, colour)
        if mark == "check":
            p.paint(stroke([(bx - br * 0.45, by), (bx - br * 0.1, by + br * 0.35), (bx + br * 0.45, by - br * 0.35)],
                           br * 0.14), WHITE)
        elif mark == "cross":
            d = br * 0.38
            p.paint(Union(Capsule(bx - d, by - d, bx + d, by + d, br * 0.13),
                          Capsule(bx - d, by + d, bx + d, by - d, br * 0.13)), WHITE)
        else:
            p.paint(Union(Capsule(bx - br * 0.4, by, bx + br * 0.25, by, br * 0.12),
                          stroke([(bx + br * 0.02, by - br * 0.3), (bx + br * 0.4, by), (bx + br * 0.02, by + br * 0.3)],
                                 br * 0.12)), WHITE)
        p.save(out("Art/Coach/" + name))

    p = coach_disc(s)
    envelope(p, c, c + s * 0.02, s * 0.56, s * 0.38)
    p.save(out("Art/Coach/coach_invited"))

    for name, up, colour in (("division_up", True, GREEN), ("division_down", False, RED)):
        p = coach_disc(s)
        shape = chevrons(c, c, s, up)
        p.paint(Moved(shape, 0, s * 0.015), (0, 0, 0), alpha=0.3, soft=2)
        p.paint(shape, vertical(shade(colour, 1.25), shade(colour, 0.95), s * 0.25, s * 0.75))
        p.save(out("Art/Coach/" + name))

    p = coach_disc(s)
    t = trophy(c, s * 0.22, s * 0.56)
    p.paint(Moved(t, 0, s * 0.015), (0, 0, 0), alpha=0.35, soft=2)
    p.paint(t, vertical((255, 226, 120), shade(GOLD, 0.85), s * 0.22, s * 0.78))
    th = s * 0.15
    p.paint(text_shape("1", c - text_width("1", th) / 2, s * 0.3, th, s * 0.02), shade(GOLD, 0.6))
    p.save(out("Art/Coach/league_winner"))

    for name, colour, digit in (("league_second", SILVER, "2"), ("league_third", BRONZE, "3")):
        p = coach_disc(s)
        medal(p, c, c + s * 0.1, s * 0.2, colour, digit)
        p.save(out("Art/Coach/" + name))

    p = coach_disc(s)
    # The cup: a wide bowl with big handles, set apart from the league trophy by its shape.
    bowl = Both(Circle(c, s * 0.3, s * 0.24), Box(0, s * 0.3, s, s * 0.56, 0))
    cup = Union(bowl, Box(c - s * 0.25, s * 0.27, c + s * 0.25, s * 0.32, s * 0.02),
                Arc(c - s * 0.22, s * 0.38, s * 0.1, math.pi * 0.45, math.pi * 1.45, s * 0.026),
                Arc(c + s * 0.22, s * 0.38, s * 0.1, -math.pi * 0.45, math.pi * 0.55, s * 0.026),
                Box(c - s * 0.035, s * 0.5, c + s * 0.035, s * 0.66, 0),
                Box(c - s * 0.14, s * 0.64, c + s * 0.14, s * 0.74, s * 0.02))
    p.paint(Moved(cup, 0, s * 0.015), (0, 0, 0), alpha=0.35, soft=2)
    p.paint(cup, vertical((255, 230, 130), shade(GOLD, 0.8), s * 0.27, s * 0.74))
    p.paint(Box(c - s * 0.14, s * 0.655, c + s * 0.14, s * 0.675, 0), shade(GOLD, 0.6))
    p.save(out("Art/Coach/cup_winner"))

    # The two dialog pictures: wider scenes on a rounded card.
    w, h = 320, 200

    def card_ground(top, bottom):
        q = Picture(w, h)
        q.paint(Box(6, 10, w - 6, h - 4, 24), (0, 0, 0), alpha=0.4, soft=8)
        q.paint(Box(4, 4, w - 4, h - 8, 24), vertical(top, bottom, 4, h - 8))
        q.paint(Outline(Box(5, 5, w - 5, h - 9, 23), 1.0), WHITE, alpha=0.25)
        return q

    # Job offer: an envelope with a gold seal, a shirt coming out of it.
    p = card_ground(shade(STEEL, 1.05), NAVY_MID)
    p.paint(Circle(w * 0.5, h * 0.5, h * 0.42), (255, 255, 255), alpha=0.08)
    sh = shirt(w * 0.5, h * 0.37, h * 0.62)
    p.paint(Moved(sh, 0, 3), (0, 0, 0), alpha=0.3, soft=3)
    p.paint(sh, vertical((255, 255, 255), (214, 222, 236), h * 0.2, h * 0.55))
    p.paint(Capsule(w * 0.5 - h * 0.03, h * 0.26, w * 0.5 + h * 0.03, h * 0.26, h * 0.012), GOLD)
    envelope(p, w * 0.5, h * 0.64, h * 0.84, h * 0.42)
    badge(p, w * 0.5, h * 0.66, h * 0.1, GOLD)
    p.paint(Polygon([(w * 0.5 + h * 0.06 * math.cos(-math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45),
                      h * 0.66 + h * 0.06 * math.sin(-math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45))
                     for k in range(10)]), WHITE)
    p.save(out("Art/Coach/message_invited"))

    # Dismissal: the coach, dimmed, walking out through a door, with a red card beside him.
    p = card_ground((120, 46, 50), (52, 22, 30))
    p.paint(Box(w * 0.14, h * 0.16, w * 0.4, h * 0.92, 6), (40, 16, 22))
    p.paint(Box(w * 0.16, h * 0.19, w * 0.38, h * 0.92, 4), vertical((250, 222, 150), (220, 170, 90), h * 0.2, h * 0.9),
            alpha=0.85)
    fig = Both(person(w * 0.3, h * 0.3, h * 0.62), Box(0, 0, w, h * 0.92, 0))
    p.paint(fig, vertical((96, 84, 96), (64, 52, 62), h * 0.3, h * 0.9))
    exit_arrow = Union(Capsule(w * 0.45, h * 0.62, w * 0.58, h * 0.62, h * 0.035),
                       stroke([(w * 0.5, h * 0.52), (w * 0.45, h * 0.62), (w * 0.5, h * 0.72)], h * 0.035))
    p.paint(exit_arrow, WHITE, alpha=0.9)
    p.paint(card(w * 0.72 + 3, h * 0.48 + 4, h * 0.34, h * 0.48, 0.22), (0, 0, 0), alpha=0.35, soft=4)
    p.paint(card(w * 0.72, h * 0.48, h * 0.34, h * 0.48, 0.22), vertical((236, 62, 52), (186, 36, 32), h * 0.2, h * 0.7))
    p.save(out("Art/Coach/message_fired"))


# ---- The start menu and the coaches screen: league flags, the human-coach mark, partner adverts ----------

def _flag_stripes(p, w, h, colours, vertical_stripes, weights=None):
    """Stripes across the flag's ground, in proportion to their weights."""
    weights = weights or [1] * len(colours)
    total = float(sum(weights))
    at = 0.0
    for colour, weight in zip(colours, weights):
        a, b = at / total, (at + weight) / total
        if vertical_stripes:
            p.paint(Box(w * a, 0, w * b + 0.5, h), colour)
        else:
            p.paint(Box(0, h * a, w, h * b + 0.5), colour)
        at += weight


def _flag_cross(p, w, h, colour, arm):
    p.paint(Union(Box(0, h / 2 - arm, w, h / 2 + arm), Box(w / 2 - arm, 0, w / 2 + arm, h)), colour)


def _flag_saltire(p, w, h, colour, arm):
    p.paint(Union(Capsule(0, 0, w, h, arm), Capsule(0, h, w, 0, arm)), colour)


FLAG_RECIPES = {
    "ARG": lambda p, w, h: (_flag_stripes(p, w, h, [(117, 170, 219), WHITE, (117, 170, 219)], False),
                            p.paint(Circle(w / 2, h / 2, h * 0.11), GOLD)),
    "BEL": lambda p, w, h: _flag_stripes(p, w, h, [(20, 20, 20), (250, 216, 50), (225, 40, 50)], True),
    "BRA": lambda p, w, h: (p.paint(Box(0, 0, w, h), (0, 150, 60)),
                            p.paint(Polygon([(w * 0.08, h / 2), (w / 2, h * 0.1), (w * 0.92, h / 2), (w / 2, h * 0.9)]),
                                    (250, 220, 0)),
                            p.paint(Circle(w / 2, h / 2, h * 0.22), (0, 40, 120))),
    "ENG": lambda p, w, h: (p.paint(Box(0, 0, w, h), WHITE), _flag_cross(p, w, h, (205, 30, 45), h * 0.1)),
    "ESP": lambda p, w, h: _flag_stripes(p, w, h, [(200, 20, 30), (250, 200, 0), (200, 20, 30)], False, [1, 2, 1]),
    "FRA": lambda p, w, h: _flag_stripes(p, w, h, [(0, 50, 150), WHITE, (235, 40, 55)], True),
    "GER": lambda p, w, h: _flag_stripes(p, w, h, [(20, 20, 20), (220, 0, 0), (255, 205, 0)], False),
    "ITA": lambda p, w, h: _flag_stripes(p, w, h, [(0, 145, 70), WHITE, (205, 33, 42)], True),
    "MEX": lambda p, w, h: (_flag_stripes(p, w, h, [(0, 104, 71), WHITE, (206, 17, 38)], True),
                            p.paint(Circle(w / 2, h / 2, h * 0.12), (140, 100, 50))),
    "NED": lambda p, w, h: _flag_stripes(p, w, h, [(175, 28, 40), WHITE, (33, 70, 140)], False),
    "POR": lambda p, w, h: (_flag_stripes(p, w, h, [(0, 102, 0), (255, 0, 0)], True, [2, 3]),
                            p.paint(Circle(w * 0.4, h / 2, h * 0.2), (255, 220, 0)),
                            p.paint(Circle(w * 0.4, h / 2, h * 0.12), (255, 0, 0))),
    "SCO": lambda p, w, h: (p.paint(Box(0, 0, w, h), (0, 94, 184)), _flag_saltire(p, w, h, WHITE, h * 0.09)),
}


def league_flag(recipe, w=120, h=80):
    """A nation's flag on a rounded card: the recipe paints the full card, which is then clipped."""
    flat = Picture(w, h)
    recipe(flat, w, h)
    p = Picture(w, h)
    card = Box(1, 1, w - 1, h - 1, h * 0.08)
    p.paint(Moved(card, 0, 1), (0, 0, 0), alpha=0.3, soft=2)

    def sampled(x, y):
        i = (min(h - 1, int(y)) * w + min(w - 1, int(x))) * 4
        return tuple(int(round(flat.px[i + k] * 255)) for k in range(3))

    p.paint(card, sampled)
    p.paint(Outline(card, 0.8), (0, 0, 0), alpha=0.35)
    return p


def human_icon(s=64):
    """The mark of a club with a human coach: a person on a gold disc."""
    p = Picture(s, s)
    c = s / 2
    p.paint(Circle(c, c + s * 0.02, s * 0.46), (0, 0, 0), alpha=0.35, soft=s * 0.04)
    p.paint(Circle(c, c, s * 0.46), vertical(GOLD, shade(GOLD, 0.78), 0, s))
    p.paint(Both(person(c, s * 0.2, s * 0.6), Circle(c, c, s * 0.44)), NAVY)
    return p


def partner_advert(band):
    """An invented partner's advert: a ball and a handshake of two arcs over a band of the language's colours."""
    w, h = 360, 120
    p = Picture(w, h)
    ground = Box(2, 2, w - 2, h - 2, 18)
    p.paint(Moved(ground, 0, 3), (0, 0, 0), alpha=0.35, soft=4)
    p.paint(ground, vertical(NAVY_LIGHT, NAVY_MID, 0, h))
    for i, colour in enumerate(band):
        p.paint(Both(ground, Box(0, h - 26 + i * 8, w, h - 18 + i * 8)), colour)
    ball(p, h * 0.5, h * 0.44, h * 0.28)
    p.paint(Union(Arc(w * 0.52, h * 0.5, h * 0.18, math.pi * 0.9, math.pi * 2.1, h * 0.05),
                  Arc(w * 0.68, h * 0.38, h * 0.18, -math.pi * 0.1, math.pi * 1.1, h * 0.05)), GOLD)
    p.paint(Box(w * 0.8, h * 0.25, w * 0.93, h * 0.33, 4), WHITE, alpha=0.8)
    p.paint(Box(w * 0.8, h * 0.42, w * 0.9, h * 0.5, 4), WHITE, alpha=0.6)
    p.paint(Outline(ground, 1.2), (120, 140, 170))
    return p


def club_screen_pictures(out):
    """The club screen's marks: the morale picture (white, tinted with a club's morale colour), the squad
    rows' injury and suspension marks, and the picture of the developer's message."""
    s = 64
    c = s / 2

    # A heart in light greys, so that the screen's tint gives it the morale colour.
    heart = Union(Circle(c - s * 0.15, s * 0.38, s * 0.18), Circle(c + s * 0.15, s * 0.38, s * 0.18),
                  Polygon([(c - s * 0.325, s * 0.44), (c + s * 0.325, s * 0.44), (c, s * 0.84)]))
    p = Picture(s, s)
    p.paint(Moved(heart, 0, 1.5), (0, 0, 0), alpha=0.3, soft=2)
    p.paint(heart, vertical(WHITE, (210, 210, 210), s * 0.2, s * 0.84))
    p.paint(Circle(c - s * 0.17, s * 0.33, s * 0.06), WHITE, alpha=0.8, soft=2)
    p.save(out("Art/Club/morale"))

    # Injured: a white cross on a red disc.
    p = Picture(s, s)
    p.paint(Circle(c, c + 1.5, s * 0.4), (0, 0, 0), alpha=0.3, soft=2)
    p.paint(Circle(c, c, s * 0.4), vertical(shade(RED, 1.15), shade(RED, 0.9), s * 0.1, s * 0.9))
    p.paint(Union(Box(c - s * 0.08, c - s * 0.25, c + s * 0.08, c + s * 0.25, 2),
                  Box(c - s * 0.25, c - s * 0.08, c + s * 0.25, c + s * 0.08, 2)), WHITE)
    p.save(out("Art/Club/injury_mark"))

    # Suspended: an upright red card.
    p = Picture(s, s)
    p.paint(card(c + 1, c + 2, s * 0.5, s * 0.72, 0.0), (0, 0, 0), alpha=0.3, soft=2)
    p.paint(card(c, c, s * 0.5, s * 0.72, 0.0), vertical((232, 60, 52), (192, 38, 34), 0, s))
    p.save(out("Art/Club/red_card_mark"))

    # The developer's message: a letter before a gear on a navy tile.
    w, h = 256, 160
    p = Picture(w, h)
    p.paint(Box(0, 0, w, h, 18), vertical(NAVY_LIGHT, NAVY_MID, 0, h))
    p.paint(gear(w * 0.7, h * 0.42, h * 0.3, h * 0.22, 9, h * 0.1), shade(GOLD, 0.9))
    envelope(p, w * 0.42, h * 0.56, w * 0.44, h * 0.46)
    p.save(out("Art/Club/dev_message"))


def start_menu_pictures(out):
    for code, recipe in sorted(FLAG_RECIPES.items()):
        league_flag(recipe).save(out("LeagueFlags/" + code))
    human_icon().save(out("Art/Icons/icon_human"))
    partner_advert([(0, 102, 0), (255, 0, 0)]).save(out("Art/Menu/partner_pt"))
    partner_advert([(205, 30, 45), WHITE, (0, 50, 150)]).save(out("Art/Menu/partner_en"))


# ---- Finance and information screens: the about screen's icon and the stadium's picture -------------------

def about_icon(out):
    """A rounded navy tile with a gold ring around a football: the icon a player taps or holds."""
    s = 256
    c = s / 2
    p = Picture(s, s)
    p.paint(Box(s * 0.06, s * 0.08, s * 0.94, s * 0.96, s * 0.2), (0, 0, 0), alpha=0.35, soft=s * 0.03)
    p.paint(Box(s * 0.06, s * 0.05, s * 0.94, s * 0.93, s * 0.2), vertical(NAVY_LIGHT, NAVY, s * 0.05, s * 0.93))
    p.paint(Outline(Box(s * 0.065, s * 0.055, s * 0.935, s * 0.925, s * 0.2), s * 0.008), (120, 140, 170))
    p.paint(Outline(Circle(c, c - s * 0.01, s * 0.33), s * 0.03), vertical(shade(GOLD, 1.15), shade(GOLD, 0.8),
                                                                            s * 0.15, s * 0.85))
    ball(p, c, c - s * 0.01, s * 0.25)
    p.save(out("Art/About/about_icon"))


def stadium_picture(out):
    """A ground seen from above: tiers of stands round a striped pitch with its markings, and four floodlights."""
    w, h = 480, 270
    p = Picture(w, h)
    p.paint(Box(8, 14, w - 8, h - 6, 96), (0, 0, 0), alpha=0.35, soft=10)
    tiers = [(8, STEEL, 0.75), (30, shade(STEEL, 1.15), 0.9), (52, shade(STEEL, 1.3), 1.0)]
    for inset, colour, light in tiers:
        p.paint(Box(inset, inset, w - inset, h - inset, 100 - inset), vertical(shade(colour, light + 0.1),
                                                                              shade(colour, light - 0.15), inset, h - inset))
        p.paint(Outline(Box(inset, inset, w - inset, h - inset, 100 - inset), 1.2), shade(colour, 0.7))
    x0, y0, x1, y1 = 84, 74, w - 84, h - 74
    p.paint(Box(x0 - 8, y0 - 8, x1 + 8, y1 + 8, 6), shade(GREEN, 0.7))
    stripes = 10
    for k in range(stripes):
        sx0 = x0 + (x1 - x0) * k / stripes
        sx1 = x0 + (x1 - x0) * (k + 1) / stripes
        p.paint(Box(sx0, y0, sx1, y1, 0), shade(GREEN, 1.0 if k % 2 == 0 else 0.88))
    line = (236, 242, 236)
    cx, cy = w / 2, h / 2
    p.paint(Outline(Box(x0, y0, x1, y1, 0), 1.3), line)
    p.paint(Capsule(cx, y0, cx, y1, 1.3), line)
    p.paint(Outline(Circle(cx, cy, 18), 1.3), line)
    p.paint(Circle(cx, cy, 2.2), line)
    box_h = (y1 - y0) * 0.55
    for left in (True, False):
        bx0, bx1 = (x0, x0 + 34) if left else (x1 - 34, x1)
        p.paint(Outline(Box(bx0, cy - box_h / 2, bx1, cy + box_h / 2, 0), 1.3), line)
    for fx, fy in ((34, 34), (w - 34, 34), (34, h - 34), (w - 34, h - 34)):
        p.paint(Circle(fx, fy, 12), shade(GOLD, 1.2), alpha=0.35, soft=10)
        p.paint(Circle(fx, fy, 6), WHITE)
        p.paint(Outline(Circle(fx, fy, 6), 1.2), shade(GREY, 0.8))
    p.save(out("Art/Stadium/stadium"))


def finance_screen_pictures(out):
    about_icon(out)
    stadium_picture(out)


def write_borders(root):
    """Each sliced picture's borders beside it, as NAME.border.txt: "left bottom right top" in pixels."""
    for (name, left, bottom, right, top) in BORDERS:
        path = os.path.join(root, *name.split("/")) + ".border.txt"
        with open(path, "w", newline="\n") as f:
            f.write("%d %d %d %d\n" % (left, bottom, right, top))


def output_folder():
    """The resources folder (or the folder named on the command line), and the path of a picture by name."""
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                              "resources")
    root = os.path.abspath(root)

    def out(name):
        return os.path.join(root, *name.split("/")) + ".png"

    return root, out


def main():
    root, out = output_folder()

    ui_pictures(out)
    background(out)
    icon_pictures(out)
    player_state_pictures(out)
    loading_pictures(out)
    match_event_pictures(out)
    coach_pictures(out)
    finance_screen_pictures(out)
    start_menu_pictures(out)
    club_screen_pictures(out)
    match_summary_pictures(out)
    write_borders(root)


if __name__ == "__main__":
    main()
