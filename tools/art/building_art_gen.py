#!/usr/bin/env python3
"""The town's buildings: one picture per master building (read from the
master list), sized by its footprint (size1 x size2 tiles of 79 x 40) and
drawn by its category: kitchens (a stove with a pot), tables, obstacles
(rocks, bushes, stumps) and decorations (trees, flowers, lamps, benches,
fountains, statues); the footprint tile, the four looks of a growing seed,
the ready flags, and each dish (on the flags and by its own name for the
windows). The goods' pictures of the shops and reward lists are the same
drawings framed as square icons: every building as building_N in the shop
atlas, every food (N its number among the foods) as type_food_N in the
background atlas.

    python3 tools/art/building_art_gen.py
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit as k  # noqa: E402
from svgkit import Svg  # noqa: E402

INK = k.OUTLINE
PALETTE = ["#E86A4A", "#FFC83A", "#74C463", "#7EC8F5", "#FF8FB0", "#B58CE8", "#F29B4B", "#5CC8B0"]


def items():
    """(id, category) of every master item."""
    path = os.path.join(k.ROOT, "assets", "master", "master.sql")
    text = open(path, encoding="utf-8").read()
    block = text[text.index("INSERT INTO mst_item "):]
    block = block[:block.index(";")]
    return [(int(a), int(b)) for a, b in re.findall(r"\((\d+), (\d+), '", block)]


def masters():
    """(id, category, size1, size2) of every master building."""
    path = os.path.join(k.ROOT, "assets", "master", "master.sql")
    text = open(path, encoding="utf-8").read()
    block = text[text.index("INSERT INTO mst_building"):]
    block = block[:block.index(";")]
    out = []
    for m in re.finditer(r"\((\d+), (\d+), '[^']*', [-\d]+, [-\d]+, [-\d]+, (\d+), (\d+),", block):
        out.append(tuple(int(v) for v in m.groups()))
    return out


def size_of(s1, s2):
    """Picture size: as wide as the footprint, half as high again as wide."""
    w = 79 * (s1 + s2) // 2 + 8
    return w, int(w * 0.9)


def footprint(svg, w, h, s1, s2, fill):
    fw, fh = 79 * (s1 + s2) / 2, 40 * (s1 + s2) / 2
    cx, cy = w / 2, h - fh / 2 - 2
    d = "M%s %s L%s %s L%s %s L%s %s Z" % tuple(k.fmt(v) for v in (
        cx - fw / 2, cy, cx, cy - fh / 2, cx + fw / 2, cy, cx, cy + fh / 2))
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round" opacity="0.8"/>'
            % (d, fill, INK))
    return cx, cy, fw, fh


def kitchen(bid, s1, s2):
    w, h = size_of(s1, s2)
    svg = Svg(w, h, view=(w, h))
    base = PALETTE[bid % len(PALETTE)]
    cx, cy, fw, fh = footprint(svg, w, h, s1, s2, "#D8C8A8")
    bw, bh = fw * 0.62, h * 0.42
    svg.shaded(k.rounded_rect(cx - bw / 2, cy - bh, bw, bh, 8), k.tones(base), width=4)
    svg.add('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="#4A4A58" stroke="%s" stroke-width="3"/>'
            % (k.fmt(cx - bw * 0.3), k.fmt(cy - bh * 0.62), k.fmt(bw * 0.6), k.fmt(bh * 0.4), INK))
    pw = bw * 0.5
    svg.shaded(k.rounded_rect(cx - pw / 2, cy - bh - pw * 0.55, pw, pw * 0.6, 6),
               ("#F4F4F4", "#C8CCD4", "#8E96A4"), width=4, shine=False)
    svg.add('<path d="M%s %s q6 -10 0 -18 M%s %s q6 -10 0 -18" fill="none" stroke="#FFFFFF" '
            'stroke-width="3" stroke-linecap="round" opacity="0.8"/>'
            % (k.fmt(cx - 6), k.fmt(cy - bh - pw * 0.6), k.fmt(cx + 6), k.fmt(cy - bh - pw * 0.6)))
    return svg


def table(bid, s1, s2):
    w, h = size_of(s1, s2)
    svg = Svg(w, h, view=(w, h))
    base = PALETTE[(bid * 3) % len(PALETTE)]
    cx, cy, fw, fh = footprint(svg, w, h, s1, s2, "#D8C8A8")
    top = cy - h * 0.32
    for dx in (-fw * 0.22, fw * 0.22):
        svg.add('<rect x="%s" y="%s" width="6" height="%s" rx="2" fill="%s" stroke="%s" stroke-width="2"/>'
                % (k.fmt(cx + dx - 3), k.fmt(top), k.fmt(cy - top), k.WOOD, INK))
    svg.shaded(k.ellipse(cx, top, fw * 0.36, fh * 0.32), k.tones(base), width=4)
    svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FFFFFF" stroke="%s" stroke-width="2"/>'
            % (k.fmt(cx), k.fmt(top - 2), k.fmt(fw * 0.12), k.fmt(fh * 0.1), INK))
    return svg


def obstacle(bid, s1, s2):
    w, h = size_of(s1, s2)
    svg = Svg(w, h, view=(w, h))
    cx, cy, fw, fh = w / 2, h - 20, 79 * (s1 + s2) / 2, 40 * (s1 + s2) / 2
    kind = bid % 3
    if kind == 0:  # rock
        svg.shaded(k.blob(cx, cy - h * 0.25, fw * 0.36, h * 0.28, 6, 0.12, bid), ("#E4E4E4", "#A8A8A8", "#707070"),
                   width=4)
    elif kind == 1:  # bush
        for dx, dy, r in ((-0.18, 0.2, 0.22), (0.18, 0.22, 0.2), (0, 0.36, 0.26)):
            svg.shaded(k.circle(cx + fw * dx, cy - h * dy, fw * r), k.tones("#4FA247"), width=4, shine=False)
    else:  # stump
        sw = fw * 0.4
        svg.shaded(k.rounded_rect(cx - sw / 2, cy - h * 0.45, sw, h * 0.45, 6), k.tones(k.WOOD), width=4)
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#E8C890" stroke="%s" stroke-width="3"/>'
                % (k.fmt(cx), k.fmt(cy - h * 0.45), k.fmt(sw / 2), k.fmt(sw / 5), INK))
    return svg


def decoration(bid, s1, s2):
    w, h = size_of(s1, s2)
    svg = Svg(w, h, view=(w, h))
    base = PALETTE[(bid * 5) % len(PALETTE)]
    cx, cy, fw, fh = footprint(svg, w, h, s1, s2, "#C8E0A0")
    kind = bid % 6
    if kind == 0:  # tree
        svg.add('<rect x="%s" y="%s" width="10" height="%s" rx="3" fill="%s" stroke="%s" stroke-width="3"/>'
                % (k.fmt(cx - 5), k.fmt(cy - h * 0.4), k.fmt(h * 0.4), k.WOOD, INK))
        svg.shaded(k.circle(cx, cy - h * 0.48, fw * 0.22), k.tones("#5DB84E"), width=4)
        svg.add(k.circle(cx + 6, cy - h * 0.5, 4).join(('<path d="', '" fill="%s"/>' % base)))
    elif kind == 1:  # flower pot
        svg.shaded(k.rounded_rect(cx - fw * 0.16, cy - h * 0.28, fw * 0.32, h * 0.28, 5), k.tones("#D8804A"),
                   width=4, shine=False)
        for dx in (-0.12, 0, 0.12):
            svg.shaded(k.star(cx + fw * dx, cy - h * 0.42, fw * 0.09, fw * 0.05), k.tones(base), width=3,
                       shine=False)
    elif kind == 2:  # lamp
        svg.add('<rect x="%s" y="%s" width="6" height="%s" fill="#5A5A66" stroke="%s" stroke-width="2"/>'
                % (k.fmt(cx - 3), k.fmt(cy - h * 0.7), k.fmt(h * 0.7), INK))
        svg.shaded(k.circle(cx, cy - h * 0.74, fw * 0.12), ("#FFFBE0", "#FFE27A", "#E8B030"), width=3)
    elif kind == 3:  # bench
        svg.shaded(k.rounded_rect(cx - fw * 0.3, cy - h * 0.3, fw * 0.6, h * 0.1, 4), k.tones(base), width=3,
                   shine=False)
        svg.shaded(k.rounded_rect(cx - fw * 0.3, cy - h * 0.46, fw * 0.6, h * 0.1, 4), k.tones(base), width=3,
                   shine=False)
    elif kind == 4:  # fountain
        svg.shaded(k.ellipse(cx, cy - h * 0.12, fw * 0.32, fh * 0.3), ("#E8F6FF", "#9ED4F4", "#5A9CCC"), width=4)
        svg.shaded(k.drop(cx, cy - h * 0.42, fw * 0.1), ("#E8F6FF", "#9ED4F4", "#5A9CCC"), width=3, shine=False)
    else:  # statue
        svg.shaded(k.rounded_rect(cx - fw * 0.14, cy - h * 0.2, fw * 0.28, h * 0.2, 4), k.tones("#B8B8C0"),
                   width=3, shine=False)
        svg.shaded(k.heart(cx, cy - h * 0.45, fw * 0.16), k.tones(base), width=4)
    return svg


def tile():
    svg = Svg(79, 40, view=(79, 40))
    svg.add('<path d="M1 20 L39.5 1 L78 20 L39.5 39 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="1"/>')
    return svg


def seed(phase):
    svg = Svg(70, 70, view=(70, 70))
    svg.shaded(k.ellipse(35, 58, 26, 9), k.tones("#A8744C"), width=3, shine=False)
    if phase == 0:
        svg.shaded(k.ellipse(35, 50, 8, 6), k.tones("#C89A5A"), width=3, shine=False)
    else:
        hgt = 10 + 12 * phase
        svg.add('<path d="M35 56 V%d" stroke="#4FA247" stroke-width="4" stroke-linecap="round"/>' % (56 - hgt))
        for i in range(phase):
            y = 52 - i * 10
            svg.shaded(k.ellipse(27, y, 8, 4), k.tones("#74C463"), width=2, shine=False)
            svg.shaded(k.ellipse(43, y - 4, 8, 4), k.tones("#74C463"), width=2, shine=False)
        if phase == 3:
            svg.shaded(k.star(35, 56 - hgt, 9, 5), k.tones("#FF8FB0"), width=3, shine=False)
    return svg


def flag(colour):
    svg = Svg(40, 50, view=(40, 50))
    svg.add('<rect x="8" y="4" width="4" height="44" rx="2" fill="%s" stroke="%s" stroke-width="2"/>' % (k.WOOD, INK))
    svg.shaded("M12 6 L36 14 L12 24 Z", k.tones(colour), width=3, shine=False)
    return svg


def dish(food, fill):
    """A dish on its plate; fill 0 full .. 3 empty."""
    svg = Svg(48, 40, view=(48, 40))
    svg.shaded(k.ellipse(24, 28, 21, 9), ("#FFFFFF", "#F0F0F0", "#C8C8D0"), width=3, shine=False)
    if fill < 3:
        r = 12 - 3.5 * fill
        colour = PALETTE[(food * 7) % len(PALETTE)]
        svg.shaded(k.blob(24, 24 - r / 3, r, r * 0.7, 5, 0.12, food), k.tones(colour), width=3, shine=False)
    return svg


def icon(drawing, side):
    """A drawing centred in a square icon of side x side pixels."""
    w, h = drawing.view
    s = max(w, h)
    out = Svg(side, side, view=(s, s))
    out.defs = list(drawing.defs)
    out.add('<g transform="translate(%s %s)">' % (k.fmt((s - w) / 2), k.fmt((s - h) / 2)))
    out.body.extend(drawing.body)
    out.add("</g>")
    return out


def meter(front):
    if front:
        svg = Svg(56, 8, view=(56, 8))
        svg.add('<rect x="0" y="0" width="56" height="8" rx="4" fill="#74C463"/>')
    else:
        svg = Svg(64, 16, view=(64, 16))
        svg.add('<rect x="2" y="2" width="60" height="12" rx="6" fill="#FFF1DC" stroke="%s" stroke-width="3"/>' % INK)
    return svg


def main():
    draw = {1: kitchen, 2: table, 3: obstacle, 4: decoration}
    for bid, cat, s1, s2 in masters():
        building = draw[cat](bid, s1, s2)
        k.write("picture/Sprite/Building/building_%d.svg" % bid, building)
        k.write("atlas/shop/building_%d.svg" % bid, icon(building, 64))
    k.write("picture/Sprite/Building/tile.svg", tile())
    for phase in range(4):
        k.write("picture/Sprite/Animation/seed_%d.svg" % phase, seed(phase))
    k.write("picture/Sprite/Flag/flag_completion.svg", flag("#FFC83A"))
    for bid, cat, s1, s2 in masters():
        if cat == 4:
            k.write("picture/Sprite/Flag/flag_item_%d.svg" % bid, flag(PALETTE[(bid * 5) % len(PALETTE)]))
    foods = [iid for iid, cat in items() if cat == 2]
    for number, iid in enumerate(foods, start=1):
        k.write("atlas/background/type_food_%d.svg" % number, icon(dish(iid, 0), 48))
    for iid in foods:
        # The dish by its own name for the windows, and on the kitchens' flags.
        k.write("picture/item_%d.svg" % iid, dish(iid, 0))
        k.write("picture/Sprite/Flag/item_%d.svg" % iid, dish(iid, 0))
        for fill in (1, 2, 3):
            k.write("picture/Sprite/Flag/item_%d_%d.svg" % (iid, fill), dish(iid, fill))
    k.write("picture/Sprite/Building/meter_back.svg", meter(False))
    k.write("picture/Sprite/Building/meter_front.svg", meter(True))


if __name__ == "__main__":
    main()
