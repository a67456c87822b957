#!/usr/bin/env python3
"""Writes the stage map's pictures as SVG sources under assets/art/: the
background pages of each map (atlases map_atlas_1 and map_atlas_2 for the
Normal world's sixteen pages, map_d_atlas for the Hard world, map_old_atlas
for the old stages), the stage frames of the normal atlas, the pets of the
background atlas, and the loose ground, cloud, sky pieces and map buttons
and the stage unlock's padlocked badge.

Each page fills the 450 x 800 frame and its path leaves at the top where the next page's
path comes in at the bottom.

    python3 tools/art/map_art_gen.py
"""

import math
import os
import re
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit as k  # noqa: E402
from svgkit import Svg  # noqa: E402
import ui_art_gen as ui  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from seeded import Seeded  # noqa: E402

INK = k.OUTLINE
W, H = 450, 800

# Page themes: ground top and low, path, tree tones, flower colours.
THEMES = {
    "meadow": ("#9ADC7E", "#5FB252", "#F4E2B8", ("#A8E890", "#4FB848", "#2A7A30"),
               ["#FFFFFF", "#FFE066", "#FF9EC4"]),
    "hard": ("#8A7AB0", "#4E4478", "#C8B8E0", ("#7A6AA8", "#4A3E7A", "#2A2248"),
             ["#D8C8FF", "#FF9EC4", "#9AD8FF"]),
    "autumn": ("#E8C27A", "#C08A3E", "#F8ECD0", ("#FFB070", "#E87A3A", "#A84A1A"),
               ["#FFFFFF", "#FFE066", "#F0504A"]),
}


def path_x(y, page):
    """The path's middle at height y of a page; 225 at the top and bottom."""
    t = y / H
    return 225 + 120 * math.sin(2 * math.pi * t) * (1 if page % 2 else -1)


# The Hard atlas holds eleven pages: at this scale five by three fit in the
# largest atlas.
HARD_SCALE = 0.8


def page(page_no, theme, scale=1.0):
    """One page, drawn in the frame's 450 x 800 and written at scale of it (the
    Hard world's pages share one atlas, so theirs are smaller)."""
    top, low, trail, trees, blooms = THEMES[theme]
    svg = Svg(W * scale, H * scale, (W, H))
    svg.add('<rect width="450" height="800" fill="%s"/>' % svg.linear([(0, top), (1, low)]))
    rnd = Seeded(100 + page_no * 7 + len(theme))
    # Soft hills in the back.
    for i in range(3):
        y = 120 + i * 260 + rnd.unit() * 60
        svg.add('<path d="%s" fill="%s" opacity="0.35"/>' % (
            k.ellipse(60 + rnd.unit() * 330, y, 150 + rnd.unit() * 60, 60), k.mix(top, "#FFFFFF", 0.3)))
    # The winding path.
    pts = [(path_x(y, page_no), y) for y in range(-20, 841, 40)]
    d = "M" + " L".join("%s %s" % (k.fmt(x), k.fmt(y)) for x, y in pts)
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="70" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, k.mix(trail, "#000000", 0.25)))
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="58" stroke-linecap="round" stroke-linejoin="round"/>'
            % (d, trail))
    svg.add('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-dasharray="4 22" '
            'stroke-linecap="round" opacity="0.6"/>' % d)
    # One landmark a page, on the side the path leaves free at mid-height.
    mark_x = 80 if page_no % 2 else 370
    # Trees and bushes away from the path.
    placed = 0
    while placed < 9:
        x, y = 20 + rnd.unit() * 410, 30 + rnd.unit() * 760
        if abs(x - path_x(y, page_no)) < 90 or math.hypot(x - mark_x, y - 420) < 80:
            continue
        placed += 1
        r = 22 + rnd.unit() * 14
        svg.add('<rect x="%s" y="%s" width="%s" height="%s" rx="4" fill="#8A5A3C" stroke="%s" stroke-width="3"/>'
                % (k.fmt(x - 5), k.fmt(y), k.fmt(10), k.fmt(r * 0.9), INK))
        fill = svg.linear([(0, trees[0]), (0.5, trees[1]), (1, trees[2])])
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="4"/>' % (k.blob(x, y - r * 0.4, r, r * 0.9, 5, 0.08),
                                                                      fill, INK))
    landmark(svg, page_no % 4, mark_x, 420, theme)
    # Flowers.
    for i in range(26):
        x, y = rnd.unit() * W, rnd.unit() * H
        if abs(x - path_x(y, page_no)) < 40:
            continue
        c = blooms[i % 3]
        svg.add('<circle cx="%s" cy="%s" r="4" fill="%s"/><circle cx="%s" cy="%s" r="1.6" fill="#F5A623"/>'
                % (k.fmt(x), k.fmt(y), c, k.fmt(x), k.fmt(y)))
    return svg


