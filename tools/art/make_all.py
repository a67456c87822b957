#!/usr/bin/env python3
"""Runs every picture generator, so that all SVG sources under assets/art are
written again from the generators as they stand (the build then rasterizes
what changed):

    python3 tools/art/make_all.py
"""

import os
import runpy
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GENERATORS = ["art/board_art_gen.py", "art/ui_art_gen.py", "art/map_art_gen.py", "art/setting_art_gen.py",
              "art/pet_art_gen.py", "art/floor_art_gen.py", "art/building_art_gen.py", "art/pet_icon_gen.py", "art/flag_art_gen.py",
              "title_art_gen.py", "help_pages_gen.py", "help_gimmick_gen.py"]


def main():
    for script in GENERATORS:
        path = os.path.join(TOOLS, script)
        sys.path[:0] = [os.path.dirname(path)]
        runpy.run_path(path, run_name="__main__")
        del sys.path[0]


if __name__ == "__main__":
    main()
