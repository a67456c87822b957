#!/usr/bin/env python3
"""Writes the stage tables: assets/stages/StageDataExtra.txt (400 normal
stages) and stages/event1_stage_tables.cpp (the five event tables).

Deterministic: the same script always writes the same files. The output is
committed; the build does not run this script. Run from the repository root:

    python3 tools/stage_gen.py
"""

import os
import random

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WALL_ROW = "ggggggggg"
STAGES = 400

# Hand-made tutorial boards: the walls frame the colour layouts of these
# stages, "3" marks obstacles (stage 10) and "6" locks (stage 34). Their
# lessons name no goal, so each has a score goal it reaches in well under
# its moves.
TUTORIAL = {
    1: dict(colors=4, moves=15, score=900, star1=5700, star2=10000,
            rows=[WALL_ROW] * 3 + ["g0000000g"] * 5 + [WALL_ROW] * 3),
    3: dict(colors=4, moves=18, score=1100, star1=6500, star2=11000,
            rows=[WALL_ROW, WALL_ROW, "gg00000gg", "g0000000g", "g0000000g", "000000000",
                  "000000000", "000000000", "000000000", WALL_ROW, WALL_ROW]),
    4: dict(colors=5, moves=20, score=1200, star1=7000, star2=12000,
            rows=[WALL_ROW, WALL_ROW] + ["000000000"] * 7 + [WALL_ROW, WALL_ROW]),
    5: dict(colors=5, moves=20, score=1200, star1=7500, star2=13000,
            rows=[WALL_ROW, "gg00000gg", "g0000000g", "000000000", "000000000", "000000000",
                  "g0000000g", "g0000000g", "g0000000g", "gg00000gg", WALL_ROW]),
    6: dict(colors=5, moves=20, score=1200, star1=8000, star2=14000,
            rows=[WALL_ROW, WALL_ROW] + ["g0000000g"] * 7 + [WALL_ROW, WALL_ROW]),
    10: dict(colors=5, moves=22, score=1300, star1=9000, star2=16000,
             rows=[WALL_ROW, WALL_ROW, "000000000", "000000000", "000000000", "000000000",
                   "003333000", "003333000", "000000000", "000000000", WALL_ROW]),
    34: dict(colors=5, moves=25, score=1500, star1=14000, star2=24000,
             rows=[WALL_ROW, "000006600", "000000000", "000000000", "006600000", "000000000",
                   "000000000", WALL_ROW, "000000000", "000000000", WALL_ROW]),
}

# The stage from which each group of cell codes may appear on the normal map.
CODE_GROUPS = [
    (2, "12"), (7, "abc"), (10, "3"), (15, "45"), (20, "def"), (34, "6"), (40, "78"),
    (45, "h"), (50, "xy"), (55, " "), (60, "z"), (65, "%"), (70, "!#$"), (80, "&"),
    (85, "j"), (90, "k"), (95, "m"), (100, "i"), (110, "n"), (120, "*"), (130, "=(["),
    (140, "←↑→↓"), (150, "■□"), (155, "◆◇▲△▼▽"), (160, "りリ"), (170, "石岩"),
    (180, "一二三四"), (190, "回障堅鎖"), (200, "種芽花"), (210, "①②③④⑤⑥⑦⑧"),
    (230, "l"), (240, "扉鍵"), (250, "しシクく"), (270, "qr"), (285, "st"), (300, "uvw"),
    (310, "op"), (314, "すス"), (358, "色"),
]

# Codes the built-in event boards may use.
EVENT_CODES = list("012345678abcdefhxyz!#$%&") + list("←→③⑤■□▲△▼")

OBSTACLES = set("345678defhjkmiz*=([石岩回障堅鎖種芽花lqrstuvwop")
# Rotating rings and their distance: the ring must lie on the board.
RINGS = {"■": 1, "□": 1, "◆": 2, "◇": 2, "▲": 3, "△": 3, "▼": 4, "▽": 4}
KEY_DOORS = set("しシクく")
# Cells that carry a goal of their own: plates, enemies, ribbons, clovers,
# loop plates and flowers.
GOAL_CODES = set("12457ef([岩inopqrstuvwりリ一二三四回障堅鎖種色芽花")


