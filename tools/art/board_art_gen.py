#!/usr/bin/env python3
"""Writes the board's pictures as SVG sources under assets/art/picture/: the
five colour blocks and their specials, every obstacle and its stages, the
cell tiles, plates, enemies, bosses and the count digits.

Block pictures are 56 x 56 game pixels (the cell's block), tiles 70, plates
68. The five colours differ in shape too: red heart, blue drop, yellow star,
green ball, purple gem.

    python3 tools/art/board_art_gen.py
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit as k  # noqa: E402
from svgkit import Svg  # noqa: E402

BLOCK = 56
INK = k.OUTLINE


def shape_of(colour, cx=50, cy=52, s=1.0):
    """The colour's own silhouette, about 84 units across at s = 1."""
    if colour == 0:
        return k.heart(cx, cy + 2 * s, 44 * s)
    if colour == 1:
        return k.drop(cx, cy + 4 * s, 44 * s)
    if colour == 2:
        return k.star(cx, cy + 3 * s, 47 * s, 25 * s, 7 * s)
    if colour == 3:
        return k.circle(cx, cy, 40 * s)
    return k.diamond(cx, cy, 40 * s, 45 * s, 9 * s)


def colour_block(svg, colour, s=1.0, cy=52):
    svg.shaded(shape_of(colour, 50, cy, s), k.BLOCK_COLOURS[colour], width=5 * max(s, 0.7))
    # A small sparkle keeps the round forms lively.
    svg.add('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" opacity="0.9"/>'
            % (k.fmt(37 - 8 * (1 - s)), k.fmt(cy - 16 * s), k.fmt(5 * s)))


def white(svg, d, width=4):
    svg.add('<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
            % (d, INK, k.fmt(width)))


def normal(colour):
    svg = Svg(BLOCK, BLOCK)
    colour_block(svg, colour)
    return svg


def line_block(colour, angles):
    svg = Svg(BLOCK, BLOCK)
    colour_block(svg, colour, 0.92)
    for a in angles:
        white(svg, k.double_arrow(50, 52, 84, 14, a), 4)
    return svg


def bomb_body(svg, tones, cx=50, cy=56, r=36):
    # The fuse and its spark, then the round body.
    svg.add('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="9" stroke-linecap="round"/>'
            % (k.fmt(cx + 14), k.fmt(cy - r + 6), k.fmt(cx + 22), k.fmt(cy - r - 12), k.fmt(cx + 34),
               k.fmt(cy - r - 8), INK))
    svg.add('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="#C9A36A" stroke-width="4" stroke-linecap="round"/>'
            % (k.fmt(cx + 14), k.fmt(cy - r + 6), k.fmt(cx + 22), k.fmt(cy - r - 12), k.fmt(cx + 34),
               k.fmt(cy - r - 8)))
    svg.add('<path d="%s" fill="#FFE066" stroke="#F08A24" stroke-width="2.5" stroke-linejoin="round"/>'
            % k.star(cx + 36, cy - r - 9, 11, 5, 1))
    svg.shaded(k.circle(cx, cy, r), tones, width=5)
    svg.add('<rect x="%s" y="%s" width="20" height="10" rx="3" fill="#7A6A66" stroke="%s" stroke-width="3"/>'
            % (k.fmt(cx + 4), k.fmt(cy - r - 2), INK))


def bomb(colour):
    svg = Svg(BLOCK, BLOCK)
    bomb_body(svg, k.BLOCK_COLOURS[colour])
    white(svg, shape_of(colour, 50, 58, 0.36), 3)
    return svg


def time_bomb(colour):
    """A round clock-bomb of the colour; the count is drawn over its face."""
    svg = Svg(BLOCK, BLOCK)
    bomb_body(svg, k.BLOCK_COLOURS[colour])
    # A dark face, so that the white count drawn over it stands out.
    svg.add('<circle cx="50" cy="58" r="25" fill="%s" stroke="%s" stroke-width="4"/>'
            % (k.mix(k.BLOCK_COLOURS[colour][2], "#000000", 0.35), INK))
    for t in range(12):
        a = math.radians(t * 30)
        svg.add('<circle cx="%s" cy="%s" r="2" fill="#FFFFFF" opacity="0.8"/>'
                % (k.fmt(50 + 21 * math.cos(a)), k.fmt(58 + 21 * math.sin(a))))
    return svg


def overlay_arrows(angles):
    svg = Svg(BLOCK, BLOCK)
    for a in angles:
        white(svg, k.double_arrow(50, 50, 94, 16, a), 5)
    return svg


def plus_overlay():
    """The plus block's mark: a short, fat plus in a ring of sparks."""
    svg = Svg(BLOCK, BLOCK)
    svg.add('<circle cx="50" cy="52" r="26" fill="#FFFFFF" fill-opacity="0.35" stroke="#FFFFFF" '
            'stroke-width="4" stroke-dasharray="6 5"/>')
    plus = k.rounded_polygon([(41, 26), (59, 26), (59, 43), (76, 43), (76, 61), (59, 61), (59, 78),
                              (41, 78), (41, 61), (24, 61), (24, 43), (41, 43)], 4)
    svg.add('<path d="%s" fill="#FFF6A8" stroke="%s" stroke-width="5" stroke-linejoin="round"/>' % (plus, INK))
    return svg


