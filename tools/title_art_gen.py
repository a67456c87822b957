#!/usr/bin/env python3
"""Writes the title scene's art as SVG sources: the background
(assets/art/picture/Sprite/Title/title_bg.svg, 450 x 800, the frame's size)
and the logo (title_logo.svg, 400 x 200, on transparency). The build turns
them into Sprite/Title/title_bg and title_logo.

Standard library only; deterministic:

    python3 tools/title_art_gen.py
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
from seeded import Seeded  # noqa: E402
import svgkit as k  # noqa: E402
from svgkit import Svg  # noqa: E402

W, H = 450, 800
CLOUDS = [  # circles (x, y, r) of three clouds
    [(70, 120, 34), (110, 105, 42), (150, 125, 30), (100, 135, 30)],
    [(330, 250, 26), (362, 236, 34), (396, 252, 24)],
    [(40, 380, 20), (66, 370, 26), (92, 384, 18)],
]


def far_hill(x):
    return 540 + 26 * math.sin(x / 70 + 0.6) + 14 * math.sin(x / 31 + 2.0)


def near_hill(x):
    return 610 + 34 * math.sin(x / 95 + 2.4) + 10 * math.sin(x / 23)


def hill(svg, f, fill):
    pts = " L".join("%s %s" % (x, k.fmt(f(x))) for x in range(0, W + 1, 5))
    svg.add('<path d="M0 %d L%s L%d %d Z" fill="%s"/>' % (H, pts, W, H, fill))


def background():
    svg = Svg(W, H, (W, H))
    svg.add('<rect width="450" height="800" fill="%s"/>' % svg.linear(
        [(0, k.SKY_TOP), (0.5, "#B4DEF8"), (0.7, k.SKY_LOW), (1, k.SKY_LOW)]))
    svg.add('<circle cx="380" cy="90" r="170" fill="%s"/>' % svg.radial(
        [(0, "#FFF6C8", 0.8), (1, "#FFF6C8", 0)], 0.5, 0.5, 0.5))
    svg.add('<circle cx="380" cy="90" r="38" fill="#FFF2A6"/>')
    for cloud in CLOUDS:
        fill = svg.linear([(0, "#FFFFFF"), (1, "#DCEBF7")], 0, 0, 0, 1)
        svg.add('<g fill="%s">%s</g>' % (fill, "".join(
            '<circle cx="%d" cy="%d" r="%d"/>' % c for c in cloud)))
    hill(svg, far_hill, k.HILL)
    # The little house on the far hill.
    svg.add('<rect x="278" y="502" width="44" height="32" fill="#FFF3E0"/>')
    svg.add('<path d="M270 503 L300 478 L330 503Z" fill="%s"/>' % k.ROOF)
    svg.add('<rect x="300" y="514" width="12" height="20" fill="%s"/>' % k.WOOD)
    grad = svg.linear([(0, k.GRASS), (1, k.GRASS_LOW)])
    hill(svg, near_hill, grad)
    rnd = Seeded(7)
    colours = ["#FFFFFF", "#FFE066", "#FF9EC4"]
    for n in range(26):
        x = rnd.unit() * W
        y = near_hill(x) + 20 + rnd.unit() * (H - near_hill(x) - 30)
        r = 3.2 + rnd.unit() * 1.6
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/><circle cx="%s" cy="%s" r="%s" fill="#F5A623"/>'
                % (k.fmt(x), k.fmt(y), k.fmt(r), colours[n % 3], k.fmt(x), k.fmt(y), k.fmt(r * 0.35)))
    return svg


# Letters of "pelorin" in x-height units, baseline at y 0, y upwards: strokes
# ("seg" x0 y0 x1 y1) and arcs ("arc" cx cy r from to, degrees
# anticlockwise), and the advance to the next letter.
GLYPHS = {
    "p": ([("seg", 0, 1, 0, -0.62), ("arc", 0.44, 0.5, 0.44, 0, 360)], 0.88),
    "e": ([("seg", 0.04, 0.5, 0.92, 0.5), ("arc", 0.48, 0.5, 0.46, 0, 320)], 0.96),
    "l": ([("seg", 0, 1.62, 0, 0)], 0.0),
    "o": ([("arc", 0.5, 0.5, 0.48, 0, 360)], 1.0),
    "r": ([("seg", 0, 1, 0, 0), ("arc", 0.46, 0.52, 0.46, 70, 180)], 0.66),
    "i": ([("seg", 0, 1, 0, 0), ("seg", 0, 1.48, 0, 1.48)], 0.0),
    "n": ([("seg", 0, 1, 0, 0), ("arc", 0.45, 0.52, 0.45, 0, 180), ("seg", 0.9, 0.52, 0.9, 0)], 0.9),
}
LW, LH = 400, 200
X_HEIGHT = 46
STROKE = 0.26


def logo_path():
    """The letters as one path of centre lines (y downwards), and the middle of
    the "o"."""
    gap = STROKE + 0.3
    width = sum(adv for _, adv in GLYPHS.values()) + gap * 6 + STROKE
    x = (LW / X_HEIGHT - width) / 2 + STROKE / 2
    base = 122 / X_HEIGHT
    parts, face = [], None
    px = lambda u: k.fmt(u * X_HEIGHT)  # noqa: E731
    for ch in "pelorin":
        shapes, adv = GLYPHS[ch]
        for s in shapes:
            if s[0] == "seg":
                _, x0, y0, x1, y1 = s
                parts.append("M%s %sL%s %s" % (px(x + x0), px(base - y0), px(x + x1 + 1e-3), px(base - y1)))
            else:
                _, cx, cy, r, a0, a1 = s
                if a1 - a0 >= 360:
                    parts.append(k.circle((x + cx) * X_HEIGHT, (base - cy) * X_HEIGHT, r * X_HEIGHT))
                    continue
                p0 = (x + cx + r * math.cos(math.radians(a0)), base - cy - r * math.sin(math.radians(a0)))
                p1 = (x + cx + r * math.cos(math.radians(a1)), base - cy - r * math.sin(math.radians(a1)))
                parts.append("M%s %sA%s %s 0 %d 0 %s %s" % (px(p0[0]), px(p0[1]), px(r), px(r),
                                                           1 if a1 - a0 > 180 else 0, px(p1[0]), px(p1[1])))
        if ch == "o":
            face = ((x + 0.5) * X_HEIGHT, (base - 0.5) * X_HEIGHT)
        x += adv + gap
    return "".join(parts), face


def logo():
    svg = Svg(LW, LH, (LW, LH))
    d, (fx, fy) = logo_path()
    s = X_HEIGHT / 64
    line = STROKE * X_HEIGHT
    ears = [(fx - 24 * s, fy - 30 * s), (fx + 24 * s, fy - 30 * s)]
    ear_r = 12 * s

    def letters(width, colour, dx=0.0, dy=0.0, extra=""):
        g = '<g transform="translate(%s %s)"%s>' % (k.fmt(dx), k.fmt(dy), extra)
        g += '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
            d, colour, k.fmt(width))
        g += "".join('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (
            k.fmt(x), k.fmt(y), k.fmt(ear_r + (width - line) / 2), colour) for x, y in ears)
        return g + "</g>"

    svg.add(letters(line + 18 * s * 2, "#3A2A20", 3 * s, 7 * s, ' opacity="0.35"'))
    svg.add(letters(line + 18 * s, "#FFFFFF"))
    svg.add(letters(line + 10 * s, k.OUTLINE))
    fill = svg.linear([(0, k.GOLD_TOP), (0.35, k.GOLD_TOP), (0.7, k.GOLD_LOW), (1, k.GOLD_LOW)], 0, 0, 0, 1)
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            % (d, fill, k.fmt(line)))
    for x, y in ears:
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (k.fmt(x), k.fmt(y), k.fmt(ear_r), k.PINK))
    # The hamster's face inside the "o".
    svg.add('<circle cx="%s" cy="%s" r="12.4" fill="%s"/>' % (k.fmt(fx), k.fmt(fy), k.CREAM))
    for ex in (-5.5, 5.5):
        svg.add('<circle cx="%s" cy="%s" r="2.2" fill="%s"/>' % (k.fmt(fx + ex), k.fmt(fy - 1.5), k.OUTLINE))
        svg.add('<circle cx="%s" cy="%s" r="2.4" fill="#FF9EB0" opacity="0.7"/>'
                % (k.fmt(fx + ex * 1.65), k.fmt(fy + 4)))
    svg.add('<circle cx="%s" cy="%s" r="1.6" fill="#E8546A"/>' % (k.fmt(fx), k.fmt(fy + 3)))
    return svg


def main():
    k.write(os.path.join("picture", "Sprite", "Title", "title_bg.svg"), background())
    k.write(os.path.join("picture", "Sprite", "Title", "title_logo.svg"), logo())


if __name__ == "__main__":
    main()