def fits(code, rc):
    r, c = rc
    d = RINGS.get(code, 0)
    if code in OBSTACLES and r < 3:
        return False
    return r - d >= 1 and r + d <= 9 and c - d >= 0 and c + d <= 8


def board_shape(rng):
    """Eleven rows: wall rows at top and bottom, a few symmetric cut-outs."""
    rows = [list(WALL_ROW)] + [list("000000000") for _ in range(9)] + [list(WALL_ROW)]
    style = rng.randrange(6)
    if style == 1:  # cut corners
        for r, w in ((1, 2), (2, 1), (8, 1), (9, 2)):
            for c in range(w):
                rows[r][c] = rows[r][8 - c] = "g"
    elif style == 2:  # a wall row in the middle
        for c in range(9):
            if c not in (3, 4, 5):
                rows[5][c] = "g"
    elif style == 3:  # narrow sides
        for r in range(1, 10):
            rows[r][0] = rows[r][8] = "g"
    elif style == 4:  # pillars
        for r in (3, 4, 6, 7):
            rows[r][2] = rows[r][6] = "g"
    return rows


def free_cells(rows):
    return [(r, c) for r in range(1, 10) for c in range(9) if rows[r][c] == "0"]


def place(rng, rows, code, count, cells):
    for _ in range(count):
        if not cells:
            return
        r, c = cells.pop(rng.randrange(len(cells)))
        rows[r][c] = code


