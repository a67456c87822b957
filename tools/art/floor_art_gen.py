#!/usr/bin/env python3
"""The house floors: the floor diamond (drawn light, tinted by the game:
green when released, darker when locked), the billboard of a floor that can
be bought next, the arrow of a released floor and the smoke of a new floor.

    python3 tools/art/floor_art_gen.py
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit as k  # noqa: E402
from svgkit import Svg  # noqa: E402

INK = k.OUTLINE


def floor():
    w, h = 948, 480
    svg = Svg(w, h, view=(w, h))
    d = "M6 240 L474 6 L942 240 L474 474 Z"
    fill = svg.linear([(0, "#FFFFFF"), (1, "#E4E4E4")])
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % (d, fill, INK))
    # the building lattice, faint: 79 x 40 diamonds
    lines = []
    for i in range(1, 12):
        t = i / 12
        ax, ay = 6 + 468 * t, 240 - 234 * t
        bx, by = 474 + 468 * t, 474 - 234 * t
        lines.append("M%s %s L%s %s" % (k.fmt(ax), k.fmt(ay), k.fmt(bx), k.fmt(by)))
        cx, cy = 6 + 468 * t, 240 + 234 * t
        dx, dy = 474 + 468 * t, 6 + 234 * t
        lines.append("M%s %s L%s %s" % (k.fmt(cx), k.fmt(cy), k.fmt(dx), k.fmt(dy)))
    svg.add('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.55"/>' % " ".join(lines))
    for x, y in ((300, 180), (620, 300), (470, 380), (700, 200), (250, 280)):
        svg.add('<path d="M%d %d q4 -12 8 0 q4 -10 8 0" fill="none" stroke="#6E8E30" stroke-width="3" '
                'stroke-linecap="round" opacity="0.6"/>' % (x, y))
    return svg


def billboard():
    svg = Svg(120, 110, view=(120, 110))
    svg.add('<rect x="54" y="52" width="12" height="52" rx="4" fill="#B07840" stroke="%s" stroke-width="4"/>' % INK)
    svg.shaded(k.rounded_rect(8, 8, 104, 56, 14), ("#FFF6D8", "#FFE08A", "#E0A840"), width=5)
    svg.shaded(k.circle(36, 36, 15), ("#FFF0A0", "#FFC83A", "#D88A14"), width=4, shine=False)
    svg.add('<path d="M36 28 V44 M29 36 H43" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % INK)
    svg.add('<path d="M62 36 H98 M86 26 L98 36 L86 46" fill="none" stroke="%s" stroke-width="6" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % INK)
    return svg


def arrow():
    svg = Svg(70, 80, view=(70, 80))
    svg.shaded("M20 6 H50 V40 H66 L35 76 L4 40 H20 Z", ("#FFF0A0", "#FFC83A", "#D88A14"), width=5)
    return svg


def smoke():
    svg = Svg(200, 140, view=(200, 140))
    for cx, cy, r in ((60, 90, 36), (110, 70, 44), (150, 95, 34), (95, 105, 30)):
        svg.shaded(k.circle(cx, cy, r), ("#FFFFFF", "#F2F2F2", "#C8C8C8"), width=4, shine=False)
    return svg


def main():
    for name, svg in (("floor", floor()), ("floor_billboard", billboard()), ("floor_arrow", arrow()),
                      ("floor_smoke", smoke())):
        k.write("picture/Sprite/Town/%s.svg" % name, svg)


if __name__ == "__main__":
    main()
