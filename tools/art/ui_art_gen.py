#!/usr/bin/env python3
"""Writes the pictures of the screens around the board as SVG sources under
assets/art/picture/: the top bar's icons and buttons, the stage screen's
gauges, stars, boosters, banners and the hamster, the dialogs' marks, and
the pets' faces; and the buy window's pictures of the pet furniture (atlas
shop) and of the dress room's ribbon (atlas animetion) under
assets/art/atlas/. Buttons hold no words (their captions are labels);
banners say what they mean with pictures.

    python3 tools/art/ui_art_gen.py
"""

import math
import os
import re
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit as k  # noqa: E402
from svgkit import Svg  # noqa: E402
import board_art_gen as board  # noqa: E402

INK = k.OUTLINE
GOLD = ("#FFF0A0", "#FFC83A", "#D88A14")
RED = ("#FF9C9C", "#F0504A", "#B02A2A")
GREEN = ("#B6F0A0", "#4FC24A", "#2A8430")
BLUE = ("#A8DCFF", "#3F9AE8", "#2462A8")
PINK = ("#FFD0E0", "#FF7AA8", "#C03A6A")
GREY = ("#E4E6EA", "#B0B4BC", "#767C88")
WOOD = ("#E6B47A", "#B8763A", "#7A4A1E")
CREAM = ("#FFFFFF", "#FFF1DC", "#E8CFA8")


def sized(w, h):
    """A picture w x h drawn in a view box 100 units on its shorter side."""
    if w >= h:
        return Svg(w, h, (100 * w / h, 100))
    return Svg(w, h, (100, 100 * h / w))


def path(svg, d, fill, width=5, stroke=INK, extra=""):
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>' % (d, fill, stroke, k.fmt(width), extra))


# --- small icons (square) ------------------------------------------------------

def heart_icon(tones=RED, w=44, h=40):
    svg = sized(w, h)
    vw = svg.view[0]
    svg.shaded(k.heart(vw / 2, 50, 46), tones, width=6)
    return svg


def heart_slot():
    """An empty place for a life."""
    svg = sized(36, 32)
    vw = svg.view[0]
    path(svg, k.heart(vw / 2, 50, 46), "#6E4A3A", 6, INK, ' fill-opacity="0.45"')
    return svg


def gem():
    svg = Svg(34, 34)
    top = [(24, 14), (76, 14), (94, 38), (50, 92), (6, 38)]
    svg.shaded(k.rounded_polygon(top, 4), ("#C8F4FF", "#48C8F0", "#1E78B8"), width=5)
    path(svg, "M6 38 H94 M24 14 L36 38 L50 92 L64 38 L76 14", "none", 3, "#1E78B8")
    return svg


def coin():
    svg = Svg(34, 34)
    svg.shaded(k.circle(50, 50, 44), GOLD, width=6)
    svg.add('<circle cx="50" cy="50" r="31" fill="none" stroke="#D88A14" stroke-width="4"/>')
    svg.add('<path d="%s" fill="#FFF6C0" stroke="#D88A14" stroke-width="3"/>' % k.star(50, 52, 22, 10, 3))
    return svg


def round_button(tones, draw_symbol, size=(30, 30)):
    svg = sized(*size)
    vw, vh = svg.view
    svg.shaded(k.rounded_rect(4, 4, vw - 8, vh - 8, min(vw, vh) / 2 - 4), tones, width=6)
    draw_symbol(svg, vw / 2, vh / 2)
    return svg


def plus_symbol(svg, cx, cy, s=1.0):
    d = k.rounded_polygon([(cx - 9 * s, cy - 30 * s), (cx + 9 * s, cy - 30 * s), (cx + 9 * s, cy - 9 * s),
                           (cx + 30 * s, cy - 9 * s), (cx + 30 * s, cy + 9 * s), (cx + 9 * s, cy + 9 * s),
                           (cx + 9 * s, cy + 30 * s), (cx - 9 * s, cy + 30 * s), (cx - 9 * s, cy + 9 * s),
                           (cx - 30 * s, cy + 9 * s), (cx - 30 * s, cy - 9 * s), (cx - 9 * s, cy - 9 * s)], 3)
    path(svg, d, "#FFFFFF", 5)


def question_symbol(svg, cx, cy, s=1.0):
    path(svg, "M%s %s Q%s %s %s %s Q%s %s %s %s V%s" % tuple(k.fmt(v) for v in (
        cx - 14 * s, cy - 14 * s, cx - 12 * s, cy - 32 * s, cx + 4 * s, cy - 30 * s, cx + 22 * s, cy - 26 * s,
        cx + 2 * s, cy + 2 * s, cy + 8 * s)), "none", 17 * s)
    path(svg, "M%s %s Q%s %s %s %s Q%s %s %s %s V%s" % tuple(k.fmt(v) for v in (
        cx - 14 * s, cy - 14 * s, cx - 12 * s, cy - 32 * s, cx + 4 * s, cy - 30 * s, cx + 22 * s, cy - 26 * s,
        cx + 2 * s, cy + 2 * s, cy + 8 * s)), "none", 8 * s, "#FFFFFF")
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" stroke="%s" stroke-width="%s"/>'
            % (k.fmt(cx + 2 * s), k.fmt(cy + 27 * s), k.fmt(7 * s), INK, k.fmt(4 * s)))


def close_symbol(svg, cx, cy, s=1.0):
    for a in (45, -45):
        path(svg, k.rounded_rect(cx - 30 * s, cy - 8 * s, 60 * s, 16 * s, 6 * s), "#FFFFFF", 5,
             extra=' transform="rotate(%d %s %s)"' % (a, k.fmt(cx), k.fmt(cy)))


def play_symbol(svg, cx, cy, s=1.0):
    path(svg, k.rounded_polygon([(cx - 16 * s, cy - 24 * s), (cx + 24 * s, cy), (cx - 16 * s, cy + 24 * s)], 5 * s),
         "#FFFFFF", 5)


def arrow_symbol(angle):
    def draw(svg, cx, cy, s=1.0):
        path(svg, k.arrow(cx, cy, 60 * s, 20 * s, angle, 40 * s), "#FFFFFF", 5)
    return draw


def check_mark(w=36, h=36):
    svg = sized(w, h)
    vw, vh = svg.view
    d = "M%s %s L%s %s L%s %s" % tuple(k.fmt(v) for v in (vw * 0.16, vh * 0.52, vw * 0.42, vh * 0.78, vw * 0.86,
                                                            vh * 0.22))
    path(svg, d, "none", 22)
    path(svg, d, "none", 11, "#5EE05A")
    return svg


def padlock(w=46, h=52):
    svg = sized(w, h)
    vw, vh = svg.view
    cx = vw / 2
    path(svg, "M%s %s V%s A%s %s 0 0 1 %s %s V%s" % tuple(k.fmt(v) for v in (
        cx - 22, vh * 0.5, vh * 0.36, 22, 22, cx + 22, vh * 0.36, vh * 0.5)), "none", 16)
    path(svg, "M%s %s V%s A%s %s 0 0 1 %s %s V%s" % tuple(k.fmt(v) for v in (
        cx - 22, vh * 0.5, vh * 0.36, 22, 22, cx + 22, vh * 0.36, vh * 0.5)), "none", 7, "#D8DCE4")
    svg.shaded(k.rounded_rect(cx - 38, vh * 0.44, 76, vh * 0.5, 12), GOLD, width=6, shine=False)
    svg.add('<circle cx="%s" cy="%s" r="7" fill="%s"/>' % (k.fmt(cx), k.fmt(vh * 0.64), INK))
    svg.add('<rect x="%s" y="%s" width="7" height="14" rx="3" fill="%s"/>' % (k.fmt(cx - 3.5), k.fmt(vh * 0.66), INK))
    return svg


def star_icon(tones=GOLD, size=32, outline=INK):
    svg = Svg(size, size)
    svg.shaded(k.star(50, 53, 46, 22, 7), tones, width=6, outline=outline)
    return svg


def star_slot(size=34):
    svg = Svg(size, size)
    path(svg, k.star(50, 53, 46, 22, 7), "#6E5A4A", 6, INK, ' fill-opacity="0.5"')
    return svg


def tag(w, h, tones, symbol):
    """A small badge (sale, new, free) with a symbol in place of words."""
    svg = sized(w, h)
    vw, vh = svg.view
    svg.shaded(k.rounded_rect(3, 3, vw - 6, vh - 6, (vh - 6) / 2), tones, width=5, shine=False)
    symbol(svg, vw / 2, vh / 2)
    return svg


def percent(svg, cx, cy):
    path(svg, "M%s %s L%s %s" % (k.fmt(cx + 16), k.fmt(cy - 28), k.fmt(cx - 16), k.fmt(cy + 28)), "none", 9, "#FFFFFF")
    for dx, dy in ((-20, -16), (20, 16)):
        svg.add('<circle cx="%s" cy="%s" r="10" fill="none" stroke="#FFFFFF" stroke-width="7"/>'
                % (k.fmt(cx + dx), k.fmt(cy + dy)))


def infinity(svg, cx, cy):
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(k.fmt(v) for v in (
        cx, cy, cx + 20, cy - 30, cx + 50, cy - 20, cx + 48, cy, cx + 46, cy + 24, cx + 18, cy + 28, cx, cy)))
    path(svg, d, "none", 9, "#FFFFFF")
    path(svg, d, "none", 9, "#FFFFFF", ' transform="scale(-1 1) translate(%s 0)"' % k.fmt(-2 * cx))


def finger(w=40, h=40, tilt=-20):
    """A pointing hand, fingertip at the top left."""
    svg = sized(w, h)
    vw, vh = svg.view
    g = '<g transform="translate(%s %s) scale(%s) rotate(%d 50 50)">' % (
        k.fmt((vw - 100 * min(vw, vh) / 100) / 2), k.fmt((vh - 100 * min(vw, vh) / 100) / 2),
        k.fmt(min(vw, vh) / 100), tilt)
    svg.add(g)
    svg.shaded("M40 10 Q48 4 54 10 V46 Q66 40 72 48 Q84 44 86 56 Q96 56 94 70 L90 84 Q84 96 70 96 H52 Q40 96 34 86 "
               "L20 64 Q16 54 26 52 Q32 52 40 60Z", CREAM, width=5)
    path(svg, "M54 50 V64 M72 50 V64", "none", 3, "#C8A27A")
    svg.add("</g>")
    return svg


def ring(size=40):
    svg = Svg(size, size)
    svg.add('<circle cx="50" cy="50" r="40" fill="#FFF6A8" fill-opacity="0.25" stroke="#FFFFFF" stroke-width="8"/>')
    svg.add('<circle cx="50" cy="50" r="40" fill="none" stroke="#FFB020" stroke-width="3"/>')
    return svg


def gauge(w, h, tones, back=False):
    svg = sized(w, h)
    vw, vh = svg.view
    fill = "#5A3A2A" if back else svg.linear([(0, tones[0]), (0.5, tones[1]), (1, tones[2])])
    svg.add('<rect x="3" y="3" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="5"/>'
            % (k.fmt(vw - 6), k.fmt(vh - 6), k.fmt((vh - 6) / 2), fill, INK))
    svg.add('<rect x="%s" y="14" width="%s" height="%s" rx="%s" fill="#FFFFFF" opacity="0.4"/>'
            % (k.fmt(vh / 2), k.fmt(vw - vh), k.fmt(vh * 0.18), k.fmt(vh * 0.09)))
    return svg