def landmark(svg, kind, x, y, theme):
    """A pond, a little house, a fence or a flower bed."""
    if kind == 0:
        svg.add('<path d="%s" fill="#7EC8F5" stroke="%s" stroke-width="4"/>' % (k.blob(x, y, 60, 34, 4, 0.06), INK))
        svg.add('<ellipse cx="%s" cy="%s" rx="30" ry="6" fill="#FFFFFF" opacity="0.5"/>' % (k.fmt(x), k.fmt(y - 8)))
    elif kind == 1:
        wall = "#FFF3E0" if theme != "hard" else "#D8D0EC"
        svg.add('<rect x="%s" y="%s" width="56" height="40" rx="4" fill="%s" stroke="%s" stroke-width="4"/>'
                % (k.fmt(x - 28), k.fmt(y - 10), wall, INK))
        svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="4"/>'
                % (k.rounded_polygon([(x - 38, y - 8), (x, y - 42), (x + 38, y - 8)], 4), k.ROOF, INK))
        svg.add('<rect x="%s" y="%s" width="14" height="22" rx="3" fill="%s" stroke="%s" stroke-width="3"/>'
                % (k.fmt(x + 2), k.fmt(y + 8), k.WOOD, INK))
        svg.add('<rect x="%s" y="%s" width="12" height="12" rx="2" fill="#BFE8FF" stroke="%s" stroke-width="3"/>'
                % (k.fmt(x - 20), k.fmt(y + 2), INK))
    elif kind == 2:
        for i in range(5):
            px = x - 50 + i * 25
            svg.add('<rect x="%s" y="%s" width="10" height="34" rx="3" fill="#E6B47A" stroke="%s" stroke-width="3"/>'
                    % (k.fmt(px - 5), k.fmt(y - 17), INK))
        for dy in (-6, 8):
            svg.add('<rect x="%s" y="%s" width="110" height="7" rx="3" fill="#C08040" stroke="%s" stroke-width="2.5"/>'
                    % (k.fmt(x - 55), k.fmt(y + dy), INK))
    else:
        colours = THEMES[theme][4]
        for i in range(9):
            fx, fy = x - 36 + (i % 3) * 36, y - 24 + (i // 3) * 24
            for t in range(5):
                a = math.radians(t * 72)
                svg.add('<circle cx="%s" cy="%s" r="5" fill="%s" stroke="%s" stroke-width="1.5"/>'
                        % (k.fmt(fx + 6 * math.cos(a)), k.fmt(fy + 6 * math.sin(a)), colours[i % 3], INK))
            svg.add('<circle cx="%s" cy="%s" r="3.5" fill="#F5A623"/>' % (k.fmt(fx), k.fmt(fy)))


def stage_frame(n):
    """A stage's round badge; the eight frames take turns by colour."""
    tones = [k.BLOCK_COLOURS[0], ui.BLUE, ui.GOLD, ui.GREEN, k.BLOCK_COLOURS[4], ui.PINK,
             ("#B8F0F0", "#3EC0C0", "#1E7E80"), ("#FFD0A0", "#FF9A3D", "#B85A14")][(n - 1) % 8]
    svg = Svg(110, 120, (100, 109))
    svg.add('<ellipse cx="50" cy="100" rx="34" ry="7" fill="#000000" opacity="0.18"/>')
    svg.shaded(k.circle(50, 52, 44), tones, width=6)
    svg.add('<circle cx="50" cy="52" r="32" fill="#FFFFFF" opacity="0.28"/>')
    return svg


def locked_frame():
    svg = Svg(110, 120, (100, 109))
    svg.add('<ellipse cx="50" cy="100" rx="34" ry="7" fill="#000000" opacity="0.18"/>')
    svg.shaded(k.circle(50, 52, 44), ui.GREY, width=6)
    return svg


def frame_unlock():
    """What the stage unlock sells: a stage's badge under a padlock."""
    svg = Svg(100, 100)
    svg.add('<ellipse cx="50" cy="92" rx="32" ry="6" fill="#000000" opacity="0.18"/>')
    svg.shaded(k.circle(50, 48, 42), ui.BLUE, width=6)
    svg.add('<circle cx="50" cy="48" r="30" fill="#FFFFFF" opacity="0.28"/>')
    ui.place_picture(svg, ui.padlock(), 50, 52, 62)
    return svg


def house_slot():
    svg = Svg(100, 100)
    svg.shaded(k.rounded_rect(6, 6, 88, 88, 20), ui.CREAM, width=5)
    ui.house_symbol(svg, 50, 52, 0.8)
    return svg


def recipe():
    svg = Svg(100, 100)
    svg.shaded(k.rounded_rect(14, 10, 72, 80, 10), ("#FFFFFF", "#FFF6E0", "#E8D2A8"), width=5)
    for y in (30, 46, 62):
        svg.add('<path d="M28 %d H72" stroke="#C8A27A" stroke-width="5" stroke-linecap="round"/>' % y)
    svg.add('<path d="%s" fill="#FF7AA8" stroke="%s" stroke-width="4"/>' % (k.heart(66, 74, 12), INK))
    return svg


def ground():
    svg = Svg(W, 300, (W, 300))
    svg.add('<rect y="20" width="450" height="280" fill="%s"/>' % svg.linear([(0, "#B07A4A"), (1, "#6E4428")]))
    svg.add('<path d="M0 40 Q60 10 120 34 T240 30 T360 34 T450 26 V0 H0Z" fill="#5FB252"/>')
    svg.add('<path d="M0 40 Q60 10 120 34 T240 30 T360 34 T450 26" fill="none" stroke="%s" stroke-width="4"/>' % INK)
    rnd = Seeded(11)
    for _ in range(24):
        x, y, r = rnd.unit() * W, 70 + rnd.unit() * 220, 5 + rnd.unit() * 8
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#8E5E38" stroke="#5A3820" stroke-width="2"/>'
                % (k.fmt(x), k.fmt(y), k.fmt(r * 1.4), k.fmt(r)))
    return svg