def bomb_overlay():
    svg = Svg(BLOCK, BLOCK)
    bomb_body(svg, ("#8A8A9A", "#4A4A5A", "#26262E"), 50, 58, 26)
    return svg


def add_time():
    """A small clock badge in the block's corner: more time."""
    svg = Svg(BLOCK, BLOCK)
    svg.add('<circle cx="72" cy="72" r="20" fill="#FFFFFF" stroke="%s" stroke-width="5"/>' % INK)
    svg.add('<circle cx="72" cy="72" r="14" fill="#BFF0FF"/>')
    svg.add('<path d="M72 62V72L80 76" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % INK)
    svg.add('<path d="%s" fill="#7BD86A" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            % (k.rounded_polygon([(86, 48), (92, 48), (92, 54), (98, 54), (98, 60), (92, 60), (92, 66),
                                  (86, 66), (86, 60), (80, 60), (80, 54), (86, 54)], 1.5), INK))
    return svg


def rainbow():
    """The block that clears one colour: a striped rainbow ball."""
    svg = Svg(BLOCK, BLOCK)
    cid = svg.uid("c")
    svg.defs.append('<clipPath id="%s"><circle cx="50" cy="52" r="40"/></clipPath>' % cid)
    bands = ["#F0504A", "#FF9A3D", "#F7C72E", "#4FC24A", "#3F86E8", "#A55CE0"]
    g = ['<g clip-path="url(#%s)">' % cid]
    for i, c in enumerate(bands):
        g.append('<rect x="0" y="%s" width="100" height="15" fill="%s" transform="rotate(-25 50 52)"/>'
                 % (k.fmt(5 + i * 15), c))
    g.append('<circle cx="50" cy="52" r="40" fill="%s"/>' % svg.radial(
        [(0, "#FFFFFF", 0.7), (0.5, "#FFFFFF", 0.1), (1, "#000000", 0.25)]))
    g.append("</g>")
    svg.add("".join(g))
    svg.add('<circle cx="50" cy="52" r="40" fill="none" stroke="%s" stroke-width="5"/>' % INK)
    svg.add('<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
            % (k.star(50, 53, 17, 8, 2), INK))
    return svg


