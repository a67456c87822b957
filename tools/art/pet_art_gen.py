#!/usr/bin/env python3
"""The pets' motion frames: a side view of each kind's hamster, facing left,
one picture per frame suffix of the motion table. Kind 1's frames are loose
pictures under picture/Sprite/Animal/chara_1/; every other kind's go under
bundle/chara_K/, which the build zips into the bundle "chara_K". Also the
empty sprite a missing picture shows.

    python3 tools/art/pet_art_gen.py
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit as k  # noqa: E402
from svgkit import Svg  # noqa: E402
from ui_art_gen import COATS, PET_KINDS, fur_tones, dark  # noqa: E402

INK = k.OUTLINE
W, H = 110, 90

# Frame suffix -> pose: (body dx, body dy, squash, eyes, mouth, feet, extra)
POSES = {
    1: (0, 0, 1.0, "open", "smile", "stand", None),
    2: (0, -1, 1.0, "open", "smile", "stepA", None),
    3: (0, 1, 1.0, "open", "smile", "stepB", None),
    4: (0, 0, 1.0, "joy", "open", "stand", "heart"),
    5: (0, 1, 0.97, "joy", "open", "stand", "heart2"),
    6: (-3, -3, 0.92, "open", "smile", "runA", "dash"),
    7: (-3, 0, 0.92, "open", "smile", "runB", "dash"),
    8: (0, 1, 1.0, "open", "eat", "stand", "seed"),
    9: (0, 2, 0.98, "joy", "chew", "stand", "seed2"),
    10: (0, 5, 0.9, "sleep", "none", "tuck", "z"),
    11: (0, 6, 0.88, "sleep", "none", "tuck", "zz"),
    12: (0, 5, 0.9, "sleep", "none", "tuck", "zzz"),
    13: (0, -3, 1.06, "sleep", "yawn", "stand", None),
    14: (0, 2, 1.0, "joy", "smile", "stand", "full"),
    15: (0, 4, 1.0, "open", "smile", "stepA", "down"),
    16: (0, -4, 1.0, "open", "smile", "stepB", "up"),
    17: (-2, 0, 0.95, "open", "smile", "runA", "spin"),
    18: (0, 1, 1.0, "dizzy", "open", "stand", "stars"),
    21: (0, 0, 1.02, "angry", "frown", "stand", "anger"),
    22: (0, 1, 1.0, "joy", "smile", "scratchA", None),
    23: (0, 0, 1.0, "joy", "smile", "scratchB", "note"),
    24: (0, -1, 1.0, "joy", "open", "stepA", "note"),
    25: (2, 3, 0.96, "joy", "drink", "stand", "drop"),
    26: (2, 4, 0.95, "sleep", "drink", "stand", "drop2"),
}
FRAMES = sorted(POSES)


def path(svg, d, fill, width=4, stroke=INK):
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"/>' % (d, fill, stroke, k.fmt(width)))


def feet(svg, style, cx, cy, colour):
    spots = {
        "stand": [(-22, 0), (14, 0)], "stepA": [(-26, -2), (18, 1)], "stepB": [(-18, 1), (10, -2)],
        "runA": [(-32, -4), (22, 2)], "runB": [(-14, 2), (6, -4)], "tuck": [],
        "scratchA": [(-22, 0), (22, -10)], "scratchB": [(-22, 0), (18, -16)],
    }[style]
    for dx, dy in spots:
        path(svg, k.ellipse(cx + dx, cy + dy, 8, 5), colour, 3.5)


def face(svg, eyes, mouth, hx, hy):
    ex, ey = hx - 4, hy - 3
    if eyes == "open":
        svg.add('<ellipse cx="%s" cy="%s" rx="4" ry="5" fill="%s"/>' % (k.fmt(ex), k.fmt(ey), INK))
        svg.add('<circle cx="%s" cy="%s" r="1.6" fill="#FFFFFF"/>' % (k.fmt(ex - 1.2), k.fmt(ey - 2)))
    elif eyes == "joy":
        path(svg, "M%s %s Q%s %s %s %s" % (k.fmt(ex - 5), k.fmt(ey + 1), k.fmt(ex), k.fmt(ey - 6),
                                            k.fmt(ex + 5), k.fmt(ey + 1)), "none", 3)
    elif eyes == "sleep":
        path(svg, "M%s %s Q%s %s %s %s" % (k.fmt(ex - 5), k.fmt(ey - 1), k.fmt(ex), k.fmt(ey + 4),
                                            k.fmt(ex + 5), k.fmt(ey - 1)), "none", 3)
    elif eyes == "dizzy":
        path(svg, "M%s %s L%s %s M%s %s L%s %s" % tuple(k.fmt(v) for v in (
            ex - 4, ey - 4, ex + 4, ey + 4, ex + 4, ey - 4, ex - 4, ey + 4)), "none", 3)
    elif eyes == "angry":
        svg.add('<ellipse cx="%s" cy="%s" rx="4" ry="4.5" fill="%s"/>' % (k.fmt(ex), k.fmt(ey + 1), INK))
        path(svg, "M%s %s L%s %s" % (k.fmt(ex - 6), k.fmt(ey - 7), k.fmt(ex + 5), k.fmt(ey - 3)), "none", 3)
    # cheek and nose at the front (left)
    svg.add('<ellipse cx="%s" cy="%s" rx="6" ry="4" fill="#FF8FA8" opacity="0.7"/>' % (k.fmt(hx + 6), k.fmt(hy + 6)))
    svg.add('<ellipse cx="%s" cy="%s" rx="3.2" ry="2.4" fill="#E8546A"/>' % (k.fmt(hx - 14), k.fmt(hy + 2)))
    mx, my = hx - 10, hy + 8
    if mouth == "smile":
        path(svg, "M%s %s Q%s %s %s %s" % (k.fmt(mx - 3), k.fmt(my), k.fmt(mx), k.fmt(my + 3), k.fmt(mx + 3),
                                            k.fmt(my)), "none", 2.5)
    elif mouth in ("open", "yawn", "eat"):
        r = 5 if mouth == "yawn" else 3.5
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#C0405A" stroke="%s" stroke-width="2.5"/>'
                % (k.fmt(mx), k.fmt(my + 1), k.fmt(r * 0.8), k.fmt(r), INK))
    elif mouth == "chew":
        path(svg, "M%s %s L%s %s" % (k.fmt(mx - 3), k.fmt(my + 1), k.fmt(mx + 3), k.fmt(my + 1)), "none", 2.5)
    elif mouth == "frown":
        path(svg, "M%s %s Q%s %s %s %s" % (k.fmt(mx - 3), k.fmt(my + 2), k.fmt(mx), k.fmt(my - 1), k.fmt(mx + 3),
                                            k.fmt(my + 2)), "none", 2.5)
    elif mouth == "drink":
        svg.add('<ellipse cx="%s" cy="%s" rx="3" ry="2" fill="#C0405A"/>' % (k.fmt(mx), k.fmt(my + 1)))


def extra(svg, what, hx, hy):
    if what is None:
        return
    if what in ("heart", "heart2"):
        dy = -4 if what == "heart2" else 0
        path(svg, k.heart(hx + 10, 10 + dy, 8), "#FF6F8E", 3)
    elif what in ("seed", "seed2"):
        path(svg, k.ellipse(hx - 24, hy + 14 - (2 if what == "seed2" else 0), 6, 4), "#F2C46A", 3)
    elif what.startswith("z"):
        for i in range(len(what)):
            svg.text(86 + i * 7, 22 - i * 8, 11 - i, "z", fill=INK, weight="bold")
    elif what == "dash":
        for i, y in enumerate((44, 56, 68)):
            path(svg, "M%d %d H%d" % (92 + i * 2, y, 104), "none", 3)
    elif what == "full":
        path(svg, k.circle(78, 20, 6), "#FFE066", 3)
    elif what in ("up", "down"):
        d = -1 if what == "up" else 1
        path(svg, "M96 %d L104 %d L100 %d Z" % (44 - 6 * d, 44 - 6 * d, 44 + 6 * d), "#FFFFFF", 3)
    elif what == "spin":
        path(svg, "M90 30 A14 14 0 1 1 90 58", "none", 3)
    elif what == "stars":
        path(svg, k.star(hx + 6, 12, 6, 3), "#FFE066", 2.5)
        path(svg, k.star(hx + 22, 18, 5, 2.5), "#FFE066", 2.5)
    elif what == "anger":
        path(svg, "M84 14 L92 22 M92 14 L84 22", "none", 3.5, "#E8546A")
    elif what == "note":
        path(svg, "M90 26 V12 L98 10 V24", "none", 3)
        path(svg, k.circle(87, 26, 3), INK, 2)
    elif what in ("drop", "drop2"):
        path(svg, k.drop(hx - 26, hy + 20 + (3 if what == "drop2" else 0), 5), "#7EC8F5", 2.5)


def frame(kind, n):
    fur, belly, pattern = COATS[kind - 1]
    dx, dy, squash, eyes, mouth, style, more = POSES[n]
    svg = Svg(W, H, view=(W, H))
    cx, cy = 58 + dx, 54 + dy
    rx, ry = 36 / squash ** 0.5, 28 * squash
    floor = cy + ry - 2
    feet(svg, style, cx, floor, k.mix(fur, "#000000", 0.15))
    # tail stub at the back (right)
    path(svg, k.circle(cx + rx - 2, cy + 4, 5), fur, 3.5)
    body = k.ellipse(cx, cy, rx, ry)
    svg.shaded(body, fur_tones(fur), width=4.5)
    cid = svg.uid("b")
    svg.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, body))
    mark = k.mix(fur, "#000000", 0.45)
    marks = {
        "stripe": '<path d="M%s %s H%s" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
                  % (k.fmt(cx - 10), k.fmt(cy - ry + 6), k.fmt(cx + 24), mark),
        "patch": '<path d="%s" fill="%s"/>' % (k.blob(cx + 16, cy - 6, 13, 11, 3, 0.15), mark),
        "panda": '<ellipse cx="%s" cy="%s" rx="14" ry="12" fill="#3A3030"/>' % (k.fmt(cx + 18), k.fmt(cy - 4)),
        "spots": "".join('<circle cx="%s" cy="%s" r="%d" fill="%s"/>' % (k.fmt(cx + x), k.fmt(cy + y), r, mark)
                         for x, y, r in ((14, -14, 5), (26, 2, 4), (4, -20, 3), (20, 14, 4))),
        "band": '<rect x="%s" y="0" width="14" height="%d" fill="#FFFFFF"/>' % (k.fmt(cx + 6), H),
        "long": '<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="3"/>'
                % (k.fmt(cx + 8), k.fmt(cy + 4), k.fmt(cx + 20), k.fmt(cy + 16), k.fmt(cx + 30), k.fmt(cy + 6),
                   k.mix(fur, "#000000", 0.25)),
    }
    if pattern in marks:
        svg.add('<g clip-path="url(#%s)">%s</g>' % (cid, marks[pattern]))
        svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="4.5"/>' % (body, INK))
    svg.add('<path d="%s" fill="%s"/>' % (k.ellipse(cx - 8, cy + ry * 0.45, rx * 0.55, ry * 0.4), belly))
    # head at the front (left), ear on top
    hx, hy = cx - rx * 0.55, cy - ry * 0.35
    ear = "#3A3030" if pattern == "panda" else fur
    svg.shaded(k.circle(hx + 8, hy - 16, 8), fur_tones(ear), width=4, shine=False)
    svg.add('<circle cx="%s" cy="%s" r="4" fill="#FFB0C0"/>' % (k.fmt(hx + 8), k.fmt(hy - 15)))
    if dark(fur):
        svg.add('<ellipse cx="%s" cy="%s" rx="6" ry="7" fill="#FFFFFF" opacity="0.85"/>' % (k.fmt(hx - 4), k.fmt(hy - 3)))
    face(svg, eyes, mouth, hx, hy)
    extra(svg, more, hx, hy)
    return svg


def empty():
    svg = Svg(2, 2, view=(2, 2))
    return svg


def main():
    k.write("picture/Sprite/Utility/empty.svg", empty())
    for kind in range(1, PET_KINDS + 1):
        for n in FRAMES:
            name = "chara_%d_%d" % (kind, n)
            rel = ("picture/Sprite/Animal/chara_1/%s.svg" % name if kind == 1
                   else "bundle/chara_%d/%s.svg" % (kind, name))
            k.write(rel, frame(kind, n))


if __name__ == "__main__":
    main()
