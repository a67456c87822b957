#!/usr/bin/env python3
"""Writes the help pages of the top bar and the pet help: plain PNG pictures
kept as .bytes text assets under assets/Sprite/Help/, one per page and
language (the base names come from the localisation table):

    help_header_jp_1 .. 3, help_header_en_1 .. 3   the bar's own help
    help_cat_jp_1 .. 2,    help_cat_en_1 .. 2      the pet help
    help_ready_jp_10, 15,  help_ready_en_10, 15    the window before a stage:
                                                   the town's puzzle help, the
                                                   challenge stage

Each page shows its number and one line of text in a small pixel font
(romaji on the Japanese pages).
Standard library only; deterministic. The output is committed; the build
does not run this script:

    python3 tools/help_pages_gen.py
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
from title_art_gen import write_png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "Sprite", "Help")
W, H = 400, 400

# base name, pages, one line per page
HELPS = [
    ("help_header_jp_", ["RAIFU TO TAIMA", "DAIYA TO KOIN", "MAPPU TO OUCHI"]),
    ("help_header_en_", ["LIVES AND TIMER", "DIAMONDS AND COINS", "TO THE MAP AND BACK"]),
    ("help_cat_jp_", ["PETTO TACHI", "NADETE ESA WO AGEYOU"]),
    ("help_cat_en_", ["YOUR PETS", "STROKE AND FEED"]),
]

# base name, {page number: line}: single pages out of a numbered set
SINGLE_PAGES = [
    ("help_ready_jp_", {10: "SUTEEJI NO ERABIKATA", 15: "CHARENJI SUTEEJI"}),
    ("help_ready_en_", {10: "CHOOSE YOUR STAGE", 15: "THE CHALLENGE STAGE"}),
]

# 5 x 7 glyphs, one string of five bits per row.
FONT = {
    "0": "01110 10001 10011 10101 11001 10001 01110", "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111", "3": "11110 00001 00001 01110 00001 00001 11110",
    "4": "00010 00110 01010 10010 11111 00010 00010", "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110", "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110", "9": "01110 10001 10001 01111 00001 00010 01100",
    "A": "01110 10001 10001 11111 10001 10001 10001", "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110", "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111", "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111", "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110", "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001", "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001", "N": "10001 11001 10101 10011 10001 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110", "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101", "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110", "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110", "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010", "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100", "Z": "11111 00001 00010 00100 01000 10000 11111",
    "/": "00001 00010 00010 00100 01000 01000 10000", " ": "00000 00000 00000 00000 00000 00000 00000",
}

PAPER, INK, EDGE = (250, 244, 226), (92, 56, 30), (214, 176, 120)


def text_pixels(text, scale):
    """The set of (x, y) pixels of `text` at `scale`, and its width and height."""
    on = set()
    for i, ch in enumerate(text):
        rows = FONT[ch].split()
        for y, bits in enumerate(rows):
            for x, bit in enumerate(bits):
                if bit == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            on.add(((i * 6 + x) * scale + dx, y * scale + dy))
    return on, (len(text) * 6 - 1) * scale, 7 * scale


def page(number, footer, line):
    pixels = {}
    for text, scale, top in ((str(number), 16, 90), (line, 3, 260), (footer, 3, 330)):
        on, w, _ = text_pixels(text, scale)
        left = (W - w) // 2
        for x, y in on:
            pixels[(left + x, top + y)] = INK
    rows = []
    for y in range(H):
        row = []
        for x in range(W):
            edge = x < 8 or y < 8 or x >= W - 8 or y >= H - 8
            row.append(pixels.get((x, y), EDGE if edge else PAPER))
        rows.append(row)
    return rows


def main():
    for base, lines in HELPS:
        for n, line in enumerate(lines, 1):
            path = os.path.join(OUT, "%s%d.bytes" % (base, n))
            write_png(path, W, H, page(n, "%d/%d" % (n, len(lines)), line), alpha=False)
    for base, lines in SINGLE_PAGES:
        for n, line in lines.items():
            path = os.path.join(OUT, "%s%d.bytes" % (base, n))
            write_png(path, W, H, page(n, "", line), alpha=False)


if __name__ == "__main__":
    main()