def ingredient(which):
    """The three things to bring down: acorn, cherries, strawberry."""
    svg = Svg(BLOCK, BLOCK)
    if which == 0:
        svg.shaded(k.ellipse(50, 62, 28, 30), ("#E9B57A", "#C07A3A", "#834A1E"))
        svg.shaded(k.rounded_rect(18, 28, 64, 24, 12), ("#B88A5A", "#8A5A3C", "#5E3A22"), shine=False)
        for x in range(26, 78, 10):
            svg.add('<path d="M%d 34 L%d 46" stroke="#5E3A22" stroke-width="3" stroke-linecap="round"/>' % (x, x + 4))
        svg.add('<path d="M50 28 Q52 16 60 12" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % INK)
    elif which == 1:
        svg.add('<path d="M34 60 Q40 30 58 14 M66 58 Q62 34 58 14" fill="none" stroke="#3F7A2A" '
                'stroke-width="5" stroke-linecap="round"/>')
        svg.add('<path d="%s" fill="#7BD86A" stroke="%s" stroke-width="3"/>'
                % (k.ellipse(70, 16, 14, 7), INK))
        svg.shaded(k.circle(32, 68, 21), ("#FF8A9A", "#E5304A", "#A01830"))
        svg.shaded(k.circle(68, 66, 21), ("#FF8A9A", "#E5304A", "#A01830"))
    else:
        berry = "M50 90 C28 80 14 56 18 42 C22 30 38 30 50 34 C62 30 78 30 82 42 C86 56 72 80 50 90Z"
        svg.shaded(berry, ("#FF8A8A", "#EE3B45", "#A8202A"))
        for x, y in ((36, 46), (50, 52), (64, 46), (42, 64), (58, 64), (50, 76)):
            svg.add('<ellipse cx="%d" cy="%d" rx="2.5" ry="3.5" fill="#FFE27A"/>' % (x, y))
        svg.add('<path d="%s" fill="#5EC24A" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                % (k.star(50, 30, 22, 9, 3), INK))
    return svg


def hinder(layers):
    """A biscuit that breaks beside a match; two layers wear a chocolate top."""
    svg = Svg(BLOCK, BLOCK)
    svg.shaded(k.rounded_rect(10, 12, 80, 78, 18), ("#F6D49A", "#DDA862", "#A87434"))
    for x, y in ((30, 34), (66, 30), (48, 52), (28, 70), (70, 68)):
        svg.add('<circle cx="%d" cy="%d" r="3.5" fill="#A87434"/>' % (x, y))
    if layers == 2:
        top = ("M10 40 V30 A18 18 0 0 1 28 12 H72 A18 18 0 0 1 90 30 V44 Q82 52 76 44 Q70 58 62 46 "
               "Q54 56 46 46 Q38 60 30 46 Q22 54 16 44 Q12 48 10 40Z")
        svg.shaded(top, ("#A8765A", "#6E402A", "#4A2818"), width=4)
        for x, c in ((30, "#FF9EC4"), (52, "#FFFFFF"), (70, "#7EC8F5")):
            svg.add('<rect x="%d" y="24" width="8" height="4" rx="2" fill="%s" transform="rotate(25 %d 26)"/>'
                    % (x, c, x + 4))
    return svg


def stone(cracked):
    svg = Svg(BLOCK, BLOCK)
    rock = k.rounded_polygon([(20, 20), (58, 10), (88, 30), (90, 70), (62, 92), (22, 86), (10, 52)], 12)
    svg.shaded(rock, ("#D6D8DE", "#9AA0AC", "#5E6470"))
    svg.add('<path d="M28 62 Q36 58 44 64" fill="none" stroke="#6E7480" stroke-width="3" stroke-linecap="round"/>')
    if cracked:
        svg.add('<path d="M50 12 L46 32 L58 44 L44 58 L54 74 L48 90 M58 44 L76 48 M44 58 L26 52" fill="none" '
                'stroke="%s" stroke-width="4.5" stroke-linecap="round" stroke-linejoin="round"/>' % INK)
    return svg


def lock_overlay():
    """Chains over the block, held by a padlock."""
    svg = Svg(BLOCK, BLOCK)
    for a in (45, -45):
        g = ['<g transform="rotate(%d 50 50)">' % a]
        for i in range(7):
            x = 6 + i * 13
            g.append('<rect x="%d" y="43" width="15" height="14" rx="6" fill="none" stroke="%s" stroke-width="7"/>'
                     % (x, INK))
            g.append('<rect x="%d" y="43" width="15" height="14" rx="6" fill="none" stroke="#C8CED8" stroke-width="3.5"/>'
                     % x)
        g.append("</g>")
        svg.add("".join(g))
    svg.add('<path d="M40 50 V42 A10 10 0 0 1 60 42 V50" fill="none" stroke="%s" stroke-width="9"/>' % INK)
    svg.add('<path d="M40 50 V42 A10 10 0 0 1 60 42 V50" fill="none" stroke="#C8CED8" stroke-width="4"/>')
    svg.shaded(k.rounded_rect(32, 48, 36, 28, 7), ("#FFE27A", "#F2B12E", "#B07414"), width=4, shine=False)
    svg.add('<circle cx="50" cy="59" r="4" fill="%s"/><rect x="48" y="60" width="4" height="9" rx="2" fill="%s"/>'
            % (INK, INK))
    return svg


def lock_bar():
    """A bar that lets the block move along one line only."""
    svg = Svg(BLOCK, BLOCK)
    svg.shaded(k.rounded_rect(4, 38, 92, 24, 12), ("#E8ECF2", "#A8B2C2", "#6A7486"), width=4, shine=False)
    for x in (18, 82):
        svg.add('<circle cx="%d" cy="50" r="6" fill="#FFE27A" stroke="%s" stroke-width="3"/>' % (x, INK))
    return svg


def hide_overlay():
    """A cloud that hides what lies below until a match beside it."""
    svg = Svg(BLOCK, BLOCK)
    svg.shaded(k.blob(50, 52, 44, 40, 7, 0.08), ("#FFFFFF", "#E4ECF6", "#AEBCD0"), width=5)
    svg.add('<path d="M32 54 Q40 48 48 54 M54 54 Q62 48 70 54" fill="none" stroke="#AEBCD0" '
            'stroke-width="4" stroke-linecap="round"/>')
    return svg


def crate_overlay():
    """A wooden crate over the rainbow ball: its gaps show what waits inside."""
    svg = Svg(BLOCK, BLOCK)
    wood = ("#E6B47A", "#C08040", "#845224")
    for y in (6, 76):
        svg.shaded(k.rounded_rect(4, y, 92, 18, 6), wood, width=4, shine=False)
    for x in (6, 76):
        svg.shaded(k.rounded_rect(x, 8, 18, 86, 6), wood, width=4, shine=False)
    svg.add('<path d="M18 20 L82 82" stroke="%s" stroke-width="16" stroke-linecap="round"/>' % INK)
    svg.add('<path d="M18 20 L82 82" stroke="#C08040" stroke-width="9" stroke-linecap="round"/>')
    for x, y in ((14, 14), (86, 14), (14, 86), (86, 86)):
        svg.add('<circle cx="%d" cy="%d" r="3" fill="%s"/>' % (x, y, INK))
    return svg


def random_box():
    svg = Svg(BLOCK, BLOCK)
    svg.shaded(k.rounded_rect(12, 30, 76, 60, 10), ("#FFB8D8", "#F070A8", "#B03A70"))
    svg.shaded(k.rounded_rect(6, 20, 88, 20, 8), ("#FFC8E0", "#F488B8", "#B84A80"), shine=False)
    svg.add('<rect x="42" y="20" width="16" height="70" fill="#FFE066" stroke="%s" stroke-width="3"/>' % INK)
    svg.add('<path d="M50 20 C36 4 22 10 30 20 M50 20 C64 4 78 10 70 20" fill="#FFE066" stroke="%s" '
            'stroke-width="4" stroke-linejoin="round"/>' % INK)
    svg.add('<text x="50" y="80" font-family="IPAGothic" font-size="34" font-weight="bold" text-anchor="middle" '
            'fill="#FFFFFF" stroke="%s" stroke-width="4" paint-order="stroke">?</text>' % INK)
    return svg


def snail():
    """The slow cell: a snail under its spiral shell."""
    svg = Svg(BLOCK, BLOCK)
    body = "M10 80 Q10 66 26 66 H70 Q84 62 86 44 Q88 36 94 40 Q96 62 84 78 Q76 88 58 88 H18 Q10 88 10 80Z"
    svg.shaded(body, ("#DFF6FF", "#8FD4F0", "#4A9ABE"), shine=False)
    svg.add('<path d="M86 42 L82 24 M92 42 L96 26" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % INK)
    svg.add('<circle cx="82" cy="22" r="4" fill="%s"/><circle cx="96" cy="24" r="4" fill="%s"/>' % (INK, INK))
    svg.shaded(k.circle(44, 50, 32), ("#FFE0A8", "#F2A85A", "#B8682A"))
    spiral = "M44 50 m0 -4 a4 4 0 1 1 -4 4 a9 9 0 1 1 9 9 a15 15 0 1 1 -15 -15 a21 21 0 1 1 21 21"
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % (spiral, INK))
    return svg


def face(svg, cx, cy, s=1.0, mood="happy"):
    """Two eyes with shines, cheeks and a mouth."""
    for dx in (-12, 12):
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>'
                % (k.fmt(cx + dx * s), k.fmt(cy), k.fmt(4.5 * s), k.fmt(6 * s), INK))
        svg.add('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF"/>'
                % (k.fmt(cx + dx * s + 1.5 * s), k.fmt(cy - 2.5 * s), k.fmt(1.8 * s)))
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#FF7A9A" opacity="0.55"/>'
                % (k.fmt(cx + dx * 1.7 * s), k.fmt(cy + 9 * s), k.fmt(5 * s), k.fmt(3 * s)))
    if mood == "happy":
        mouth = "M%s %s Q%s %s %s %s" % (k.fmt(cx - 5 * s), k.fmt(cy + 8 * s), k.fmt(cx), k.fmt(cy + 14 * s),
                                        k.fmt(cx + 5 * s), k.fmt(cy + 8 * s))
    elif mood == "grumpy":
        mouth = "M%s %s Q%s %s %s %s" % (k.fmt(cx - 6 * s), k.fmt(cy + 13 * s), k.fmt(cx), k.fmt(cy + 7 * s),
                                        k.fmt(cx + 6 * s), k.fmt(cy + 13 * s))
        for dx in (-1, 1):
            svg.add('<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                    % (k.fmt(cx + dx * 18 * s), k.fmt(cy - 11 * s), k.fmt(cx + dx * 7 * s), k.fmt(cy - 7 * s),
                       INK, k.fmt(3.5 * s)))
    else:  # hungry: an open mouth
        svg.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#8A2A3A" stroke="%s" stroke-width="%s"/>'
                % (k.fmt(cx), k.fmt(cy + 14 * s), k.fmt(9 * s), k.fmt(7 * s), INK, k.fmt(3 * s)))
        return
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            % (mouth, INK, k.fmt(3.5 * s)))