def decorate(rng, rows, codes, amount):
    """Scatters codes over plain cells; obstacles stay below row 2 so the top
    of every column can be refilled."""
    if not codes:
        return
    cells = free_cells(rows)
    rng.shuffle(cells)
    n = min(amount, len(cells) // 3)
    for _ in range(n):
        code = rng.choice(codes)
        pool = [rc for rc in cells if fits(code, rc)]
        if not pool:
            continue
        rc = rng.choice(pool)
        cells.remove(rc)
        rows[rc[0]][rc[1]] = code
        if code in KEY_DOORS and cells:  # a key door needs a key
            r, c = cells.pop()
            rows[r][c] = "鍵"


def join(rows):
    return "".join("".join(r) for r in rows)


def normal_codes(stage):
    codes = ["0"]
    for start, group in CODE_GROUPS:
        if stage >= start:
            codes.extend(group)
    return codes


def newest_codes(stage):
    """The codes introduced most recently before or at this stage."""
    groups = [g for s, g in CODE_GROUPS if s <= stage]
    return list(groups[-1]) if groups else []


def score_line(rng, stage, lo1, hi1, lo2, hi2):
    star1 = min(hi1, max(lo1, int(5700 + stage * 420 + rng.randrange(0, 3000)) // 100 * 100))
    star2 = min(hi2, max(lo2, star1 + 4300 + rng.randrange(0, star1 // 2 + 1) // 100 * 100))
    if star2 <= star1:
        star1 = star2 - 100
    return star1, star2


def normal_record(rng, stage):
    if stage in TUTORIAL:
        t = TUTORIAL[stage]
        return [str(t["colors"]), str(t["moves"]), str(t["score"]), str(t["star1"]),
                str(t["star2"]), "0",
                "0", "0", "0", "0"] + ["0"] * 6 + ["".join(t["rows"])]
    rows = board_shape(rng)
    colors = 3 if stage < 12 else (4 if stage < 30 else rng.choice([4, 5, 5]))
    timed = stage > 20 and stage % 12 == 0
    scored = timed or (stage > 15 and stage % 9 == 0)
    star1, star2 = score_line(rng, stage, 5700, 220000, 10000, 337000)
    moves = 0 if timed else min(69, 14 + stage // 12 + rng.randrange(0, 8))
    time_total = 40 + min(110, (stage * 7) % 111) if timed else 0
    score = 0
    if scored:
        score = min(55000, star1, max(4500, int(star1 * 0.7) // 100 * 100))
    exist = a = b = c = 0
    ingredients = stage == 7 or (stage > 7 and stage % 7 == 0)
    if ingredients:
        a = rng.choice([1, 2])
        b = 1 if stage > 60 and rng.random() < 0.4 else 0
        c = 1 if stage > 120 and rng.random() < 0.3 else 0
        exist = min(4, rng.choice([1, 2, 3]) + (b or c))
        if stage == 7:
            a, b, c, exist = 2, 0, 0, 2
        cells = [rc for rc in free_cells(rows) if rc[0] <= 3]
        place(rng, rows, "a", 1 if stage == 7 else rng.randrange(0, a + 1), cells)
        place(rng, rows, "b", b, cells)
        place(rng, rows, "c", c, cells)
    codes = normal_codes(stage)
    if stage == 2:
        decorate(rng, rows, ["1", "2"], 12)
    elif len(codes) > 1:
        newest = newest_codes(stage)
        decorate(rng, rows, [x for x in codes[1:] if x not in "abc"], 4 + stage // 25)
        decorate(rng, rows, [x for x in newest if x not in "abc"], 3)
    if score == 0 and a + b + c == 0 and not GOAL_CODES & set(join(rows)):
        # Nothing on the board to clear: the stage gets a score goal, as
        # the scored stages have.
        score = min(55000, star1, max(4500, int(star1 * 0.7) // 100 * 100))
    return [str(colors), str(moves), str(score), str(star1), str(star2), str(time_total),
            str(exist), str(a), str(b), str(c)] + ["0"] * 6 + [join(rows)]


# The event tables: the ranges of each table, the timed stages, the stages
# with a score goal and those with clear blocks.
EVENT_TABLES = [
    dict(stages=30, colors=[3, 4, 5], moves=(11, 47), timed=[2, 5, 22], time=(60, 100),
         scored=[2, 5, 22], score=(6000, 55000), star1=(7000, 220000), star2=(10000, 337000),
         clear=[3, 9, 11, 12, 14, 18, 21, 23, 29], exist=(1, 3), a=[1, 2]),
    dict(stages=50, colors=[4, 5], moves=(10, 69), timed=[2, 3, 13, 26, 44], time=(40, 110),
         scored=[2, 3, 5, 13, 22, 23, 26, 39, 44], score=(4500, 45000), star1=(6500, 70000),
         star2=(10000, 100000), clear=[4, 8, 9, 15, 18, 20, 21, 24, 33], exist=(2, 3), a=[1]),
    dict(stages=50, colors=[4, 5], moves=(13, 47), timed=[2, 5, 24, 40, 46, 49], time=(50, 150),
         scored=[2, 5, 19, 24, 27, 40, 46, 49], score=(6000, 48000), star1=(8000, 58000),
         star2=(15000, 89000), clear=[3, 11, 16, 28, 29, 31, 35, 37, 43, 44], exist=(1, 4),
         a=[1]),
    dict(stages=50, colors=[4, 5], moves=(13, 69), timed=[2, 47], time=(40, 58),
         scored=[2, 8, 35, 36, 39, 47], score=(4500, 45000), star1=(8000, 60000),
         star2=(17000, 84000), clear=[3, 4, 14, 22, 24, 25, 27, 29, 33, 34, 41], exist=(1, 3),
         a=[1, 2]),
    dict(stages=50, colors=[3, 4, 5], moves=(11, 60), timed=[1, 2, 19, 35, 46], time=(50, 100),
         scored=[1, 2, 19, 35, 46], score=(6000, 55000), star1=(5700, 220000),
         star2=(10000, 337000), clear=[4, 7, 8, 25, 29, 34, 36, 37], exist=(1, 3), a=[1]),
]

GIVEN = {
    (0, 1): ["5", "21", "0", "15000", "24000", "0"] + ["0"] * 10 + [
        "gggggggggg0000000gg0333330gg2121212g31212121300000000003330333000g000g00000000000g"
        "0000000gggggggggg"],
    (0, 2): ["5", "0", "6000", "7000", "10000", "60"] + ["0"] * 10 + [
        "ggggggggggg00000gg300030003303333303300333003300000003000000000g0003000ggg03330gggg"
        "g000gggggggggggg"],
    (1, 1): ["5", "24", "0", "10700", "22900", "0"] + ["0"] * 10 + [
        "ggggggggg000000000011111110030030030030030030g3003003g030030030030030030111111111"
        "000000000ggggggggg"],
}

# Records that two tables share: (table, stage) pairs. The first three are
# fixed; the others pair plain move stages.
SHARED = [((0, 1), (3, 1)), ((0, 2), (4, 1)), ((1, 2), (3, 2)),
          ((1, 6), (2, 7)), ((1, 7), (3, 9)), ((1, 10), (4, 9)), ((1, 11), (2, 8)),
          ((1, 12), (3, 12)), ((1, 14), (4, 11)), ((2, 9), (3, 15)), ((2, 10), (4, 12)),
          ((2, 12), (3, 16)), ((2, 13), (4, 13)), ((3, 10), (4, 14)), ((0, 4), (1, 16)),
          ((0, 6), (2, 14)), ((0, 7), (3, 11)), ((0, 8), (4, 15)), ((1, 17), (4, 16))]


def span(t, key, other=None):
    lo, hi = t[key]
    if other:
        lo, hi = max(lo, other[key][0]), min(hi, other[key][1])
    return lo, hi


def event_board(rng, table, stage, plain_bottom):
    rows = board_shape(rng)
    if not plain_bottom:
        rows[10] = list("gg00000gg")
    decorate(rng, rows, EVENT_CODES[1:], 3 + stage // 6)
    return join(rows)


def event_record(rng, ti, stage, other=None):
    """A record for stage `stage` of table `ti`; with `other` (a second table
    and stage) the record fits both."""
    t = EVENT_TABLES[ti]
    o = EVENT_TABLES[other[0]] if other else None
    colors = rng.choice([c for c in t["colors"] if not o or c in o["colors"]])
    timed = stage in t["timed"]
    scored = stage in t["scored"]
    clear = stage in t["clear"]
    star1_lo, star1_hi = span(t, "star1", o)
    star2_lo, star2_hi = span(t, "star2", o)
    star1 = rng.randrange(star1_lo, min(star1_hi, star1_lo + 30000) + 1) // 100 * 100
    star1 = max(star1, star1_lo)
    star2 = rng.randrange(max(star1 + 1000, star2_lo), star2_hi + 1) // 100 * 100
    star2 = min(max(star2, star2_lo, star1 + 100), star2_hi)
    moves = 0
    time_total = 0
    if timed:
        lo, hi = span(t, "time", o)
        time_total = lo if o else rng.randrange(lo, hi + 1)
    else:
        lo, hi = span(t, "moves", o)
        moves = rng.randrange(lo, hi + 1)
    score = 0
    if scored:
        lo, hi = span(t, "score", o)
        score = min(star1, rng.randrange(lo, hi + 1)) // 100 * 100
        score = max(score, lo) if lo <= star1 else lo
    exist = a = b = c = 0
    if clear:
        lo, hi = t["exist"]
        exist = rng.randrange(lo, hi + 1)
        kinds = rng.choice([(1, 0, 0), (1, 0, 0), (0, 1, 0), (1, 1, 0), (0, 0, 1), (1, 0, 1)])
        a = rng.choice(t["a"]) if kinds[0] else 0
        b, c = kinds[1], kinds[2]
    plain_bottom = not (ti == 3 and stage == 30)
    board = event_board(rng, ti, stage, plain_bottom)
    return [str(colors), str(moves), str(score), str(star1), str(star2), str(time_total),
            str(exist), str(a), str(b), str(c)] + ["0"] * 6 + [board]


def force_ends(tables):
    """Every range of a table is met at both ends by one of its records."""
    fixed = set(GIVEN) | {p for pair in SHARED for p in pair}

    def free(ti, pred):
        t = EVENT_TABLES[ti]
        return [s for s in range(1, t["stages"] + 1) if (ti, s) not in fixed and pred(s)]

    for ti, t in enumerate(EVENT_TABLES):
        recs = tables[ti]
        used = {}

        def pick(pred, field):
            taken = used.setdefault(field, set())
            for s in free(ti, pred):
                if s not in taken:
                    taken.add(s)
                    return recs[s - 1]
            raise SystemExit("no stage left to carry a range end in table %d" % ti)

        plain = lambda s: s not in t["timed"] and s not in t["scored"] and s not in t["clear"]
        for value in (t["colors"][0], t["colors"][-1]):
            if not any(r[0] == str(value) for r in recs):
                pick(plain, "plain")[0] = str(value)
        for value in t["moves"]:
            pick(plain, "plain")[1] = str(value)
        for value in t["time"]:
            if not any(r[5] == str(value) for r in recs):
                pick(lambda s: s in t["timed"], "time")[5] = str(value)
        lo, hi = t["score"]
        r = pick(lambda s: s in t["scored"], "score")
        r[2] = str(lo)
        r[3] = str(max(int(r[3]), lo))
        r[4] = str(max(int(r[4]), int(r[3]) + 100))
        r = pick(lambda s: s in t["scored"], "score")
        r[2] = str(hi)
        r[3] = str(max(int(r[3]), hi))
        r[4] = str(max(int(r[4]), int(r[3]) + 100))
        lo1, hi1 = t["star1"]
        lo2, hi2 = t["star2"]
        r = pick(plain, "plain")
        r[3], r[4] = str(lo1), str(max(lo2, lo1 + 100))
        r = pick(plain, "plain")
        r[3], r[4] = str(hi1), str(hi2)
        r = pick(plain, "plain")
        r[3], r[4] = str(min(lo1, lo2 - 100)), str(lo2)
        lo, hi = t["exist"]
        for value in (lo, hi):
            pick(lambda s: s in t["clear"], "exist")[6] = str(value)
        if 2 in t["a"]:
            r = pick(lambda s: s in t["clear"], "a")
            r[7] = "2"


def has_goal(rec):
    return (int(rec[2]) > 0 or any(int(x) > 0 for x in rec[7:16])
            or bool(GOAL_CODES & set(rec[16])))


def give_plates(rec):
    """A record with nothing to clear gets three plates near the middle of
    its board (the first plain cells from row 5 on)."""
    cells = list(rec[16])
    free = [i for i in range(5 * 9, 10 * 9) if cells[i] == "0"]
    for i in free[:3]:
        cells[i] = "1"
    rec[16] = "".join(cells)


def event_tables(rng):
    tables = []
    for ti, t in enumerate(EVENT_TABLES):
        tables.append([None] * t["stages"])
    for (ti, s), rec in GIVEN.items():
        tables[ti][s - 1] = list(rec)
    for first, second in SHARED:
        rec = tables[first[0]][first[1] - 1] or event_record(rng, first[0], first[1], second)
        tables[first[0]][first[1] - 1] = rec
        tables[second[0]][second[1] - 1] = rec
    for ti, t in enumerate(EVENT_TABLES):
        for s in range(1, t["stages"] + 1):
            if tables[ti][s - 1] is None:
                tables[ti][s - 1] = event_record(rng, ti, s)
    force_ends(tables)
    for recs in tables:
        for rec in recs:
            if not has_goal(rec):
                give_plates(rec)
    return tables


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_event_cpp(tables):
    out = ["// Generated by tools/stage_gen.py; do not edit.",
           "// The five built-in event stage tables, 17 texts per stage.", "",
           '#include "stages/event1_stage_data.h"', "", "// clang-format off"]
    for ti, recs in enumerate(tables):
        out.append("const std::vector<std::string> Event1StageData::data%d = {" % ti)
        for s, rec in enumerate(recs, 1):
            out.append("    // stage %d" % s)
            out.append("    " + ", ".join(cpp_string(f) for f in rec[:16]) + ",")
            out.append("    " + cpp_string(rec[16]) + ",")
        out.append("};")
        out.append("")
    out.append("// clang-format on")
    path = os.path.join(ROOT, "stages", "event1_stage_tables.cpp")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def write_normal(records):
    out = ["# Normal stage table, generated by tools/stage_gen.py; do not edit.",
           "# One stage a line, stage 1 first: 17 fields separated by commas."]
    out += [",".join(rec) for rec in records]
    path = os.path.join(ROOT, "assets", "stages", "StageDataExtra.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def main():
    rng = random.Random(20261227)
    normal = [normal_record(rng, s) for s in range(1, STAGES + 1)]
    write_normal(normal)
    write_event_cpp(event_tables(random.Random(8)))


if __name__ == "__main__":
    main()
