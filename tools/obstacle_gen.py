#!/usr/bin/env python3
"""Writes state/obstacle_data_list.cpp: the town's 280 default obstacles.

The layout keeps these rules (state/obstacle_data_list_test.cpp checks them):
- kinds 21, 22, 23 and 24 with 66, 70, 77 and 67 identities, each pair once;
- a first run of 190 entries, kind by kind with rising identity (21: 0-47,
  22: 0-48, 23: 0-46, 24: 0-45), inside x -1303..1303, y -600..700; then a
  second run of 90 (21: 48-65, 22: 49-69, 23: 47-76, 24: 46-66) inside
  x 39..1856, y 20..920;
- x = i * 39.5 truncated toward zero, y = j * 20, on the town's diamond grid
  (i + j odd), every run reaching its bounds;
- the fixed entries below at their places, the mirrored ones listed below;
- no two obstacles on one spot, none on (or beside) the default kitchen,
  table or decorations.

Deterministic (own seeded generator): the same script always writes the same
file. The output is committed; the build does not run this script:

    python3 tools/obstacle_gen.py
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
from seeded import Seeded  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "state", "obstacle_data_list.cpp")
SEED = 20150

# (kind, first identity, last identity) in list order.
RUNS = [
    dict(kinds=[(21, 0, 47), (22, 0, 48), (23, 0, 46), (24, 0, 45)], i=(-33, 33), j=(-30, 35)),
    dict(kinds=[(21, 48, 65), (22, 49, 69), (23, 47, 76), (24, 46, 66)], i=(1, 47), j=(1, 46)),
]
# Entries whose place is given: (kind, identity) -> (x, y).
FIXED = {
    (21, 0): (-237, -340),
    (21, 1): (-474, -20),
    (22, 0): (197, 480),
    (23, 0): (197, -400),
    (24, 0): (474, 100),
    (21, 48): (1580, 380),
    (24, 51): (1422, 20),
    (24, 66): (474, 700),
}
MIRRORED = {(23, n) for n in (48, 49, 50, 52, 56, 57, 62, 69, 70, 71, 72)} | \
    {(24, n) for n in (51, 54, 55, 57, 61, 63)}
# The default kitchen, table and decorations of a new town.
DEFAULT_BUILDINGS = [(-474, -260), (-632, -260), (-632, -380), (-592, -400), (-474, -380),
                     (-355, -240), (-513, -400)]


def grid_x(i):
    return math.trunc(i * 39.5)


def cell_of(x, y):
    i = round(x / 39.5)
    if grid_x(i) != x or y % 20:
        raise SystemExit("(%s, %s) is off the grid" % (x, y))
    return i, y // 20


def spots(run):
    """The free cells of a run's bounds, in a fixed order."""
    (i0, i1), (j0, j1) = run["i"], run["j"]
    return [(i, j) for j in range(j0, j1 + 1) for i in range(i0, i1 + 1) if (i + j) % 2]


def layout():
    rnd = Seeded(SEED)
    taken = set()
    for x, y in DEFAULT_BUILDINGS:
        i, j = cell_of(x, y)
        taken |= {(i, j), (i - 1, j - 1), (i + 1, j - 1), (i - 1, j + 1), (i + 1, j + 1)}
    fixed_cells = {key: cell_of(*pos) for key, pos in FIXED.items()}
    if set(fixed_cells.values()) & taken:
        raise SystemExit("a fixed entry stands on a default building")
    taken |= set(fixed_cells.values())

    entries = []
    for run in RUNS:
        keys = [(k, n) for k, first, last in run["kinds"] for n in range(first, last + 1)]
        free = [c for c in spots(run) if c not in taken]
        cells = {k: fixed_cells[k] for k in keys if k in fixed_cells}
        open_keys = [k for k in keys if k not in fixed_cells]
        # First a cell on each of the run's four edges, so the run spans its
        # bounds; then the rest anywhere inside.
        (i0, i1), (j0, j1) = run["i"], run["j"]
        edges = [lambda c: c[0] == i0, lambda c: c[0] == i1,
                 lambda c: c[1] == j0, lambda c: c[1] == j1]
        for on_edge in edges:
            if any(on_edge(c) for c in cells.values()):
                continue
            options = [c for c in free if on_edge(c)]
            cell = options[rnd.below(len(options))]
            cells[open_keys.pop(rnd.below(len(open_keys)))] = cell
            free.remove(cell)
        for key in open_keys:
            cells[key] = free.pop(rnd.below(len(free)))
        taken |= set(cells.values())
        for key in keys:
            i, j = cells[key]
            x, y = FIXED.get(key, (grid_x(i), j * 20))
            entries.append((key[0], key[1], x, y, key in MIRRORED))
    return entries


def main():
    entries = layout()
    lines = [
        "// Written by tools/obstacle_gen.py; edit the generator, not this file.",
        "",
        '#include "state/obstacle_data_list.h"',
        "",
        "// clang-format off",
        "const std::array<ObstacleData, 280> ObstacleDataList = {{",
    ]
    for n, (kind, ident, x, y, r) in enumerate(entries):
        lines.append("    {%d, %d, {%d, %d}, %s},  // %d" % (kind, ident, x, y,
                                                            "true" if r else "false", n))
    lines += ["}};", "// clang-format on", ""]
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