def slime(tones, mood="grumpy", crown=False, horns=False, size=BLOCK):
    """A round little creature of the board: enemies and bosses."""
    svg = Svg(size, size)
    if horns:
        for sx in (-1, 1):
            svg.add('<path d="%s" fill="#FFF1DC" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                    % (k.polygon([(50 + sx * 22, 30), (50 + sx * 38, 6), (50 + sx * 34, 34)]), INK))
    body = "M10 86 Q6 50 26 32 Q50 12 74 32 Q94 50 90 86 Q80 92 70 86 Q60 92 50 86 Q40 92 30 86 Q20 92 10 86Z"
    svg.shaded(body, tones, width=5)
    face(svg, 50, 56, 1.0, mood)
    if crown:
        c = k.rounded_polygon([(30, 26), (30, 6), (40, 16), (50, 2), (60, 16), (70, 6), (70, 26)], 2)
        svg.add('<path d="%s" fill="#FFD45C" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % (c, INK))
        svg.add('<circle cx="50" cy="17" r="3.5" fill="#F0504A"/>')
    return svg


def bat():
    """The enemy that jumps far: a winged puff."""
    svg = Svg(BLOCK, BLOCK)
    for sx in (-1, 1):
        wing = k.rounded_polygon([(50 + sx * 20, 40), (50 + sx * 48, 22), (50 + sx * 44, 46),
                                  (50 + sx * 48, 62), (50 + sx * 24, 64)], 5)
        svg.shaded(wing, ("#D8B4F0", "#9A64C8", "#5E3288"), width=4, shine=False)
    svg.shaded(k.circle(50, 54, 28), ("#F2C8FF", "#C07AE8", "#7A3EAE"))
    for sx in (-1, 1):
        svg.add('<path d="%s" fill="#C07AE8" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                % (k.polygon([(50 + sx * 10, 30), (50 + sx * 20, 16), (50 + sx * 22, 34)]), INK))
    face(svg, 50, 52, 0.8, "grumpy")
    return svg


def curse_orb():
    """Turns the specials into biscuits when it goes: a dark swirling orb."""
    svg = Svg(BLOCK, BLOCK)
    svg.shaded(k.blob(50, 52, 38, 38, 8, 0.07), ("#9A8AB8", "#56487A", "#2C2244"))
    svg.add('<path d="M50 52 m-3 0 a3 3 0 1 1 6 0 a8 8 0 1 1 -13 -5 a14 14 0 1 1 24 12" fill="none" '
            'stroke="#D8C8FF" stroke-width="4" stroke-linecap="round"/>')
    for x, y in ((22, 24), (80, 30), (78, 80)):
        svg.add('<path d="%s" fill="#FFE066" stroke="%s" stroke-width="2"/>' % (k.star(x, y, 8, 3.5, 1), INK))
    return svg


def dice():
    """Clears cells at random: a soft dice."""
    svg = Svg(BLOCK, BLOCK)
    svg.shaded(k.rounded_rect(12, 12, 76, 76, 18), ("#FFFFFF", "#F2EEE6", "#C8BEB0"))
    for x, y in ((30, 30), (70, 30), (50, 50), (30, 70), (70, 70)):
        svg.add('<circle cx="%d" cy="%d" r="7.5" fill="%s"/>' % (x, y, "#F0504A" if (x, y) == (50, 50) else INK))
    return svg


def eater():
    """Eats a block beside it each move and leaves another: a hungry blob."""
    svg = Svg(BLOCK, BLOCK)
    svg.shaded(k.blob(50, 54, 40, 36, 6, 0.06), ("#D8F59A", "#8ACB3A", "#4E8A1A"))
    face(svg, 50, 44, 0.9, "hungry")
    svg.add('<path d="M40 62 L44 67 L48 62 M52 62 L56 67 L60 62" fill="#FFFFFF" stroke="%s" stroke-width="2"/>' % INK)
    return svg


def black_hole(rim):
    svg = Svg(48, 48)
    svg.add('<circle cx="50" cy="50" r="46" fill="%s"/>' % svg.radial(
        [(0, "#000000"), (0.55, "#1A1030"), (0.8, rim), (1, rim, 0)], 0.5, 0.5, 0.5))
    for a in range(0, 360, 60):
        svg.add('<path d="M50 50 Q%s %s %s %s" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round" '
                'opacity="0.8" transform="rotate(%d 50 50)"/>' % (k.fmt(70), k.fmt(40), k.fmt(84), k.fmt(58), rim, a))
    svg.add('<circle cx="50" cy="50" r="16" fill="#05030C" stroke="%s" stroke-width="3"/>' % INK)
    return svg


def reborn_lock(stage):
    """Ice that closes again: whole, cracked, and broken to a few shards."""
    svg = Svg(BLOCK, BLOCK)
    ice = ("#F2FCFF", "#A8E4F6", "#5AAED0")
    if stage == 3:
        svg.add('<path d="%s" fill="%s" fill-opacity="0.75" stroke="#3A7E9E" stroke-width="5"/>'
                % (k.rounded_rect(6, 6, 88, 88, 16), svg.linear([(0, ice[0]), (0.5, ice[1]), (1, ice[2])])))
        svg.add('<path d="M18 30 L32 18 M20 46 L46 20" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>')
    elif stage == 2:
        svg.add('<path d="%s" fill="%s" fill-opacity="0.6" stroke="#3A7E9E" stroke-width="5"/>'
                % (k.rounded_rect(6, 6, 88, 88, 16), svg.linear([(0, ice[0]), (0.5, ice[1]), (1, ice[2])])))
        svg.add('<path d="M8 40 L34 46 L44 30 L60 52 L92 46 M44 30 L50 8 M60 52 L56 92" fill="none" '
                'stroke="#3A7E9E" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/>')
    else:
        for p in ([(6, 6), (36, 6), (8, 34)], [(94, 6), (94, 40), (64, 8)], [(6, 94), (10, 62), (38, 94)],
                  [(94, 94), (62, 94), (92, 66)]):
            svg.add('<path d="%s" fill="%s" stroke="#3A7E9E" stroke-width="4" stroke-linejoin="round"/>'
                    % (k.rounded_polygon(p, 3), ice[1]))
    return svg


def plant(stage, petals=None):
    """Seed, sprout and flower; petals colour the flower of a coloured seed."""
    svg = Svg(BLOCK, BLOCK)
    svg.shaded("M16 70 Q16 62 26 62 H74 Q84 62 84 70 L78 90 Q76 94 70 94 H30 Q24 94 22 90Z",
               ("#F2A878", "#D8743E", "#9A4A22"), width=4, shine=False)
    svg.add('<ellipse cx="50" cy="64" rx="30" ry="5" fill="#6E4020"/>')
    if stage == 1:
        svg.shaded(k.ellipse(50, 54, 12, 15), ("#FFE8B0", "#E8B060", "#A8742A"), width=4)
        svg.add('<path d="M50 42 Q52 48 50 56" fill="none" stroke="#A8742A" stroke-width="3"/>')
        if petals:
            svg.add('<circle cx="50" cy="54" r="5" fill="%s" stroke="%s" stroke-width="2"/>' % (petals[1], INK))
    elif stage == 2:
        svg.add('<path d="M50 64 V30" stroke="#3F8A2A" stroke-width="6" stroke-linecap="round"/>')
        for sx in (-1, 1):
            svg.shaded("M50 40 Q%s 18 %s 30 Q%s 44 50 40Z" % (50 + sx * 20, 50 + sx * 36, 50 + sx * 24),
                       ("#B6F0A0", "#5EC24A", "#2A8430"), width=4, shine=False)
        if petals:
            svg.add('<circle cx="50" cy="28" r="7" fill="%s" stroke="%s" stroke-width="3"/>' % (petals[1], INK))
    else:
        petals = petals or ("#FFD0E0", "#FF7AA8", "#C03A6A")
        svg.add('<path d="M50 64 V40" stroke="#3F8A2A" stroke-width="6" stroke-linecap="round"/>')
        svg.add('<path d="M50 56 Q34 50 28 58 Q40 64 50 58Z" fill="#5EC24A" stroke="%s" stroke-width="3"/>' % INK)
        for t in range(5):
            a = math.radians(-90 + t * 72)
            svg.shaded(k.circle(50 + 17 * math.cos(a), 32 + 17 * math.sin(a), 12), petals, width=4, shine=False)
        svg.shaded(k.circle(50, 32, 11), ("#FFF6A8", "#FFD45C", "#E0A020"), width=4, shine=False)
    return svg


def ribbon(loops):
    """A bow tied over the block; two lives tie a second band."""
    svg = Svg(BLOCK, BLOCK)
    band = ("#FFB8D0", "#F0608E", "#A82A58")
    svg.add('<rect x="43" y="2" width="14" height="96" fill="%s" stroke="%s" stroke-width="3"/>' % (band[1], INK))
    if loops == 2:
        svg.add('<rect x="2" y="43" width="96" height="14" fill="%s" stroke="%s" stroke-width="3"/>' % (band[1], INK))
    for sx in (-1, 1):
        svg.shaded("M50 30 Q%s 4 %s 18 Q%s 36 50 30Z" % (50 + sx * 28, 50 + sx * 40, 50 + sx * 36),
                   band, width=4, shine=False)
        svg.add('<path d="M50 30 L%s 52 L%s 46Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>'
                % (k.fmt(50 + sx * 14), k.fmt(50 + sx * 20), band[2], INK))
    svg.shaded(k.circle(50, 29, 8), band, width=4, shine=False)
    return svg


def loop_plate(frame):
    """A plate that turns: a ring of arrows, one frame of eight."""
    svg = Svg(68, 68)
    svg.add('<path d="%s" fill="#D6F2FF" fill-opacity="0.8" stroke="#3A7E9E" stroke-width="4"/>'
            % k.rounded_rect(3, 3, 94, 94, 18))
    g = ['<g transform="rotate(%s 50 50)">' % k.fmt(frame * 45 / 4)]
    for a in range(0, 360, 90):
        g.append('<path d="M50 8 A42 42 0 0 1 82 22" fill="none" stroke="#3A9ED0" stroke-width="6" '
                 'stroke-linecap="round" transform="rotate(%d 50 50)"/>' % a)
        g.append('<path d="M78 12 L90 24 L74 28Z" fill="#3A9ED0" transform="rotate(%d 50 50)"/>' % a)
    g.append("</g>")
    svg.add("".join(g))
    return svg


def plate(layers):
    """The plate under a block: cleared by a match on it; two layers are darker
    and doubled."""
    svg = Svg(68, 68)
    if layers == 1:
        svg.add('<path d="%s" fill="#BFE8FF" stroke="#3A8EC0" stroke-width="5"/>' % k.rounded_rect(3, 3, 94, 94, 18))
    else:
        svg.add('<path d="%s" fill="#6EB8E8" stroke="#1E5C8A" stroke-width="5"/>' % k.rounded_rect(3, 3, 94, 94, 18))
        svg.add('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-dasharray="8 6"/>'
                % k.rounded_rect(11, 11, 78, 78, 12))
    return svg


def tile(second):
    svg = Svg(70, 70)
    svg.add('<path d="%s" fill="%s" stroke="#E0CCAA" stroke-width="2"/>'
            % (k.rounded_rect(2, 2, 96, 96, 14), "#F4E6CC" if second else "#FBF3E2"))
    return svg


def square_line(dashed):
    """The track a moving line of cells runs on."""
    svg = Svg(BLOCK, BLOCK)
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="9"%s/>'
            % (k.rounded_rect(6, 6, 88, 88, 16), "#8A5A3C", ' stroke-dasharray="14 8"' if dashed else ""))
    svg.add('<path d="%s" fill="none" stroke="#F2C27A" stroke-width="4"%s/>'
            % (k.rounded_rect(6, 6, 88, 88, 16), ' stroke-dasharray="14 8"' if dashed else ""))
    return svg


def direction(solid):
    svg = Svg(24, 24)
    svg.add('<path d="%s" fill="%s" stroke="%s" stroke-width="7" stroke-linejoin="round"/>'
            % (k.arrow(50, 50, 84, 30, 0, 62), "#FFE066" if solid else "#FFFFFF", INK))
    return svg


def lock_field():
    """The area a door closes: a dashed wooden fence."""
    svg = Svg(70, 70)
    svg.add('<path d="%s" fill="#8A5A3C" fill-opacity="0.25" stroke="#8A5A3C" stroke-width="5" '
            'stroke-dasharray="12 6"/>' % k.rounded_rect(4, 4, 92, 92, 14))
    return svg


def door(score):
    """The door on a closed area; the score door has a star on it."""
    svg = Svg(BLOCK, BLOCK)
    svg.shaded("M16 94 V40 A34 34 0 0 1 84 40 V94Z", ("#E6B47A", "#B8763A", "#7A4A1E"))
    for x in (34, 50, 66):
        svg.add('<path d="M%d 20 V92" stroke="#7A4A1E" stroke-width="3"/>' % x)
    if score:
        svg.add('<path d="%s" fill="#FFD45C" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
                % (k.star(50, 54, 20, 9, 3), INK))
    else:
        svg.add('<circle cx="50" cy="56" r="10" fill="#FFD45C" stroke="%s" stroke-width="4"/>' % INK)
        svg.add('<path d="M50 56 V70" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % INK)
    svg.add('<circle cx="72" cy="70" r="4" fill="#FFD45C" stroke="%s" stroke-width="2"/>' % INK)
    return svg


def key():
    svg = Svg(BLOCK, BLOCK)
    gold = ("#FFF0A0", "#F7C72E", "#B8860E")
    svg.shaded(k.rounded_rect(44, 36, 14, 56, 6), gold, width=4, shine=False)
    svg.shaded(k.rounded_rect(56, 70, 18, 10, 3), gold, width=4, shine=False)
    svg.shaded(k.rounded_rect(56, 82, 14, 10, 3), gold, width=4, shine=False)
    svg.shaded(k.circle(51, 28, 22), gold, width=5)
    svg.add('<circle cx="51" cy="28" r="8" fill="#FBF3E2" stroke="%s" stroke-width="4"/>' % INK)
    return svg


def leaf(tones_, broken=False):
    svg = Svg(32, 32)
    shape = "M50 94 C18 74 14 38 50 6 C86 38 82 74 50 94Z"
    if broken:
        svg.add('<path d="%s" fill="#C8BEA8" stroke="#8A7A60" stroke-width="5" stroke-dasharray="10 6"/>' % shape)
    else:
        svg.shaded(shape, tones_, width=6)
        svg.add('<path d="M50 86 V24 M50 60 L36 46 M50 60 L64 46" fill="none" stroke="%s" stroke-width="4" '
                'stroke-linecap="round"/>' % tones_[2])
    return svg


def clover():
    svg = Svg(BLOCK, BLOCK)
    g = ("#B6F0A0", "#4FC24A", "#2A8430")
    for a in (0, 90, 180, 270):
        svg.add('<g transform="rotate(%d 50 50)">' % a)
        svg.shaded("M50 50 C28 44 18 18 34 10 C42 6 50 12 50 20 C50 12 58 6 66 10 C82 18 72 44 50 50Z", g, width=4,
                   shine=False)
        svg.add("</g>")
    svg.add('<circle cx="50" cy="50" r="6" fill="#FFE066" stroke="%s" stroke-width="3"/>' % INK)
    return svg


def hint_mark():
    """A soft glowing ring round the two cells of the hint."""
    svg = Svg(BLOCK, 126, (100, 225))
    svg.add('<path d="%s" fill="#FFFFFF" fill-opacity="0.22" stroke="#FFF6A8" stroke-width="8"/>'
            % k.rounded_rect(5, 5, 90, 215, 40))
    svg.add('<path d="%s" fill="none" stroke="#FFB020" stroke-width="3"/>' % k.rounded_rect(5, 5, 90, 215, 40))
    return svg


def effect_line():
    svg = Svg(70, 24, (100, 34))
    svg.add('<rect x="0" y="2" width="100" height="30" rx="15" fill="%s"/>' % svg.linear(
        [(0, "#FFF6A8", 0), (0.5, "#FFFFFF"), (1, "#FFF6A8", 0)], 0, 0, 1, 0))
    svg.add('<rect x="0" y="12" width="100" height="10" rx="5" fill="#FFFFFF"/>')
    return svg


def gauge_boss():
    svg = Svg(80, 12, (100, 15))
    svg.add('<rect x="1" y="1" width="98" height="13" rx="6.5" fill="%s" stroke="%s" stroke-width="2"/>'
            % (svg.linear([(0, "#FF9C9C"), (0.5, "#F0504A"), (1, "#B02A2A")]), INK))
    return svg


# --- digits ------------------------------------------------------------------

# Seven-segment-free, rounded digits as strokes in a 60 x 80 box.
DIGITS = {
    "0": "M30 8 C8 8 8 72 30 72 C52 72 52 8 30 8Z",
    "1": "M20 20 L32 8 V72",
    "2": "M12 22 C14 4 48 4 48 24 C48 42 14 52 12 72 H50",
    "3": "M12 14 C26 2 50 8 46 26 C44 36 34 38 26 38 C40 38 50 46 48 58 C46 76 20 76 10 64",
    "4": "M40 72 V8 L8 52 H52",
    "5": "M46 8 H16 L12 36 C24 28 48 30 48 50 C48 74 20 76 10 64",
    "6": "M44 12 C20 0 10 30 12 50 C14 76 48 76 48 52 C48 30 14 34 12 50",
    "7": "M10 8 H50 C36 28 28 48 26 72",
    "8": "M30 38 C10 38 10 8 30 8 C50 8 50 38 30 38 C8 38 8 72 30 72 C52 72 52 38 30 38Z",
    "9": "M48 30 C46 6 12 6 12 28 C12 50 46 48 48 30 C50 56 40 76 16 68",
}


def digit(d):
    """A chunky white digit with a brown outline, 24 x 32, with a margin round
    it: the time bombs draw it over their whole cell."""
    svg = Svg(24, 32, (70, 104))
    svg.add('<g transform="translate(5 12)">')
    svg.add('<path d="%s" fill="none" stroke="%s" stroke-width="19" stroke-linecap="round" stroke-linejoin="round"/>'
            % (DIGITS[d], INK))
    svg.add('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
            % DIGITS[d])
    svg.add("</g>")
    return svg


# --- the table ---------------------------------------------------------------

def pictures():
    """Every board picture: (name, Svg)."""
    out = []
    for c in range(5):
        n = c + 1
        out += [("block_%d_1" % n, normal(c)), ("block_%d_2" % n, bomb(c)),
                ("block_%d_3" % n, line_block(c, [90])), ("block_%d_4" % n, line_block(c, [0])),
                ("block_%d_5" % n, line_block(c, [0, 90])), ("block_29_%d" % n, time_bomb(c))]
        tones_ = k.BLOCK_COLOURS[c]
        for stage in (1, 2, 3):
            out.append(("block_41_%d_%d" % (stage, n), plant(stage, tones_)))
        out.append(("block_42_%d" % n, leaf(tones_)))
        out.append(("chara_normal_%d" % n, slime(tones_, "grumpy")))
    out += [
        ("block_6_1", plate(1)), ("block_6_2", plate(2)), ("block_7_1", hide_overlay()),
        ("block_8_1", ingredient(0)), ("block_9_1", ingredient(1)), ("block_10_1", ingredient(2)),
        ("block_11_1", hinder(1)), ("block_20_1", hinder(2)), ("block_12_1", lock_overlay()),
        ("block_14_1", overlay_arrows([0, 90])), ("block_17_1", overlay_arrows([90])),
        ("block_18_1", overlay_arrows([0])), ("block_16_1", bomb_overlay()), ("block_15_1", add_time()),
        ("block_19_1", rainbow()), ("block_21_1", snail()), ("block_22_1", crate_overlay()),
        ("block_23_1", slime(("#D8DCE8", "#9AA2BC", "#5E6684"), "grumpy")), ("block_24_1", random_box()),
        ("block_25_1", curse_orb()), ("block_26_1", bat()), ("block_27_1", lock_bar()),
        ("block_30_1", dice()), ("block_31_1", eater()),
        ("block_32_1", square_line(False)), ("block_32_2", square_line(True)),
        ("block_33_1", black_hole("#8A5AE0")), ("block_33_2", black_hole("#5EC24A")),
        ("block_33_3", black_hole("#FF8A3D")), ("block_33_4", black_hole("#C08040")),
        ("block_34_1", reborn_lock(1)), ("block_34_2", reborn_lock(2)), ("block_34_3", reborn_lock(3)),
        ("block_35_1", plant(1)), ("block_35_2", plant(2)), ("block_35_3", plant(3)),
        ("block_36_1", ribbon(1)), ("block_36_2", ribbon(2)),
        ("block_38_1", lock_field()), ("block_38_2", door(False)), ("block_38_3", key()),
        ("block_39_1", door(True)), ("block_40_1", stone(False)), ("block_40_2", stone(True)),
        ("block_41_1", plus_overlay()), ("block_42_6", leaf(None, True)), ("block_42_7", clover()),
        ("bg_block", tile(False)), ("bg_block_2", tile(True)), ("hint_mark", hint_mark()),
        ("effect_line", effect_line()), ("gauge_boss", gauge_boss()),
        ("direction_1", direction(False)), ("direction_2", direction(True)),
        ("chara_normal2_1", slime(("#FFF09A", "#F7C72E", "#C08A12"), "grumpy", horns=True)),
    ]
    out += [("block_37_%d" % (f + 1), loop_plate(f)) for f in range(8)]
    # Bosses, in the order of their fixed colours: chara_3 red ... chara_4 purple.
    for name, c in (("chara_1", 1), ("chara_2", 2), ("chara_3", 0), ("chara_4", 4), ("chara_5", 3)):
        out.append((name, slime(k.BLOCK_COLOURS[c], "grumpy", crown=True, horns=True)))
    out += [("num_%d" % d, digit(str(d))) for d in range(10)]
    return out


def main():
    for name, svg in pictures():
        k.write(os.path.join("picture", name + ".svg"), svg)


if __name__ == "__main__":
    main()
