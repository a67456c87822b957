#!/usr/bin/env python3
"""Writes the in-stage help pictures of stages 358 (coloured seeds) and 314
(score doors) as SVG sources: assets/art/picture/Sprite/Help/
help_gimmick_08.bytes.svg and help_gimmick_09.bytes.svg (Japanese) and
help_gimmick_en_08 and help_gimmick_en_09 (English), 300 x 400. The build
turns each into the PNG bytes of the .bytes asset of the same name.

    python3 tools/help_gimmick_gen.py
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import svgkit as k  # noqa: E402
import board_art_gen as board  # noqa: E402
from help_pages_gen import paper, place  # noqa: E402

W, H = 300, 400
CELL = 52


def picture(page, english):
    svg = paper(W, H, "#5A9AD8" if english else "#E8765A")
    # A small board of five by four, the gimmick among the blocks.
    left, top = (W - 5 * CELL) / 2, 76
    svg.add('<rect x="%s" y="%s" width="%d" height="%d" rx="14" fill="#F4E6CC" stroke="#D6B078" stroke-width="4"/>'
            % (k.fmt(left - 6), k.fmt(top - 6), 5 * CELL + 12, 4 * CELL + 12))
    special = {8: {(2, 1): board.plant(1, k.BLOCK_COLOURS[1]), (2, 2): board.plant(3, k.BLOCK_COLOURS[1])},
               9: {(1, 1): board.door(True), (3, 1): board.door(True)}}[page]
    for cy in range(4):
        for cx in range(5):
            p = special.get((cx, cy)) or board.normal([0, 1, 2, 3, 4][(cx + cy * 2) % 5])
            place(svg, p, left + cx * CELL + 2, top + cy * CELL + 2, CELL - 4)
    lines = {8: (["色のついた種は、同じ色の", "ブロックを消すと育つよ"],
                 ["A coloured seed grows when", "you clear blocks of its colour."]),
             9: (["スコアをためると", "とびらが開くよ"], ["Score points to open", "the doors."])}[page][1 if english else 0]
    for i, line in enumerate(lines):
        svg.text(W / 2, 336 + i * 28, 16 if english else 20, line, k.OUTLINE)
    return svg


def main():
    for page in (8, 9):
        for english in (False, True):
            name = "help_gimmick_%s%02d.bytes.svg" % ("en_" if english else "", page)
            k.write(os.path.join("picture", "Sprite", "Help", name), picture(page, english))


if __name__ == "__main__":
    main()
