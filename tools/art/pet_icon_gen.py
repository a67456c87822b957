#!/usr/bin/env python3
"""The pet list's icons: one face per pet kind of the master table, in the
background atlas where the list and the status window look them up
(chara_K_1; the map's reward pets share the same pictures).

    python3 tools/art/pet_icon_gen.py
"""

import os
import re
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit as k  # noqa: E402
import ui_art_gen as ui  # noqa: E402


def pet_kinds():
    """The ids of the master table's pet rows."""
    sql = open(os.path.join(k.ROOT, "assets", "master", "master.sql"), encoding="utf-8").read()
    start = sql.index("INSERT INTO mst_cat ")
    values = sql[sql.index("VALUES", start):sql.index(";\n", start)]
    return sorted({int(n) for n in re.findall(r"\(\s*(\d+),", values)})


def main():
    for n in pet_kinds():
        if n <= ui.PET_KINDS:
            k.write(os.path.join("atlas", "background", "chara_%d_1.svg" % n), ui.pet(n))


if __name__ == "__main__":
    main()