def cloud_band():
    """The cloud over the stages not open yet."""
    svg = Svg(W, 200, (W, 200))
    svg.add('<rect y="80" width="450" height="120" fill="#FFFFFF"/>')
    for i in range(7):
        x = i * 75
        svg.add('<circle cx="%d" cy="%d" r="%d" fill="#FFFFFF"/>' % (x, 90 - (i % 2) * 24, 56 + (i % 3) * 8))
    svg.add('<rect y="0" width="450" height="200" fill="%s"/>' % svg.linear([(0, "#E6F0FA", 0), (1, "#E6F0FA", 0.5)]))
    return svg


def sky_cloud(tones):
    svg = Svg(120, 60, (200, 100))
    puffs = [(52, 62, 30), (92, 46, 38), (138, 52, 32), (168, 68, 22), (100, 72, 28)]
    for x, y, r in puffs:
        svg.add('<circle cx="%d" cy="%d" r="%d" fill="%s" stroke="%s" stroke-width="10"/>' % (x, y, r, tones[2], INK))
    fill = svg.linear([(0, tones[0]), (0.6, tones[1]), (1, tones[2])])
    for x, y, r in puffs:
        svg.add('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % (x, y, r, fill))
    return svg


def reward_pets():
    """The pet kinds a stage gives as its reward (the master table's stage
    items with a recipe): the map shows them from the background atlas."""
    sql = open(os.path.join(k.ROOT, "assets", "master", "master.sql"), encoding="utf-8").read()
    start = sql.index("INSERT INTO mst_stage_item")
    rows = re.findall(r"\((\d+), (\d+), (\d+), (\d+)\)", sql[start:sql.index(";\n", start)])
    return sorted({int(kind) for _, _, recipe, kind in rows if recipe == "1"})


def pictures():
    loose = [("ground", ground()), ("cloud", cloud_band()),
             ("object_1", sky_cloud(("#FFFFFF", "#F4F8FF", "#C8D8EC"))),
             ("object_2", sky_cloud(("#FFFFFF", "#EEF4FC", "#B8CCE4"))),
             ("object_1_2", sky_cloud(("#D8D0EC", "#A89AC8", "#6A5E90"))),
             ("object_2_2", sky_cloud(("#D0C8E8", "#9A8EC0", "#5E5488"))),
             ("object_1_3", sky_cloud(("#FFE8F0", "#FFC8DC", "#E890B0"))),
             ("object_2_3", sky_cloud(("#FFF0E8", "#FFD0C0", "#E8A090"))),
             ("pict_5", house_slot()), ("pict_3", recipe())]
    # The Hard map's first page before its picture is set, and its icons'
    # frames, are loose pictures.
    loose.append(("map_1", page(11, "hard")))
    loose += [("frame_6_%d" % n, stage_frame(n)) for n in range(1, 9)]
    loose.append(("frame_6_lock", frame_unlock()))
    atlas = []
    for n in range(1, 17):
        atlas.append(("map_atlas_%d" % (1 if n < 9 else 2), "map_%d" % n, page(n, "meadow")))
    # The Hard map's pages; its page template starts on map_1 of this atlas.
    for n in range(1, 11):
        atlas.append(("map_d_atlas", "bg_d_%d" % n, page(n, "hard", HARD_SCALE)))
    atlas.append(("map_d_atlas", "map_1", page(11, "hard", HARD_SCALE)))
    atlas.append(("map_old_atlas", "map_1", page(1, "autumn")))
    for n in range(1, 9):
        atlas.append(("normal", "frame_6_%d" % n, stage_frame(n)))
    atlas += [("normal", "frame_6_stage_lock", locked_frame()), ("normal", "pict_5", house_slot())]
    for n in reward_pets():
        atlas.append(("background", "chara_%d_1" % n, ui.pet(n)))
    return loose, atlas


def main():
    loose, atlas = pictures()
    for name, svg in loose:
        k.write(os.path.join("picture", name + ".svg"), svg)
    for folder, name, svg in atlas:
        k.write(os.path.join("atlas", folder, name + ".svg"), svg)


if __name__ == "__main__":
    main()
