#!/usr/bin/env python3
"""Writes the in-stage help pictures of stages 358 and 314:
assets/Sprite/Help/help_gimmick_08.bytes and help_gimmick_09.bytes (Japanese)
and help_gimmick_en_08.bytes and help_gimmick_en_09.bytes (English), plain
PNG bytes, 300 x 400. The language versions differ in their caption band.

Standard library only; deterministic. The output is committed:

    python3 tools/help_gimmick_gen.py
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
from title_art_gen import write_png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "Sprite", "Help")
W, H = 300, 400
CELL = 40


def picture(page, english):
    paper = (250, 244, 228)
    band = (90, 140, 200) if english else (220, 110, 90)
    block = [(120, 190, 90), (230, 200, 80), (110, 160, 220), (210, 120, 170)]
    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            px = paper
            if y < 48:
                px = band
            elif 70 <= y < 70 + 5 * CELL and 50 <= x < 50 + 5 * CELL:
                cx, cy = (x - 50) // CELL, (y - 70) // CELL
                inside = 3 < (x - 50) % CELL < CELL - 3 and 3 < (y - 70) % CELL < CELL - 3
                px = block[(cx + cy * 2) % 4] if inside else (80, 70, 60)
                if page == 8 and (cx, cy) in ((2, 1), (2, 3)) and inside:
                    px = (150, 110, 60)  # the gimmick cells
                if page == 9 and (cx - 2) ** 2 + (cy - 2) ** 2 <= 1 and inside:
                    px = (30, 20, 50)  # the gimmick at the centre
            elif 300 <= y < 380 and 30 <= x < 270:
                px = (235, 225, 200)
            row.append(px)
        rows.append(row)
    return rows


def main():
    for page in (8, 9):
        for english in (False, True):
            name = "help_gimmick_%s%02d.bytes" % ("en_" if english else "", page)
            write_png(os.path.join(OUT, name), W, H, picture(page, english), False)


if __name__ == "__main__":
    main()