# --- faces ---------------------------------------------------------------------

def fur_tones(colour):
    return k.mix(colour, "#FFFFFF", 0.45), colour, k.mix(colour, "#000000", 0.25)


def dark(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return r * 0.3 + g * 0.59 + b * 0.11 < 110


def hamster(mood="happy", size=120, colour="#F4B878", belly=k.CREAM, pattern="plain"):
    """The player's hamster: round body, ears, cheeks; moods change the face,
    the coat's pattern marks the kind (stripe, patch, panda, spots, band,
    long)."""
    svg = Svg(size, size)
    body = k.ellipse(50, 58, 40, 36)
    ear = "#3A3030" if pattern == "panda" else colour
    for sx in (-1, 1):
        svg.shaded(k.circle(50 + sx * 27, 24, 11), (k.mix(ear, "#FFFFFF", 0.4), ear, k.mix(ear, "#000000", 0.3)),
                   width=5, shine=False)
        svg.add('<circle cx="%s" cy="25" r="5.5" fill="#FFB0C0"/>' % k.fmt(50 + sx * 27))
    if pattern == "long":
        for sx in (-1, 1):
            svg.shaded(k.blob(50 + sx * 31, 68, 11, 15, 3, 0.15), fur_tones(colour), width=4, shine=False)
    svg.shaded(body, fur_tones(colour), width=5)
    cid = svg.uid("b")
    svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, body))
    mark = k.mix(colour, "#000000", 0.45)
    marks = {
        "stripe": '<path d="M50 20 V40" stroke="%s" stroke-width="7" stroke-linecap="round"/>' % mark,
        "patch": '<path d="%s" fill="%s"/>' % (k.blob(66, 46, 15, 13, 3, 0.15), mark),
        "panda": "".join('<ellipse cx="%s" cy="48" rx="9" ry="10" fill="#3A3030" transform="rotate(%d %s 48)"/>'
                         % (k.fmt(50 + sx * 14), sx * 20, k.fmt(50 + sx * 14)) for sx in (-1, 1)),
        "spots": "".join('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, mark)
                         for x, y, r in ((22, 44, 6), (78, 40, 5), (30, 78, 5), (74, 74, 6), (50, 28, 4))),
        "band": '<rect x="0" y="64" width="100" height="18" fill="#FFFFFF"/>',
    }
    if pattern in marks:
        svg.add('<g clip-path="url(#%s)">%s</g>' % (cid, marks[pattern]))
        svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="5"/>' % (body, INK))
    svg.add('<path d="%s" fill="%s"/>' % (k.ellipse(50, 68, 26, 22), belly))
    if dark(colour) or pattern == "panda":
        for sx in (-1, 1):
            svg.add('<ellipse cx="%s" cy="48" rx="7" ry="8" fill="#FFFFFF" opacity="0.9"/>' % k.fmt(50 + sx * 14))
    for sx in (-1, 1):
        svg.add('<ellipse cx="%s" cy="60" rx="7" ry="4.5" fill="#FF8FA8" opacity="0.7"/>' % k.fmt(50 + sx * 24))
    if mood in ("happy", "sleep"):
        for sx in (-1, 1):
            if mood == "sleep":
                path(svg, "M%s 48 Q%s 53 %s 48" % (k.fmt(50 + sx * 14 - 5), k.fmt(50 + sx * 14), k.fmt(50 + sx * 14 + 5)),
                     "none", 3.5)
            else:
                svg.add('<ellipse cx="%s" cy="48" rx="4.5" ry="5.5" fill="%s"/>' % (k.fmt(50 + sx * 14), INK))
                svg.add('<circle cx="%s" cy="46" r="1.8" fill="#FFFFFF"/>' % k.fmt(50 + sx * 14 + 1.5))
    elif mood == "joy":
        for sx in (-1, 1):
            path(svg, "M%s 50 Q%s 42 %s 50" % (k.fmt(50 + sx * 14 - 6), k.fmt(50 + sx * 14), k.fmt(50 + sx * 14 + 6)),
                 "none", 4)
    elif mood == "sad":
        for sx in (-1, 1):
            svg.add('<ellipse cx="%s" cy="49" rx="4" ry="5" fill="%s"/>' % (k.fmt(50 + sx * 14), INK))
            path(svg, "M%s 40 L%s 42" % (k.fmt(50 + sx * 20), k.fmt(50 + sx * 9)), "none", 3)
        svg.add('<path d="M64 56 Q68 64 64 66 Q60 64 64 56Z" fill="#7EC8F5"/>')
    svg.add('<ellipse cx="50" cy="56" rx="3.5" ry="2.5" fill="#E8546A"/>')
    if mood == "sad":
        path(svg, "M44 66 Q50 61 56 66", "none", 3)
    elif mood == "joy":
        svg.add('<path d="M42 61 Q50 72 58 61Z" fill="#C0405A" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                % INK)
    else:
        path(svg, "M44 61 Q47 64 50 61 Q53 64 56 61", "none", 3)
    return svg


def hamster_walk(step):
    svg = hamster("happy")
    y = 92 if step else 90
    for sx in (-1, 1):
        lift = (2 if (sx > 0) == bool(step) else -2)
        svg.add('<ellipse cx="%s" cy="%s" rx="9" ry="5.5" fill="#F4B878" stroke="%s" stroke-width="4"/>'
                % (k.fmt(50 + sx * 20), k.fmt(y + lift), INK))
    return svg


# The pets' coats by kind (from 1): fur, belly and pattern.
COATS = [
    ("#F4B878", k.CREAM, "plain"), ("#A8A8B4", "#FFFFFF", "stripe"), ("#E8C08A", "#FFFFFF", "plain"),
    ("#E8A060", "#F8D8B0", "plain"), ("#F4F0EC", "#FFFFFF", "plain"), ("#F4D070", k.CREAM, "plain"),
    ("#A8B4CC", "#FFFFFF", "stripe"), ("#FFFFFF", "#FFF6F0", "plain"), ("#B89A7A", "#FFFFFF", "stripe"),
    ("#F8E4C0", "#FFFFFF", "plain"), ("#D08A50", k.CREAM, "plain"), ("#4A4040", "#8A7A70", "plain"),
    ("#FFFFFF", "#FFFFFF", "panda"), ("#FFFFFF", "#FFFFFF", "spots"), ("#F8B890", k.CREAM, "plain"),
    ("#8A6A50", "#C8A888", "plain"), ("#C8B0C8", "#FFFFFF", "plain"), ("#C8CCD4", "#FFFFFF", "plain"),
    ("#F4B878", k.CREAM, "patch"), ("#F4C890", k.CREAM, "long"), ("#F8D0A0", "#FFFFFF", "plain"),
    ("#E8B890", k.CREAM, "long"), ("#D89060", k.CREAM, "patch"), ("#6A5A50", "#FFFFFF", "band"),
    ("#C8A080", "#FFFFFF", "spots"), ("#E0D0C8", "#FFFFFF", "spots"), ("#7A5038", "#B08868", "plain"),
    ("#A07858", k.CREAM, "plain"), ("#FFF8EE", "#FFFFFF", "plain"), ("#8A6048", "#C8A080", "plain"),
    ("#D89850", k.CREAM, "plain"), ("#F0B848", k.CREAM, "plain"), ("#A0684A", k.CREAM, "patch"),
    ("#9A8A78", "#FFFFFF", "spots"), ("#E0C080", k.CREAM, "plain"), ("#8A4A48", "#C89088", "plain"),
    ("#FFFFFF", "#FFFFFF", "long"), ("#F8F0F0", "#FFFFFF", "patch"), ("#5A4038", "#FFFFFF", "band"),
    ("#FFC8D6", "#FFFFFF", "plain"), ("#E87A50", k.CREAM, "plain"), ("#F8D860", "#FFFFFF", "plain"),
    ("#F8A040", k.CREAM, "plain"), ("#F07070", "#FFE8E8", "plain"), ("#A878C8", "#F0E0FF", "plain"),
    ("#FF8AA0", "#FFFFFF", "spots"), ("#B8E08A", "#F0FFE0", "plain"), ("#FFC0A8", "#FFFFFF", "plain"),
    ("#FFF080", "#FFFFFF", "plain"), ("#A8E8C8", "#FFFFFF", "plain"), ("#E8E8F8", "#FFFFFF", "long"),
    ("#E05060", "#FFD8D8", "plain"), ("#50B880", "#E0FFE8", "plain"), ("#F0B040", k.CREAM, "band"),
    ("#9A68C8", "#F0E0FF", "plain"), ("#A83A48", "#F0C8C8", "patch"), ("#F8F4F0", "#FFFFFF", "band"),
    ("#E0902A", k.CREAM, "stripe"), ("#78C8A0", "#FFFFFF", "stripe"), ("#F88878", "#FFFFFF", "long"),
]
PET_KINDS = len(COATS)


def pet(kind, size=100):
    """A pet's face by its kind (0 is the first kind)."""
    fur, belly, pattern = COATS[max(kind, 1) - 1]
    return hamster("happy", size, fur, belly, pattern)


def player_face(size=96):
    """The player in the talks: a child's round face with a cap."""
    svg = Svg(size, size)
    svg.shaded(k.circle(50, 56, 36), ("#FFF1DC", "#FFD8B0", "#E0A878"), width=5)
    svg.shaded("M14 46 Q16 14 50 12 Q84 14 86 46 Q70 36 50 38 Q30 36 14 46Z", BLUE, width=5, shine=False)
    path(svg, "M70 40 Q92 40 96 48 Q84 50 72 46Z", "#3F9AE8", 4)
    for sx in (-1, 1):
        svg.add('<ellipse cx="%s" cy="58" rx="4.5" ry="5.5" fill="%s"/>' % (k.fmt(50 + sx * 13), INK))
        svg.add('<ellipse cx="%s" cy="68" rx="6" ry="3.5" fill="#FF9EB0" opacity="0.7"/>' % k.fmt(50 + sx * 22))
    path(svg, "M42 72 Q50 79 58 72", "none", 3.5)
    return svg


# --- boosters and items -----------------------------------------------------------

def hammer(size=90):
    svg = Svg(size, size)
    path(svg, k.rounded_rect(44, 36, 12, 60, 5), "#C08040", 5, extra=' transform="rotate(35 50 60)"')
    svg.add('<g transform="rotate(35 50 40)">')
    svg.shaded(k.rounded_rect(16, 14, 68, 34, 10), ("#FFC0C8", "#F05A6A", "#A82A3A"), width=5)
    svg.add('<rect x="20" y="14" width="10" height="34" fill="#FFE066" stroke="%s" stroke-width="3"/>' % INK)
    svg.add('<rect x="70" y="14" width="10" height="34" fill="#FFE066" stroke="%s" stroke-width="3"/>' % INK)
    svg.add("</g>")
    return svg


def shuffle_icon(size=90):
    svg = Svg(size, size)
    svg.shaded(k.circle(50, 50, 44), BLUE, width=5)
    for a in (0, 180):
        svg.add('<g transform="rotate(%d 50 50)">' % a)
        path(svg, "M26 44 A26 26 0 0 1 70 30", "none", 14)
        path(svg, "M26 44 A26 26 0 0 1 70 30", "none", 6, "#FFFFFF")
        path(svg, k.polygon([(62, 20), (82, 28), (68, 42)]), "#FFFFFF", 4)
        svg.add("</g>")
    return svg


def item_icon(kind, size=70):
    """Booster pictures on the ready window: the special blocks in a ring."""
    svg = Svg(size, size)
    svg.add('<circle cx="50" cy="50" r="46" fill="#FFF6E4" stroke="%s" stroke-width="4"/>' % INK)
    inner = {"rainbow": board.rainbow, "bomb": lambda: board.bomb(0), "cross": lambda: board.line_block(1, [0, 90]),
             "slow": board.snail, "move_plus": None}[kind]
    if inner is None:
        path(svg, k.rounded_rect(22, 22, 56, 56, 14), "#7BD86A", 5)
        plus_symbol(svg, 50, 50, 0.7)
    else:
        picture = inner()
        svg.add('<g transform="translate(14 14) scale(0.72)">%s</g>' % nested(svg, picture))
    return svg


def ringed(picture, size=80):
    """An item's picture in a cream ring."""
    svg = Svg(size, size)
    svg.add('<circle cx="50" cy="50" r="46" fill="#FFF6E4" stroke="%s" stroke-width="4"/>' % INK)
    place_picture(svg, picture, 50, 50, 64)
    return svg


def ticket():
    svg = Svg(100, 60, (100, 60))
    path(svg, "M6 10 H94 V24 A6 6 0 0 0 94 36 V50 H6 V36 A6 6 0 0 0 6 24Z", "#FFD45C", 5)
    path(svg, "M30 12 V48", "none", 3, INK, ' stroke-dasharray="4 4"')
    play_symbol(svg, 62, 30, 0.7)
    return svg


def heart_plus():
    svg = heart_icon()
    plus_symbol(svg, svg.view[0] - 24, 74, 0.55)
    return svg


def item_pictures():
    """The items a shop, a gift or a stage's treasure can show, by category
    and id: "item_<category>_<id>"."""
    pictures = {1: coin, 3: ticket, 5: heart_plus, 11: hammer, 12: board.rainbow, 13: lambda: heart_icon(PINK),
                14: board.snail, 15: lambda: board.bomb(0), 16: lambda: board.line_block(1, [0, 90]), 21: gem,
                31: board.key, 33: ticket, 35: lambda: item_icon("move_plus"), 36: shuffle_icon,
                96: lambda: hammer_tinted()}
    out = [("item_%d_%d" % (cat, n), ringed(build())) for cat, build in sorted(pictures.items()) for n in (0, 1)]
    # The shop's own names for the same items.
    named = {"moves_up": ticket, "continue": ticket, "continue_event": ticket, "life": heart_plus,
             "add_life": lambda: heart_icon(PINK), "item_puzzle_1": hammer, "item_puzzle_2": shuffle_icon,
             "item_puzzle_3": hammer_tinted, "move_plus": lambda: item_icon("move_plus"),
             "ticket_collection": ticket, "ticket_dress": ticket}
    out += [(name, ringed(build())) for name, build in sorted(named.items())]
    return out


def hammer_tinted():
    """The colour hammer: the hammer with a rainbow head."""
    svg = Svg(90, 90)
    path(svg, k.rounded_rect(44, 36, 12, 60, 5), "#C08040", 5, extra=' transform="rotate(35 50 60)"')
    svg.add('<g transform="rotate(35 50 40)">')
    fill = svg.linear([(0, "#F0504A"), (0.25, "#F7C72E"), (0.5, "#4FC24A"), (0.75, "#3F86E8"), (1, "#A55CE0")],
                      0, 0, 1, 0)
    path(svg, k.rounded_rect(16, 14, 68, 34, 10), fill, 5)
    svg.add("</g>")
    return svg


def nested(host, picture):
    """One picture's defs and body placed inside the host picture, its ids
    made its own there so that no two placed pictures share a gradient."""
    tag = host.uid("n")
    defs = "<defs>%s</defs>" % "".join(picture.defs) if picture.defs else ""
    text = defs + "".join(picture.body)
    return re.sub(r'(id="|url\(#)', lambda m: m.group(1) + tag, text)


def treasure(size=60):
    svg = Svg(size, size)
    svg.shaded(k.rounded_rect(10, 44, 80, 46, 8), WOOD, width=5)
    svg.shaded("M10 48 V38 Q10 14 50 14 Q90 14 90 38 V48Z", WOOD, width=5)
    for x in (26, 74):
        svg.add('<rect x="%d" y="14" width="8" height="76" fill="#FFD45C" stroke="%s" stroke-width="3"/>' % (x - 4, INK))
    svg.shaded(k.rounded_rect(40, 40, 20, 20, 5), GOLD, width=4, shine=False)
    return svg


def trophy(size=56):
    svg = Svg(size, size)
    for sx in (-1, 1):
        path(svg, "M%s 26 Q%s 28 %s 44 Q%s 52 %s 50" % (k.fmt(50 + sx * 28), k.fmt(50 + sx * 44), k.fmt(50 + sx * 40),
                                                    k.fmt(50 + sx * 34), k.fmt(50 + sx * 24)), "none", 6)
    svg.shaded("M22 12 H78 V34 Q78 62 50 64 Q22 62 22 34Z", GOLD, width=5)
    path(svg, k.rounded_rect(42, 62, 16, 14, 3), "#D88A14", 4)
    svg.shaded(k.rounded_rect(26, 76, 48, 16, 5), WOOD, width=4, shine=False)
    path(svg, k.star(50, 36, 14, 6, 2), "#FFF6C0", 3)
    return svg


def video_icon(size=60):
    svg = Svg(size, size)
    svg.shaded(k.rounded_rect(8, 18, 84, 64, 14), RED, width=5)
    play_symbol(svg, 52, 50, 0.8)
    return svg


def flower_box(state):
    """The flower goal: an empty pot, a pot in bloom, a pot of many colours."""
    svg = Svg(90, 90)
    svg.shaded("M14 52 H86 L78 90 Q76 96 68 96 H32 Q24 96 22 90Z", ("#F2A878", "#D8743E", "#9A4A22"), width=5)
    svg.shaded(k.rounded_rect(8, 44, 84, 14, 6), ("#F8C098", "#E08850", "#A85A2A"), width=5, shine=False)
    if state == 0:
        svg.add('<ellipse cx="50" cy="48" rx="34" ry="4" fill="#6E4020"/>')
        return svg
    colours = [PINK] * 3 if state == 1 else [k.BLOCK_COLOURS[0], k.BLOCK_COLOURS[2], k.BLOCK_COLOURS[4]]
    for i, (x, top) in enumerate(((28, 26), (50, 16), (72, 26))):
        path(svg, "M%d 46 V%d" % (x, top), "none", 5, "#3F8A2A")
        for t in range(5):
            a = math.radians(-90 + t * 72)
            svg.add('<circle cx="%s" cy="%s" r="6.5" fill="%s" stroke="%s" stroke-width="3"/>'
                    % (k.fmt(x + 9 * math.cos(a)), k.fmt(top + 9 * math.sin(a)), colours[i][1], INK))
        svg.add('<circle cx="%d" cy="%d" r="5.5" fill="#FFD45C" stroke="%s" stroke-width="3"/>' % (x, top, INK))
    return svg


def sound_button(kind, on):
    """The pause menu's music and sound switches: a note or a speaker, crossed
    when off."""
    svg = Svg(40, 40)
    svg.shaded(k.circle(50, 50, 44), BLUE if on else GREY, width=5)
    if kind == "bgm":
        path(svg, "M40 70 V28 L70 22 V62", "none", 13)
        path(svg, "M40 70 V28 L70 22 V62", "none", 5, "#FFFFFF")
        for x, y in ((34, 70), (64, 64)):
            path(svg, k.ellipse(x, y, 9, 7), "#FFFFFF", 4)
    else:
        path(svg, k.rounded_polygon([(22, 40), (36, 40), (54, 24), (54, 76), (36, 60), (22, 60)], 3), "#FFFFFF", 4)
        path(svg, "M64 38 Q72 50 64 62 M72 30 Q84 50 72 70", "none", 5, "#FFFFFF")
    if not on:
        path(svg, "M20 80 L80 20", "none", 13)
        path(svg, "M20 80 L80 20", "none", 6, "#F0504A")
    return svg


def balloon(w, h, tail=True):
    svg = sized(w, h)
    vw, vh = svg.view
    d = k.rounded_rect(4, 4, vw - 8, vh - (22 if tail else 8), 18)
    svg.add('<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="5"/>' % (d, INK))
    if tail:
        path(svg, "M40 %s L34 %s L58 %s" % (k.fmt(vh - 20), k.fmt(vh - 4), k.fmt(vh - 20)), "#FFFFFF", 5)
        svg.add('<rect x="38" y="%s" width="22" height="6" fill="#FFFFFF"/>' % k.fmt(vh - 24))
    return svg


def ok_mark():
    """The talk's go-on mark: a bobbing triangle."""
    svg = sized(56, 40)
    vw, vh = svg.view
    path(svg, k.rounded_polygon([(vw / 2 - 26, 26), (vw / 2 + 26, 26), (vw / 2, 76)], 6), "#FFB020", 6)
    return svg


# --- banners -------------------------------------------------------------------

def banner(w, h, ribbon_tones, stars, centre):
    """A wide ribbon banner with stars; centre(svg, cx, cy) draws its middle."""
    svg = sized(w, h)
    vw, vh = svg.view
    top, bottom = 26, 92
    cy = (top + bottom) / 2
    for sx in (-1, 1):
        edge, inner = vw / 2 + sx * (vw / 2 - 4), vw / 2 + sx * (vw / 2 - 44)
        tail = [(edge, top + 12), (inner, top + 12), (inner, bottom + 4), (edge, bottom + 4),
                (vw / 2 + sx * (vw / 2 - 22), (top + bottom) / 2 + 10)]
        path(svg, k.rounded_polygon(tail, 3), ribbon_tones[2], 5)
    svg.shaded(k.rounded_rect(30, top, vw - 60, bottom - top, 16), ribbon_tones, width=5)
    for i in range(stars):
        x = vw / 2 + (i - (stars - 1) / 2) * 40
        path(svg, k.star(x, 16 if i in (0, stars - 1) and stars > 2 else 12, 13, 6, 2), "#FFD45C", 4)
    centre(svg, vw / 2, cy)
    return svg


def sparkles_row(n):
    def draw(svg, cx, cy):
        for i in range(n):
            x = cx + (i - (n - 1) / 2) * 44
            path(svg, k.rounded_polygon(k.star_points(x, cy, 24, 8, 4), 2), "#FFFFFF", 4)
    return draw


def centre_picture(picture, scale):
    def draw(svg, cx, cy):
        w = picture.view[0] * scale
        h = picture.view[1] * scale
        svg.add('<g transform="translate(%s %s) scale(%s)">%s</g>' % (
            k.fmt(cx - w / 2), k.fmt(cy - h / 2), k.fmt(scale), nested(svg, picture)))
    return draw


def hourglass():
    svg = Svg(100, 100)
    path(svg, "M28 10 H72 M28 90 H72", "none", 8)
    path(svg, "M32 12 Q32 40 50 50 Q32 60 32 88 H68 Q68 60 50 50 Q68 40 68 12Z", "#E6F6FF", 5)
    path(svg, "M38 88 Q40 70 50 64 Q60 70 62 88Z", "#FFD45C", 0)
    return svg


def footprints():
    svg = Svg(100, 100)
    for x, y, a in ((30, 70, -15), (62, 40, 15)):
        svg.add('<g transform="rotate(%d %d %d)">' % (a, x, y))
        path(svg, k.ellipse(x, y, 11, 14), "#FFFFFF", 4)
        for dx in (-10, -3, 4, 11):
            svg.add('<circle cx="%d" cy="%d" r="4" fill="#FFFFFF" stroke="%s" stroke-width="3"/>' % (x + dx, y - 20, INK))
        svg.add("</g>")
    return svg


def cloud_sad():
    svg = Svg(100, 100)
    svg.shaded(k.blob(50, 46, 40, 26, 5, 0.1), GREY, width=5)
    for x in (34, 50, 66):
        svg.add('<path d="M%d 78 Q%d 88 %d 92 Q%d 88 %d 78" fill="#7EC8F5" stroke="%s" stroke-width="3"/>'
                % (x, x - 4, x, x + 4, x, INK))
    return svg


def crossed_swords():
    svg = Svg(100, 100)
    for a in (45, -45):
        svg.add('<g transform="rotate(%d 50 50)">' % a)
        path(svg, k.rounded_rect(44, 8, 12, 62, 4), "#E8ECF2", 4)
        path(svg, k.rounded_rect(32, 66, 36, 8, 4), "#FFD45C", 4)
        path(svg, k.rounded_rect(45, 74, 10, 18, 3), "#B8763A", 4)
        svg.add("</g>")
    return svg


def combo(level):
    tones = [GREEN, BLUE, PINK, GOLD][level - 1]
    return banner(360, 120, tones, level, sparkles_row(level))


def stars_gauge_bits():
    return [("star_gauge", gauge(400, 18, GOLD)), ("time_gauge", gauge(500, 24, GREEN)),
            ("gauge", gauge(300, 24, BLUE)), ("level_meter", gauge(200, 20, PINK))]


def arrow_button(angle, size):
    return round_button(GOLD, lambda s, cx, cy: arrow_symbol(angle)(s, cx, cy, 0.8), size)


def wide_button(tones, symbol, w, h):
    svg = sized(w, h)
    vw, vh = svg.view
    svg.shaded(k.rounded_rect(4, 4, vw - 8, vh - 8, 22), tones, width=6)
    symbol(svg, vw / 2, vh / 2)
    return svg


def caption_button(tones, w, h):
    """A wide button whose caption the font draws over it."""
    return wide_button(tones, lambda *a: None, w, h)


# The result window's and the continue offer's buttons: (picture, tones,
# size in game pixels).
CAPTION_BUTTONS = [
    ("btn_result_next", GREEN, (125, 44)), ("btn_result_retry", BLUE, (125, 44)),
    ("btn_result_home", WOOD, (125, 44)), ("btn_result_map", WOOD, (100, 35)),
    ("btn_result_video", GOLD, (225, 35)),
    ("btn_continue_yes", GREEN, (125, 44)), ("btn_continue_no", RED, (125, 44)),
]


def symbol(draw):
    """A symbol drawn in a 100-unit square, placed centred on (cx, cy) at s."""
    def placed(svg, cx, cy, s=1.0):
        svg.add('<g transform="translate(%s %s) scale(%s)">' % (k.fmt(cx - 50 * s), k.fmt(cy - 50 * s), k.fmt(s)))
        draw(svg)
        svg.add("</g>")
    return placed


@symbol
def house_symbol(svg):
    path(svg, k.rounded_rect(26, 46, 48, 40, 5), "#FFF3E0", 5)
    path(svg, k.rounded_polygon([(14, 50), (50, 16), (86, 50)], 5), "#E86A4A", 5)
    path(svg, k.rounded_rect(44, 62, 14, 24, 3), "#8A5A3C", 4)


@symbol
def map_symbol(svg):
    path(svg, k.polygon([(12, 24), (38, 14), (62, 24), (88, 14), (88, 76), (62, 86), (38, 76), (12, 86)]), "#FFF3C8", 5)
    path(svg, "M38 14 V76 M62 24 V86", "none", 3)
    path(svg, "M22 66 Q36 40 50 52 Q64 64 76 34", "none", 4, "#F0504A", ' stroke-dasharray="6 5"')
    path(svg, k.star(76, 32, 9, 4, 1), "#FFD45C", 3)


@symbol
def gift_symbol(svg):
    path(svg, k.rounded_rect(20, 42, 60, 44, 6), "#FF7AA8", 5)
    path(svg, k.rounded_rect(14, 30, 72, 16, 5), "#FFA8C8", 5)
    path(svg, "M50 30 V86", "none", 9, "#FFD45C")
    path(svg, "M50 30 C36 10 22 18 32 30 M50 30 C64 10 78 18 68 30", "#FFD45C", 4)


# --- feature buttons -------------------------------------------------------------

@symbol
def calendar(svg):
    path(svg, k.rounded_rect(16, 22, 68, 62, 8), "#FFFFFF", 5)
    path(svg, "M16 40 H84", "none", 5)
    svg.add('<path d="M16 40 V30 A8 8 0 0 1 24 22 H76 A8 8 0 0 1 84 30 V40Z" fill="#F0504A" stroke="%s" '
            'stroke-width="5"/>' % INK)
    for x in (34, 66):
        path(svg, "M%d 14 V28" % x, "none", 6)
    for i in range(6):
        svg.add('<rect x="%d" y="%d" width="9" height="9" rx="2" fill="%s"/>'
                % (26 + (i % 3) * 18, 50 + (i // 3) * 16, "#FFB020" if i == 4 else "#C8A27A"))


def swords_symbol(svg, cx, cy, s=1.0):
    place_picture(svg, crossed_swords(), cx, cy, 70 * s)


@symbol
def flag_symbol(svg):
    path(svg, "M30 12 V90", "none", 7)
    path(svg, "M32 16 Q52 8 62 18 Q74 28 86 20 V54 Q74 62 62 52 Q52 42 32 50Z", "#FF7AA8", 5)
    path(svg, k.star(56, 34, 9, 4, 1), "#FFE066", 3)


@symbol
def sofa_symbol(svg):
    path(svg, k.rounded_rect(22, 24, 56, 34, 10), "#7EC8F5", 5)
    path(svg, k.rounded_rect(10, 46, 80, 26, 10), "#5AAEE8", 5)
    path(svg, "M22 72 V84 M78 72 V84", "none", 7)


@symbol
def envelope_symbol(svg):
    path(svg, k.rounded_rect(12, 24, 76, 52, 8), "#FFFFFF", 5)
    path(svg, "M14 28 L50 56 L86 28", "none", 5)
    path(svg, k.heart(50, 62, 9), "#F0504A", 3)


@symbol
def camera_symbol(svg):
    path(svg, k.rounded_rect(12, 30, 76, 52, 10), "#5A5A6A", 5)
    path(svg, k.rounded_rect(34, 20, 30, 16, 4), "#5A5A6A", 5)
    path(svg, k.circle(50, 56, 17), "#A8DCFF", 5)


def exchange_symbol(svg, cx, cy, s=1.0):
    path(svg, k.arrow(cx, cy - 14 * s, 64 * s, 16 * s, 0, 34 * s), "#FFFFFF", 5)
    path(svg, k.arrow(cx, cy + 14 * s, 64 * s, 16 * s, 180, 34 * s), "#FFE066", 5)


@symbol
def book_symbol(svg):
    path(svg, "M50 26 Q30 14 12 20 V80 Q30 74 50 84 Q70 74 88 80 V20 Q70 14 50 26Z", "#FFFFFF", 5)
    path(svg, "M50 26 V84", "none", 4)
    path(svg, k.heart(31, 48, 9), "#FF7AA8", 3)
    path(svg, k.star(69, 48, 11, 5, 1), "#FFD45C", 3)


@symbol
def capsule_symbol(svg):
    """A prize machine: a glass dome of coloured balls on a box."""
    path(svg, k.rounded_rect(24, 56, 52, 34, 6), "#F0504A", 5)
    svg.add('<circle cx="50" cy="38" r="28" fill="#E6F6FF" stroke="%s" stroke-width="5"/>' % INK)
    for x, y, c in ((38, 44, "#FFD45C"), (56, 48, "#7EC8F5"), (48, 28, "#7BD86A"), (64, 32, "#FF9EC4")):
        svg.add('<circle cx="%d" cy="%d" r="8" fill="%s" stroke="%s" stroke-width="3"/>' % (x, y, c, INK))
    svg.add('<circle cx="50" cy="73" r="7" fill="#FFE066" stroke="%s" stroke-width="3"/>' % INK)


@symbol
def paw_symbol(svg):
    path(svg, k.ellipse(50, 62, 20, 16), "#FFFFFF", 5)
    for x, y in ((24, 40), (40, 26), (60, 26), (76, 40)):
        path(svg, k.circle(x, y, 8), "#FFFFFF", 4)


@symbol
def crown_symbol(svg):
    path(svg, k.rounded_polygon([(14, 76), (14, 30), (34, 50), (50, 22), (66, 50), (86, 30), (86, 76)], 4),
         "#FFD45C", 5)
    svg.add('<circle cx="50" cy="60" r="7" fill="#F0504A" stroke="%s" stroke-width="3"/>' % INK)


def back_symbol(svg, cx, cy, s=1.0):
    path(svg, "M%s %s H%s Q%s %s %s %s Q%s %s %s %s" % tuple(k.fmt(v) for v in (
        cx - 14 * s, cy - 14 * s, cx + 14 * s, cx + 34 * s, cy - 14 * s, cx + 34 * s, cy + 6 * s,
        cx + 34 * s, cy + 26 * s, cx + 14 * s, cy + 26 * s)), "none", 18 * s)
    path(svg, "M%s %s H%s Q%s %s %s %s Q%s %s %s %s" % tuple(k.fmt(v) for v in (
        cx - 14 * s, cy - 14 * s, cx + 14 * s, cx + 34 * s, cy - 14 * s, cx + 34 * s, cy + 6 * s,
        cx + 34 * s, cy + 26 * s, cx + 14 * s, cy + 26 * s)), "none", 8 * s, "#FFFFFF")
    path(svg, k.rounded_polygon([(cx - 36 * s, cy - 14 * s), (cx - 10 * s, cy - 34 * s), (cx - 10 * s, cy + 6 * s)],
                                3), "#FFFFFF", 5)


def place_picture(svg, picture, cx, cy, size):
    scale = size / max(picture.view)
    w, h = picture.view[0] * scale, picture.view[1] * scale
    svg.add('<g transform="translate(%s %s) scale(%s)">%s</g>' % (
        k.fmt(cx - w / 2), k.fmt(cy - h / 2), k.fmt(scale), nested(svg, picture)))


def feature_buttons():
    round_ = lambda tones, sym, size=(110, 110): round_button(tones, lambda s_, x, y: sym(s_, x, y, 0.75), size)  # noqa
    house = (64, 56)
    return [
        ("btn_weekly_event", round_(GREEN, calendar)), ("btn_battle_event", round_(RED, swords_symbol)),
        ("btn_event", round_(PINK, flag_symbol, (96, 80))), ("btn_event_back", round_(GOLD, back_symbol, (110, 56))),
        ("btn_furniture_shop", round_(WOOD, sofa_symbol, (96, 80))),
        ("btn_invite", round_(BLUE, envelope_symbol, house)),
        ("btn_visit", round_(GREEN, paw_symbol, house)), ("btn_visit_return", round_(PINK, house_symbol, house)),
        ("btn_stroke_ranking", round_(GOLD, crown_symbol, house)),
        ("btn_screenshot", round_(BLUE, camera_symbol, house)),
        ("btn_interchange", round_(GREEN, exchange_symbol, house)),
        ("btn_collection", round_(WOOD, book_symbol, house)), ("btn_gacha", round_(PINK, capsule_symbol, house)),
        ("btn_achieve", round_(GOLD, lambda s_, x, y, sc: place_picture(s_, trophy(), x, y, 80 * sc), house)),
        ("news_default", wide_button(CREAM, lambda s_, x, y: flag_symbol(s_, x, y, 1.2), 300, 160)),
        ("shop_icon_coin_1", coin_pile()), ("shop_icon_diamond_1", gem_pile()),
        *[("shop_icon_coin_%d" % n, coin_pile()) for n in range(2, 7)],
        ("clock", clock_icon()), ("hand", hand_icon()), ("facebook", friends_icon()),
        ("news_image_1", news_picture(1)), ("news_image_2", news_picture(2)),
    ]


def clock_icon():
    svg = Svg(56, 56)
    for sx in (-1, 1):
        svg.shaded(k.circle(50 + sx * 30, 18, 12), GOLD, width=5, shine=False)
    svg.shaded(k.circle(50, 54, 40), RED, width=6)
    svg.add('<circle cx="50" cy="54" r="30" fill="#FFFBEF" stroke="%s" stroke-width="4"/>' % INK)
    path(svg, "M50 34 V54 L64 62", "none", 6)
    return svg


@symbol
def hand_body(svg):
    svg.shaded("M26 56 Q22 40 30 38 Q36 38 38 48 V24 Q38 16 45 16 Q52 16 52 24 V44 V20 Q52 12 59 12 Q66 12 66 20 "
               "V46 V26 Q66 18 73 18 Q80 18 80 26 V60 Q80 88 54 90 Q34 90 26 56Z", CREAM, width=5)


def hand_icon():
    svg = Svg(56, 56)
    hand_body(svg, 50, 50)
    for x, y in ((14, 22), (88, 30)):
        svg.add('<path d="%s" fill="#FF7AA8" stroke="%s" stroke-width="3"/>' % (k.heart(x, y, 9), INK))
    return svg


def friends_icon():
    """Playing with friends: two round faces side by side."""
    svg = Svg(56, 56)
    svg.shaded(k.rounded_rect(6, 6, 88, 88, 22), BLUE, width=5)
    for x, y, r, skin in ((36, 52, 20, "#FFD8B0"), (66, 58, 18, "#F4B878")):
        svg.shaded(k.circle(x, y, r), (k.mix(skin, "#FFFFFF", 0.4), skin, k.mix(skin, "#000000", 0.2)), width=4,
                   shine=False)
        for dx in (-6, 6):
            svg.add('<circle cx="%s" cy="%s" r="2.6" fill="%s"/>' % (k.fmt(x + dx), k.fmt(y - 2), INK))
        path(svg, "M%s %s Q%s %s %s %s" % tuple(k.fmt(v) for v in (x - 5, y + 7, x, y + 11, x + 5, y + 7)), "none", 3)
    return svg


def news_picture(n):
    """The pictures of the news items: gifts for the hamster, an event on the map."""
    svg = wide_button(CREAM if n == 1 else ("#E6F6FF", "#BFE4FA", "#7EB8DC"), lambda *a: None, 300, 160)
    vw, vh = svg.view
    if n == 1:
        place_picture(svg, hamster("joy"), vw / 2 - 40, vh / 2, 70)
        gift_symbol(svg, vw / 2 + 40, vh / 2 + 6, 0.6)
    else:
        map_symbol(svg, vw / 2 - 36, vh / 2, 0.62)
        flag_symbol(svg, vw / 2 + 38, vh / 2, 0.6)
    return svg


def coin_pile():
    svg = Svg(80, 80)
    for x, y in ((30, 62), (70, 62), (50, 40)):
        svg.shaded(k.circle(x, y, 24), GOLD, width=5)
        path(svg, k.star(x, y + 1, 11, 5, 1), "#FFF6C0", 3)
    return svg


def gem_pile():
    svg = Svg(80, 80)
    for x, y, r in ((28, 62, 22), (72, 62, 22), (50, 38, 28)):
        top = [(x - r * 0.55, y - r * 0.7), (x + r * 0.55, y - r * 0.7), (x + r, y - r * 0.2), (x, y + r),
               (x - r, y - r * 0.2)]
        svg.shaded(k.rounded_polygon(top, 3), ("#C8F4FF", "#48C8F0", "#1E78B8"), width=4)
    return svg


# --- the catalogue's pet furniture and the dress ribbon (atlas sprites) ------------

SKY = ("#E6F6FF", "#7EC8F5", "#3F9AE8")
WATER = ("#D8F6FF", "#6AD0F4", "#2A8ED0")
ORANGE = ("#FFD0A0", "#FF9A3D", "#B85A14")
TERRACOTTA = k.tones("#E07A50")
PLANK = ("#F8DCAE", "#E2AC6C", "#B07840")


def shadow(svg, cx, cy, rx, ry=5):
    svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#000000" opacity="0.16"/>'
            % tuple(k.fmt(v) for v in (cx, cy, rx, ry)))


def beam(svg, d, colour, width):
    """A thick rounded stroke with the outline round it (posts, legs, ropes)."""
    path(svg, d, "none", width + 8)
    path(svg, d, "none", width, colour)


def clipped(svg, d):
    """Starts a group clipped to the shape d; close it with "</g>"."""
    cid = svg.uid("c")
    svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
    svg.add('<g clip-path="url(#%s)">' % cid)


def slide_picture():
    """The attraction: a slide with its ladder."""
    svg = Svg(80, 80)
    shadow(svg, 52, 90, 42)
    beam(svg, "M16 28 V88 M36 28 V88", WOOD[1], 6)
    beam(svg, "M16 46 H36 M16 64 H36 M16 82 H36", WOOD[0], 4)
    chute = "M40 22 C66 22 64 74 94 74 V88 C52 88 56 36 40 36Z"
    svg.shaded(chute, SKY, width=5, shine=False)
    path(svg, "M44 29 C60 30 62 80 92 81", "none", 3, "#FFFFFF", ' opacity="0.7"')
    svg.shaded(k.rounded_rect(8, 18, 40, 12, 5), RED, width=5)
    beam(svg, "M12 18 V8 M44 18 V8", RED[1], 4)
    path(svg, "M12 8 H44", "none", 4)
    return svg


def backdrop_picture():
    """The room's background: a framed sky over green hills."""
    svg = Svg(80, 80)
    frame = k.rounded_rect(8, 12, 84, 76, 12)
    clipped(svg, frame)
    svg.add('<rect x="8" y="12" width="84" height="76" fill="%s"/>' % svg.linear([(0, k.SKY_TOP), (1, k.SKY_LOW)]))
    path(svg, k.circle(72, 32, 9), GOLD[1], 4)
    puffs = ((24, 40, 7), (34, 34, 9), (45, 39, 7))
    for x, y, r in puffs:
        path(svg, k.circle(x, y, r), "#FFFFFF", 8)
    for x, y, r in puffs:
        svg.add('<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF"/>' % (x, y, r))
    path(svg, "M0 66 Q28 44 58 64 V100 H0Z", k.HILL, 4)
    path(svg, "M30 72 Q64 50 100 66 V100 H30Z", k.GRASS, 4)
    svg.add("</g>")
    path(svg, frame, "none", 6)
    path(svg, k.rounded_rect(14, 16, 30, 6, 3), "#FFFFFF", 0, "none", ' opacity="0.5"')
    return svg


def bed_picture():
    """A round cushioned pet bed with its pillow."""
    svg = Svg(80, 80)
    shadow(svg, 50, 88, 40)
    svg.shaded("M8 54 Q8 86 50 86 Q92 86 92 54Z", PINK, width=5, shine=False)
    for x, y in ((26, 72), (50, 78), (74, 72)):
        svg.add('<circle cx="%d" cy="%d" r="3.5" fill="#FFFFFF" opacity="0.8"/>' % (x, y))
    svg.shaded(k.ellipse(50, 52, 42, 22), PINK, width=5)
    path(svg, k.ellipse(50, 56, 27, 11), CREAM[1], 4)
    path(svg, k.rounded_rect(24, 42, 28, 15, 7), "#A8DCFF", 4)
    path(svg, k.heart(64, 56, 6), RED[1], 3)
    return svg


def bowl_picture():
    """A water bowl with a paw on its side."""
    svg = Svg(80, 80)
    shadow(svg, 50, 88, 38)
    svg.shaded("M10 44 H90 L80 80 Q78 86 70 86 H30 Q22 86 20 80Z", BLUE, width=5, shine=False)
    path(svg, k.ellipse(50, 44, 40, 11), BLUE[0], 5)
    path(svg, k.ellipse(50, 45, 31, 6), WATER[1], 3)
    svg.add('<path d="M36 44 Q42 41 48 44" fill="none" stroke="#FFFFFF" stroke-width="2.5" '
            'stroke-linecap="round" opacity="0.8"/>')
    paw_symbol(svg, 50, 66, 0.3)
    return svg


def potted_plant_picture():
    """A decoration: a round shrub with flowers in a pot."""
    svg = Svg(80, 80)
    shadow(svg, 50, 92, 28)
    svg.shaded("M28 62 H72 L66 88 Q65 91 61 91 H39 Q35 91 34 88Z", TERRACOTTA, width=5, shine=False)
    svg.shaded(k.rounded_rect(24, 58, 52, 11, 4), TERRACOTTA, width=5, shine=False)
    svg.shaded(k.blob(50, 36, 34, 28, 7, 0.07), GREEN, width=5)
    for x, y, colour in ((34, 30, "#FF9EC4"), (60, 22, "#FFFFFF"), (64, 44, "#FFE066"), (42, 48, "#FF9EC4")):
        for a in range(5):
            px = x + 5 * math.cos(math.radians(a * 72 - 90))
            py = y + 5 * math.sin(math.radians(a * 72 - 90))
            path(svg, k.circle(px, py, 4), colour, 2.5)
        svg.add('<circle cx="%d" cy="%d" r="3" fill="#FFC83A" stroke="%s" stroke-width="2"/>' % (x, y, INK))
    return svg


def fence_picture():
    """A stretch of white picket fence on grass."""
    svg = Svg(80, 80)
    path(svg, k.rounded_rect(4, 82, 92, 10, 5), k.GRASS, 4)
    for y in (38, 62):
        svg.shaded(k.rounded_rect(4, y, 92, 10, 4), WOOD, width=4, shine=False)
    for x in (10, 32, 54, 76):
        picket = k.rounded_polygon([(x, 28), (x + 7, 14), (x + 14, 28), (x + 14, 88), (x, 88)], 3)
        svg.shaded(picket, CREAM, width=4, shine=False)
        svg.add('<rect x="%d" y="28" width="3" height="54" rx="1.5" fill="#FFFFFF" opacity="0.9"/>' % (x + 3))
    return svg


def flooring_picture():
    """A square of wooden floor seen from above at the room's slant."""
    svg = Svg(80, 80)
    left, top, right, low, depth = (4, 48), (50, 24), (96, 48), (50, 72), 7
    path(svg, k.polygon([left, low, (low[0], low[1] + depth), (left[0], left[1] + depth)]), PLANK[2], 5)
    path(svg, k.polygon([low, right, (right[0], right[1] + depth), (low[0], low[1] + depth)]), WOOD[2], 5)
    face = k.polygon([left, top, right, low])
    svg.shaded(face, PLANK, width=5)
    def at(t, u):  # t across the boards, u along them
        return (left[0] + (low[0] - left[0]) * t + (top[0] - left[0]) * u,
                left[1] + (low[1] - left[1]) * t + (top[1] - left[1]) * u)

    seams = []
    for n in range(1, 5):
        seams.append("M%s %s L%s %s" % tuple(k.fmt(v) for v in at(n / 5, 0) + at(n / 5, 1)))
    for n in range(5):  # the boards' ends, staggered
        u = 0.35 if n % 2 else 0.65
        seams.append("M%s %s L%s %s" % tuple(k.fmt(v) for v in at(n / 5, u) + at((n + 1) / 5, u)))
    svg.add('<path d="%s" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (" ".join(seams), WOOD[2]))
    path(svg, face, "none", 5)
    return svg


def food_picture():
    """Food: a carrot and two sunflower seeds."""
    svg = Svg(80, 80)
    svg.add('<g transform="rotate(-40 50 50)">')
    for dx, tilt in ((-7, -20), (0, 0), (7, 20)):
        path(svg, k.ellipse(50 + dx, 12, 5, 12), GREEN[1], 4, extra=' transform="rotate(%d 50 22)"' % tilt)
    carrot = k.rounded_polygon([(34, 22), (66, 22), (53, 92), (47, 92)], 8)
    svg.shaded(carrot, ORANGE, width=5)
    svg.add('<path d="M38 40 H46 M55 54 H62 M42 68 H49" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
            % ORANGE[2])
    svg.add("</g>")
    for cx, cy, turn in ((24, 74, -30), (40, 84, 20)):
        svg.add('<g transform="rotate(%d %d %d)">' % (turn, cx, cy))
        path(svg, k.drop(cx, cy, 12), "#585660", 4)
        svg.add('<path d="M%d %d V%d M%d %d V%d" stroke="#E8E8EC" stroke-width="2.5" stroke-linecap="round"/>'
                % (cx - 4, cy - 4, cy + 7, cx + 4, cy - 4, cy + 7))
        svg.add("</g>")
    return svg


def hurdle_picture():
    """A jumping hurdle: a striped bar across two posts."""
    svg = Svg(80, 80)
    shadow(svg, 50, 90, 44)
    beam(svg, "M20 26 V84 M80 26 V84", CREAM[1], 7)
    for x in (20, 80):
        svg.shaded(k.rounded_rect(x - 14, 80, 28, 9, 4), WOOD, width=4, shine=False)
    path(svg, k.rounded_rect(10, 56, 80, 8, 4), WOOD[0], 4)
    bar = k.rounded_rect(6, 30, 88, 14, 7)
    clipped(svg, bar)
    svg.add('<rect x="6" y="30" width="88" height="14" fill="#FFFFFF"/>')
    for x in range(10, 100, 20):
        svg.add('<path d="M%d 26 l10 0 l-10 22 l-10 0Z" fill="%s"/>' % (x, RED[1]))
    svg.add('<rect x="6" y="31" width="88" height="4" fill="#FFFFFF" opacity="0.5"/>')
    svg.add("</g>")
    path(svg, bar, "none", 5)
    return svg


def pool_picture():
    """A little round pool with a swimming ring afloat."""
    svg = Svg(80, 80)
    shadow(svg, 50, 88, 42)
    svg.shaded("M6 52 Q6 86 50 86 Q94 86 94 52Z", SKY, width=5, shine=False)
    for x in (22, 50, 78):
        svg.add('<path d="M%d 62 V80" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.6"/>'
                % x)
    svg.shaded(k.ellipse(50, 50, 44, 22), ("#FFFFFF", "#E6F6FF", "#A8DCFF"), width=5, shine=False)
    water = k.ellipse(50, 52, 34, 14)
    svg.shaded(water, WATER, width=4)
    svg.add('<path d="M24 52 q6 -4 12 0 t12 0 M56 58 q5 -3 10 0 t10 0" fill="none" stroke="#FFFFFF" '
            'stroke-width="2.5" stroke-linecap="round" opacity="0.85"/>')
    path(svg, k.ellipse(62, 48, 11, 6), PINK[1], 4)
    path(svg, k.ellipse(62, 48, 4.5, 2), WATER[1], 2.5)
    return svg


def swing_picture():
    """A swing: a seat on two ropes under a wooden frame."""
    svg = Svg(80, 80)
    shadow(svg, 50, 92, 40)
    beam(svg, "M20 16 L8 90 M80 16 L92 90", WOOD[1], 7)
    svg.shaded(k.rounded_rect(8, 10, 84, 11, 5), WOOD, width=5, shine=False)
    beam(svg, "M34 21 V64 M66 21 V64", "#F4E2B8", 3)
    svg.shaded(k.rounded_rect(24, 62, 52, 11, 5), RED, width=5)
    return svg


def running_wheel_picture():
    """A pet's running wheel on its stand."""
    svg = Svg(80, 80)
    shadow(svg, 50, 92, 36)
    beam(svg, "M50 46 L24 88 M50 46 L76 88", GREY[2], 6)
    svg.shaded(k.rounded_rect(14, 84, 72, 9, 4), GREY, width=4, shine=False)
    ring = k.circle(50, 44, 38) + k.circle(50, 44, 29)
    svg.shaded(ring, BLUE, width=5)
    svg.add('<circle cx="50" cy="44" r="29" fill="#E6F6FF" opacity="0.55"/>')
    rungs = []
    for n in range(20):
        a = math.radians(n * 18)
        rungs.append("M%s %s L%s %s" % tuple(k.fmt(v) for v in (
            50 + 30 * math.cos(a), 44 + 30 * math.sin(a), 50 + 37 * math.cos(a), 44 + 37 * math.sin(a))))
    svg.add('<path d="%s" stroke="%s" stroke-width="2.5" stroke-linecap="round"/>' % (" ".join(rungs), INK))
    spokes = []
    for n in range(6):
        a = math.radians(n * 60 + 30)
        spokes.append("M50 44 L%s %s" % (k.fmt(50 + 29 * math.cos(a)), k.fmt(44 + 29 * math.sin(a))))
    svg.add('<path d="%s" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (" ".join(spokes), INK))
    path(svg, k.circle(50, 44, 7), GREY[1], 4)
    return svg


def ribbon_picture():
    """A bow of ribbon: two loops, two tails and the knot."""
    svg = Svg(80, 80)
    for sx in (-1, 1):
        tail = [(50 + sx * 4, 50), (50 + sx * 26, 86), (50 + sx * 16, 82), (50 + sx * 10, 92), (50 - sx * 4, 56)]
        svg.shaded(k.rounded_polygon(tail, 3), PINK, width=5, shine=False)
    for sx in (-1, 1):
        loop = "M50 44 C%s 20 %s 18 %s 42 C%s 64 %s 62 50 52Z" % tuple(
            k.fmt(50 + sx * v) for v in (18, 48, 46, 44, 20))
        svg.shaded(loop, PINK, width=5)
        path(svg, "M%s 46 Q%s 40 %s 34" % tuple(k.fmt(50 + sx * v) for v in (12, 26, 34)), "none", 3,
             PINK[2])
    svg.shaded(k.rounded_rect(41, 36, 18, 22, 7), PINK, width=5)
    return svg


def catalogue_pictures():
    """The pictures the buy window shows for the catalogue's furniture rows
    (the shop atlas) and its dress room row (the animation atlas)."""
    return [
        ("shop", "shop_icon_attraction_1", slide_picture()), ("shop", "shop_icon_back_ground_1", backdrop_picture()),
        ("shop", "shop_icon_bed_1", bed_picture()), ("shop", "shop_icon_bowl_1", bowl_picture()),
        ("shop", "shop_icon_decoration_1", potted_plant_picture()), ("shop", "shop_icon_fence_1", fence_picture()),
        ("shop", "shop_icon_flooring_1", flooring_picture()), ("shop", "shop_icon_food_1", food_picture()),
        ("shop", "shop_icon_hurdle_1", hurdle_picture()), ("shop", "shop_icon_pool_1", pool_picture()),
        ("shop", "shop_icon_swing_1", swing_picture()), ("shop", "shop_icon_wheel_1", running_wheel_picture()),
        ("animetion", "ribbon", ribbon_picture()),
    ]


# --- the town's entrances -----------------------------------------------------------

@symbol
def stall_symbol(svg):
    """The building shop: a stall under a striped awning."""
    path(svg, k.rounded_rect(18, 44, 64, 42, 5), "#FFF3E0", 5)
    path(svg, k.rounded_rect(30, 56, 18, 30, 3), "#8A5A3C", 4)
    path(svg, k.rounded_rect(56, 56, 18, 16, 3), "#A8DCFF", 4)
    path(svg, "M12 40 V30 H88 V40" + "".join(" Q%s 52 %s 40" % (k.fmt(88 - 7.6 - 15.2 * i), k.fmt(88 - 15.2 * (i + 1)))
                                             for i in range(5)) + "Z", "#F0504A", 5)
    for i in range(5):
        if i % 2:
            x = 12 + 15.2 * i
            svg.add('<path d="M%s 30 H%s V40 Q%s 50 %s 40Z" fill="#FFFFFF"/>' % (
                k.fmt(x), k.fmt(x + 15.2), k.fmt(x + 7.6), k.fmt(x)))
    path(svg, k.rounded_rect(10, 20, 80, 12, 5), "#F0504A", 5)


@symbol
def box_symbol(svg):
    """The item box: a cardboard box with its flaps open."""
    path(svg, k.polygon([(14, 36), (30, 22), (50, 34), (34, 48)]), "#F2C283", 5)
    path(svg, k.polygon([(86, 36), (70, 22), (50, 34), (66, 48)]), "#F2C283", 5)
    path(svg, k.rounded_polygon([(20, 40), (80, 40), (80, 84), (20, 84)], 5), "#D99A52", 5)
    path(svg, k.rounded_rect(40, 40, 20, 16, 2), "#FFE8A8", 4)
    path(svg, "M30 72 H48", "none", 4, "#A8682E")


@symbol
def board_symbol(svg):
    """The order board: pinned notes on a cork board."""
    path(svg, "M30 84 V90 M70 84 V90", "none", 7)
    path(svg, k.rounded_rect(10, 16, 80, 68, 8), "#C98A4E", 5)
    path(svg, k.rounded_rect(18, 24, 64, 52, 4), "#E8C08A", 4)
    for x, y, w, h, c in ((24, 30, 24, 30, "#FFFFFF"), (54, 34, 22, 22, "#FFD0E0"), (30, 60, 20, 12, "#FFF3A8")):
        path(svg, k.rounded_rect(x, y, w, h, 2), c, 3)
    for x, y in ((36, 31), (65, 35), (40, 61)):
        svg.add('<circle cx="%d" cy="%d" r="4" fill="#F0504A" stroke="%s" stroke-width="2.5"/>' % (x, y, INK))
    path(svg, "M28 42 H44 M28 50 H40", "none", 3, "#B8763A")


def face_symbol(svg, cx, cy, s=1.0):
    place_picture(svg, hamster("joy", 80), cx, cy + 4 * s, 84 * s)


@symbol
def pet_list_symbol(svg):
    """The pets in the house: a list, a face on each line."""
    path(svg, k.rounded_rect(18, 12, 64, 78, 8), "#FFFFFF", 5)
    path(svg, k.rounded_rect(36, 6, 28, 14, 5), "#B0B4BC", 4)
    for i, colour in enumerate(("#F4B878", "#E8E0D8", "#B98A66")):
        y = 34 + 20 * i
        svg.add('<circle cx="33" cy="%d" r="7" fill="%s" stroke="%s" stroke-width="3"/>' % (y, colour, INK))
        path(svg, "M46 %d H70" % y, "none", 5, "#C8A27A")


@symbol
def album_symbol(svg):
    """The photo album: a book with a photo on its cover."""
    path(svg, k.rounded_rect(16, 12, 68, 78, 8), "#FF7AA8", 5)
    path(svg, "M28 12 V90", "none", 4, "#C03A6A")
    path(svg, k.rounded_rect(36, 26, 40, 40, 3), "#FFFFFF", 4)
    svg.add('<rect x="41" y="31" width="30" height="24" fill="#A8DCFF"/>')
    path(svg, "M41 55 L52 42 L60 50 L65 45 L71 55Z", "#7BD86A", 2.5)
    svg.add('<circle cx="64" cy="38" r="4" fill="#FFD45C"/>')
    path(svg, k.heart(56, 78, 6), "#FFFFFF", 3)


@symbol
def showroom_symbol(svg):
    """The showroom: a house with a big window and a star over it."""
    path(svg, k.rounded_rect(20, 46, 60, 40, 5), "#FFF3E0", 5)
    path(svg, k.rounded_polygon([(12, 50), (50, 20), (88, 50)], 5), "#8A5AE0", 5)
    path(svg, k.rounded_rect(30, 56, 40, 22, 4), "#A8DCFF", 4)
    path(svg, k.rounded_rect(36, 64, 28, 10, 4), "#FF7AA8", 3)
    path(svg, k.star(50, 16, 12, 5, 1), "#FFD45C", 3)


@symbol
def menu_symbol(svg):
    """The restaurant's menu: a card beside a fork and a knife."""
    path(svg, k.rounded_rect(30, 12, 46, 76, 6), "#FFFFFF", 5)
    path(svg, "M38 28 H68 M38 42 H62 M38 56 H68 M38 70 H58", "none", 4, "#C8A27A")
    path(svg, "M16 20 V44 Q16 50 20 52 V88 M12 20 V40 M20 20 V40", "none", 4)
    path(svg, "M84 88 V20 Q94 30 92 54 H84", "#E8ECF2", 4)


@symbol
def mailbox_symbol(svg):
    """The post office: a round-topped post box on its stand."""
    path(svg, k.rounded_rect(44, 70, 12, 22, 3), "#8A5A3C", 4)
    path(svg, "M22 72 V38 Q22 14 50 14 Q78 14 78 38 V72Z", "#F0504A", 5)
    path(svg, k.rounded_rect(34, 34, 32, 8, 3), "#5A2A2A", 3)
    path(svg, k.rounded_rect(36, 50, 28, 16, 3), "#FFFFFF", 3)
    path(svg, "M36 50 L50 60 L64 50", "none", 3)


@symbol
def shield_symbol(svg):
    """The guild: a shield with a crown on its crest."""
    path(svg, "M50 10 L84 22 V46 Q84 76 50 92 Q16 76 16 46 V22Z", "#7EC8F5", 5)
    path(svg, "M50 10 V92 M16 46 H84", "none", 3, "#3F86C8")
    path(svg, k.rounded_polygon([(32, 60), (32, 36), (42, 46), (50, 30), (58, 46), (68, 36), (68, 60)], 3),
         "#FFD45C", 4)


def friends_symbol(svg, cx, cy, s=1.0):
    for x, y, r, skin in ((-14, -2, 20, "#FFD8B0"), (16, 4, 18, "#F4B878")):
        x, y, r = cx + x * s, cy + y * s, r * s
        svg.shaded(k.circle(x, y, r), (k.mix(skin, "#FFFFFF", 0.4), skin, k.mix(skin, "#000000", 0.2)), width=4,
                   shine=False)
        for dx in (-6, 6):
            svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (k.fmt(x + dx * s), k.fmt(y - 2 * s),
                                                                  k.fmt(2.6 * s), INK))
        path(svg, "M%s %s Q%s %s %s %s" % tuple(k.fmt(v) for v in (
            x - 5 * s, y + 7 * s, x, y + 11 * s, x + 5 * s, y + 7 * s)), "none", 3)


@symbol
def wheel_symbol(svg):
    """The prize wheel: coloured wedges under a pointer."""
    colours = ("#F0504A", "#FFD45C", "#4FC24A", "#3F9AE8", "#FF7AA8", "#FFFFFF")
    for i, c in enumerate(colours):
        a0, a1 = math.radians(60 * i - 90), math.radians(60 * (i + 1) - 90)
        svg.add('<path d="M50 54 L%s %s A34 34 0 0 1 %s %sZ" fill="%s"/>' % (
            k.fmt(50 + 34 * math.cos(a0)), k.fmt(54 + 34 * math.sin(a0)),
            k.fmt(50 + 34 * math.cos(a1)), k.fmt(54 + 34 * math.sin(a1)), c))
    svg.add('<circle cx="50" cy="54" r="34" fill="none" stroke="%s" stroke-width="5"/>' % INK)
    svg.add('<circle cx="50" cy="54" r="7" fill="#FFE066" stroke="%s" stroke-width="3"/>' % INK)
    path(svg, k.rounded_polygon([(40, 8), (60, 8), (50, 28)], 3), "#FFFFFF", 4)


def video_symbol(svg, cx, cy, s=1.0):
    place_picture(svg, video_icon(), cx, cy, 84 * s)


ENTRANCES = [  # (picture, button tones, symbol)
    ("btn_building_shop", RED, stall_symbol), ("btn_item_box", WOOD, box_symbol),
    ("btn_order_board", GREEN, board_symbol), ("btn_animal_list", GOLD, face_symbol),
    ("btn_pet_list", PINK, pet_list_symbol), ("btn_album", BLUE, album_symbol),
    ("btn_showroom", GOLD, showroom_symbol), ("btn_restaurant_menu", RED, menu_symbol),
    ("btn_post_office", BLUE, mailbox_symbol), ("btn_present", PINK, gift_symbol),
    ("btn_guild", k.tones("#8A5AE0"), shield_symbol), ("btn_friends", GREEN, friends_symbol),
    ("btn_roulette", GOLD, wheel_symbol), ("btn_video", BLUE, video_symbol),
]


@symbol
def sliders_symbol(svg):
    """The settings: three sliders, each knob at its own place."""
    for y, x, c in ((24, 64, "#FFD45C"), (50, 34, "#FF7AA8"), (76, 56, "#7EC8F5")):
        path(svg, "M14 %d H86" % y, "none", 12)
        path(svg, "M14 %d H86" % y, "none", 5, "#FFFFFF")
        path(svg, k.rounded_rect(x - 9, y - 12, 18, 24, 6), c, 4)


@symbol
def megaphone_symbol(svg):
    """The news: a loud horn calling out."""
    path(svg, k.rounded_rect(30, 62, 14, 24, 5), "#8A5A3C", 4)
    path(svg, k.rounded_polygon([(12, 40), (30, 40), (70, 16), (70, 84), (30, 64), (12, 64)], 5), "#FFFFFF", 5)
    path(svg, k.rounded_rect(64, 12, 12, 76, 6), "#FFD45C", 5)
    path(svg, "M84 38 Q92 50 84 62", "none", 5)


@symbol
def talk_question_symbol(svg):
    """Contact: a speech balloon holding a question mark."""
    path(svg, "M24 16 H76 Q90 16 90 30 V58 Q90 72 76 72 H48 L28 88 L32 72 H24 Q10 72 10 58 V30 Q10 16 24 16Z",
         "#FFFFFF", 5)
    question_symbol(svg, 50, 41, 0.8)


# The gear menu's entries, drawn as the entrances are.
GEAR_MENU = [  # (picture, button tones, symbol)
    ("btn_setting", GREEN, sliders_symbol), ("btn_news", RED, megaphone_symbol),
    ("btn_contact", BLUE, talk_question_symbol),
]


def caption_plate(w=72, h=18):
    """The plate a caption of the town's entrances is written on."""
    svg = sized(w, h)
    vw, vh = svg.view
    svg.shaded(k.rounded_rect(3, 3, vw - 6, vh - 6, vh / 2 - 3), CREAM, width=5, shine=False)
    return svg


def tick_symbol(svg, cx, cy, s=1.0):
    pts = (cx - 20 * s, cy + 2 * s, cx - 6 * s, cy + 16 * s, cx + 22 * s, cy - 14 * s)
    path(svg, "M%s %s L%s %s L%s %s" % tuple(k.fmt(v) for v in pts), "none", 16 * s)
    path(svg, "M%s %s L%s %s L%s %s" % tuple(k.fmt(v) for v in pts), "none", 8 * s, "#FFFFFF")


def mirror_symbol(svg, cx, cy, s=1.0):
    """Turning a building over: two halves facing across a line."""
    for sx, fill in ((-1, "#FFFFFF"), (1, "#FFE066")):
        path(svg, k.rounded_polygon([(cx + sx * 6 * s, cy - 22 * s), (cx + sx * 30 * s, cy + 18 * s),
                                     (cx + sx * 6 * s, cy + 18 * s)], 3), fill, 5)
    path(svg, "M%s %s V%s" % (k.fmt(cx), k.fmt(cy - 30 * s), k.fmt(cy + 28 * s)), "none", 4)


def alarm_symbol(svg, cx, cy, s=1.0):
    """An urgent order: a bell ringing."""
    path(svg, "M%s %s Q%s %s %s %s Q%s %s %s %s H%s Q%s %s %s %s Q%s %s %s %sZ" % tuple(k.fmt(v) for v in (
        cx, cy - 26 * s, cx - 22 * s, cy - 24 * s, cx - 22 * s, cy, cx - 22 * s, cy + 12 * s, cx - 30 * s,
        cy + 18 * s, cx + 30 * s, cx + 22 * s, cy + 12 * s, cx + 22 * s, cy, cx + 22 * s, cy - 24 * s, cx,
        cy - 26 * s)), "#FFE066", 5)
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="#FFE066" stroke="%s" stroke-width="4"/>' % (
        k.fmt(cx), k.fmt(cy + 24 * s), k.fmt(6 * s), INK))


def tv_picture(w=80, h=60):
    """The video offer's television: a wooden set with a screen and aerials."""
    svg = sized(w, h)
    vw, vh = svg.view
    cx = vw / 2
    path(svg, "M%s 20 L%s 6 M%s 20 L%s 6" % (k.fmt(cx - 4), k.fmt(cx - 22), k.fmt(cx + 4), k.fmt(cx + 22)),
         "none", 4)
    svg.shaded(k.rounded_rect(6, 20, vw - 12, vh - 26, 12), WOOD, width=5)
    path(svg, k.rounded_rect(16, 29, vw - 56, vh - 44, 8), "#3A4A6A", 4)
    path(svg, "M24 40 Q34 34 44 40", "none", 3, "#A8DCFF")
    for i in range(2):
        svg.add('<circle cx="%s" cy="%s" r="5" fill="#FFD45C" stroke="%s" stroke-width="3"/>' % (
            k.fmt(vw - 24), k.fmt(40 + 18 * i), INK))
    return svg


def window_body(w, h):
    """A window's body: a cream sheet in a wooden rim."""
    svg = Svg(w, h, (w, h))
    svg.shaded(k.rounded_rect(3, 3, w - 6, h - 6, 22), WOOD, width=5, shine=False)
    path(svg, k.rounded_rect(13, 13, w - 26, h - 26, 14), "#FFF6E6", 4)
    return svg


# The buttons of the building move panel, the urgent order and the album's
# photo mode: a round picture with its caption on a plate, as an entrance.
TOWN_BUTTONS = [
    ("btn_move_finish", GREEN, tick_symbol), ("btn_cancel", RED, lambda s_, x, y, sc: close_symbol(s_, x, y, sc * 1.2)),
    ("btn_move_box", WOOD, box_symbol), ("btn_move_mirror", BLUE, mirror_symbol),
    ("btn_emergency_order", PINK, alarm_symbol),
]


def town_buttons():
    out = [(name, round_button(tones, lambda s_, x, y, sym=sym: sym(s_, x, y, 0.78), (64, 56)))
           for name, tones, sym in TOWN_BUTTONS]
    out.append(("tv_screen", tv_picture()))
    out.append(("window_body", window_body(440, 700)))
    return out


def entrance_buttons():
    out = [(name, round_button(tones, lambda s_, x, y, sym=sym: sym(s_, x, y, 0.78), (64, 56)))
           for name, tones, sym in ENTRANCES + GEAR_MENU]
    out.append(("entrance_caption", caption_plate()))
    out.append(("btn_stage", wide_button(GREEN, play_symbol, 132, 44)))
    return out


# --- pictures named per language -------------------------------------------------

def word_banner(w, h, tones, words, size, picture=None):
    """A ribbon banner holding words (and a picture before them), the words
    as large as fit up to size."""
    svg = banner(w, h, tones, 0, lambda *a: None)
    vw, vh = svg.view
    left, right = 44, vw - 44
    if picture is not None:
        place_picture(svg, picture, 82, vh / 2 + 6, 62)
        left = 116
    size = k.fit_size(words, right - left, size)
    svg.text((left + right) / 2, vh / 2 + 6 + size * 0.36, size, words, "#FFFFFF", weight="bold", stroke=INK,
             stroke_width=size / 5)
    return svg


def word_button(tones, words, size, w=110, h=110):
    svg = round_button(tones, lambda *a: None, (w, h))
    vw, vh = svg.view
    size = k.fit_size(words, vw - 24, size)
    svg.text(vw / 2, vh / 2 + size * 0.36, size, words, "#FFFFFF", weight="bold", stroke=INK, stroke_width=size / 4)
    return svg


LANGUAGE_PICTURES = [  # (Japanese name, English name, builder of words)
    ("btn_difficult_jp", "btn_difficult_en", lambda t: word_button(k.tones("#8A5AE0"), t, 26),
     ("むずかしい", "Hard")),
    ("btn_normal_jp", "btn_normal_en", lambda t: word_button(GREEN, t, 26), ("ふつう", "Normal")),
    ("logo_retry_jp", "logo_retry_en", lambda t: word_banner(240, 50, BLUE, t, 30), ("もう一回", "Try again")),
    ("logo_next_jp", "logo_next_en", lambda t: word_banner(240, 50, GREEN, t, 30), ("次のステージへ", "Next stage")),
    ("logo_event_retry_jp", "logo_event_retry_en", lambda t: word_banner(240, 50, PINK, t, 26),
     ("イベントにもう一回", "Event again")),
    ("logo_event_result_jp", "logo_event_result_en", lambda t: word_banner(400, 120, GOLD, t, 40),
     ("イベントの結果", "Event results")),
    ("logo_new_record_jp", "logo_new_record_en", lambda t: word_banner(240, 60, RED, t, 32),
     ("新記録！", "New record!")),
    ("efect_11", "efect_en_11", lambda t: word_banner(420, 140, BLUE, t, 36, footprints()),
     ("手数がなくなった", "Out of moves")),
    ("efect_5", "efect_en_5", lambda t: word_banner(420, 140, GREY, t, 40, cloud_sad()), ("ゲームオーバー", "Game over")),
]


def language_pictures():
    out = []
    for jp_name, en_name, build, (jp, en) in LANGUAGE_PICTURES:
        out += [(jp_name, build(jp)), (en_name, build(en))]
    return out


def pictures():
    out = [
        ("heart", heart_icon()), ("heart_frame", heart_slot()), ("life_0", heart_icon(GREY, 36, 32)),
        ("heart_free", tag(30, 16, PINK, infinity)), ("free", tag(50, 24, GREEN, infinity)),
        ("sale", tag(36, 18, RED, percent)), ("new", tag(30, 16, GOLD, sparkles_row(1))),
        ("news_new", tag(40, 24, RED, sparkles_row(1))), ("news_read", tag(40, 24, GREY, check_in_tag)),
        ("diamond", gem()), ("coin", coin()),
        ("btn_plus", round_button(GREEN, plus_symbol)), ("plus", round_button(GREEN, plus_symbol)),
        ("btn_help", round_button(BLUE, question_symbol, (56, 56))),
        ("btn_cat_help", round_button(PINK, question_symbol, (56, 56))),
        ("btn_close", wide_button(RED, lambda s_, x, y: close_symbol(s_, x, y, 1.3), 140, 50)),
        ("btn_play", wide_button(GREEN, play_symbol, 110, 34)),
        ("btn_end", wide_button(RED, lambda s_, x, y: close_symbol(s_, x, y, 1.3), 160, 56)),
        ("btn_prev", arrow_button(180, (80, 60))), ("btn_next", arrow_button(0, (80, 60))),
        ("check", check_mark()), ("setting_check", check_mark(28, 28)), ("lock", padlock()),
        ("star_0", star_slot()), ("star_1", star_icon()), ("star_2", star_icon(GREY)),
        ("result_star_1", star_icon(GOLD, 64)), ("result_star_2", star_icon(GREY, 64)),
        ("ranking_star", star_icon(PINK, 30)), ("ham_level_star", star_icon(GREEN, 30)),
        ("finger", finger()), ("tutorial_finger", finger(48, 64, -10)), ("tutorial_ring", ring()),
        ("sword", hammer()), ("shuffle", shuffle_icon()), ("treasure", treasure()), ("trophy", trophy()),
        ("ad_icon", video_icon()), ("offer_wall", wide_button(GOLD, gift_symbol, 300, 80)),
        ("furniture_help", wide_button(WOOD, house_symbol, 300, 80)),
        ("to_map", wide_button(GREEN, map_symbol, 90, 70)), ("to_house", wide_button(PINK, house_symbol, 90, 70)),
        ("btn_scene_move", round_button(CREAM, lambda *a: None, (100, 80))),
        ("balloon", balloon(150, 44)), ("talk_balloon", balloon(500, 110, False)), ("talk_ok", ok_mark()),
        ("chara_user", player_face()), ("chara", hamster("happy", 50)), ("cat_icon", hamster("happy", 36)),
        ("cat_face", hamster("happy", 60)), ("cat_1", hamster("joy", 90)),
        ("hamster_1", hamster("happy")), ("hamster_2", hamster("joy")), ("hamster_3", hamster_walk(0)),
        ("hamster_4", hamster("sad")), ("hamster_5", hamster("sleep")), ("hamster_6", hamster("joy", 120, "#F4B878")),
        ("hamster_7", hamster_walk(1)), ("frame_6_9", hamster("sleep")),
        ("flower_box_1", flower_box(0)), ("flower_box_2", flower_box(1)), ("flower_box_3", flower_box(2)),
        ("bt_bgm", sound_button("bgm", True)), ("bt_bgm_off", sound_button("bgm", False)),
        ("bt_se", sound_button("se", True)), ("bt_se_off", sound_button("se", False)),
        ("clover", board.clover()),
        ("efect_6", banner(420, 140, RED, 3, centre_picture(hamster("joy", 100), 0.7))),
        ("efect_4", banner(420, 140, GOLD, 3, centre_picture(crossed_swords(), 0.66))),
        ("efect_12", banner(420, 140, BLUE, 0, centre_picture(hourglass(), 0.66))),
        ("level_up", banner(280, 70, GREEN, 2, arrow_symbol(-90))),
        ("logo_20_jp", banner(240, 50, BLUE, 0, centre_picture(shuffle_icon(), 0.3))),
        ("title_user_stage", banner(240, 40, PINK, 0, sparkles_row(3))),
        ("item_rainbow", item_icon("rainbow")), ("item_bomb", item_icon("bomb")),
        ("item_cross", item_icon("cross")), ("item_slow", item_icon("slow")),
        ("item_move_plus", item_icon("move_plus")),
    ]
    out += [(name, caption_button(tones, *size)) for name, tones, size in CAPTION_BUTTONS]
    out += [("combo_%d" % n, combo(n)) for n in range(1, 5)]
    out += stars_gauge_bits()
    out += feature_buttons()
    out += entrance_buttons()
    out += town_buttons()
    out += item_pictures()
    out.append(("btn_difficult", round_button(k.tones("#8A5AE0"), lambda s_, x, y: crown_symbol(s_, x, y, 0.75),
                                              (110, 110))))
    out += language_pictures()
    out += [("chara_%d_1" % n, pet(n)) for n in range(0, PET_KINDS + 1)]
    return out


def check_in_tag(svg, cx, cy):
    path(svg, "M%s %s L%s %s L%s %s" % tuple(k.fmt(v) for v in (cx - 20, cy, cx - 6, cy + 16, cx + 22, cy - 16)),
         "none", 9, "#FFFFFF")


def main():
    for name, svg in pictures():
        k.write(os.path.join("picture", name + ".svg"), svg)
    for atlas, name, svg in catalogue_pictures():
        k.write(os.path.join("atlas", atlas, name + ".svg"), svg)


if __name__ == "__main__":
    main()
