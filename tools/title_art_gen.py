#!/usr/bin/env python3
"""Writes the title scene's art: assets/Sprite/Title/title_bg.png (the
background, 450 x 800, the frame's size) and assets/Sprite/Title/title_logo.png
(the logo, 400 x 200, with transparency).

Standard library only; deterministic: the same script always writes the same
bytes. The output is committed; the build does not run this script:

    python3 tools/title_art_gen.py
"""

import math
import os
import sys
import struct
import zlib

sys.dont_write_bytecode = True  # no cache folder beside the tools
from seeded import Seeded  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "Sprite", "Title")


# --- PNG -------------------------------------------------------------------

def write_png(path, width, height, rows, alpha):
    """rows: one list of (r, g, b[, a]) tuples of 0..255 per row, top first."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = bytearray()
    for row in rows:
        raw.append(0)
        for px in row:
            raw += bytes(px[:4] if alpha else px[:3])
    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", header))
        f.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(chunk(b"IEND", b""))


# --- helpers ---------------------------------------------------------------

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def over(dst, src, a):
    """src painted over dst with coverage a (colours as 0..1 tuples)."""
    return tuple(d + (s - d) * a for d, s in zip(dst, src))


def coverage(distance):
    """Anti-aliased coverage of a shape whose signed distance (pixels) is given."""
    return clamp(0.5 - distance)


def hexcolor(h):
    return tuple(int(h[i:i + 2], 16) / 255 for i in (0, 2, 4))


# --- background ------------------------------------------------------------

W, H = 450, 800
SKY_TOP, SKY_LOW = hexcolor("7EC8F5"), hexcolor("E6F6FF")
FAR_HILL, NEAR_HILL, NEAR_HILL_LOW = hexcolor("A8DC92"), hexcolor("74C463"), hexcolor("4FA247")
CLOUDS = [  # circles (x, y, r) of three clouds
    [(70, 120, 34), (110, 105, 42), (150, 125, 30), (100, 135, 30)],
    [(330, 250, 26), (362, 236, 34), (396, 252, 24)],
    [(40, 380, 20), (66, 370, 26), (92, 384, 18)],
]


def far_hill(x):
    return 540 + 26 * math.sin(x / 70 + 0.6) + 14 * math.sin(x / 31 + 2.0)


def near_hill(x):
    return 610 + 34 * math.sin(x / 95 + 2.4) + 10 * math.sin(x / 23)


def cloud_distance(x, y, cloud):
    return min(math.hypot(x - cx, y - cy) - r for cx, cy, r in cloud)


def flowers():
    rnd = Seeded(7)
    out = []
    while len(out) < 26:
        x = rnd.unit() * W
        y = near_hill(x) + 20 + rnd.unit() * (H - near_hill(x) - 30)
        colour = [hexcolor("FFFFFF"), hexcolor("FFE066"), hexcolor("FF9EC4")][len(out) % 3]
        out.append((x, y, 3.2 + rnd.unit() * 1.6, colour))
    return out


def house(x, y):
    """A small house on the far hill: distance field of its wall and roof."""
    wall = max(abs(x - 300) - 22, abs(y - 518) - 16)
    # Roof: a triangle, apex (300, 478), 60 wide at its base on y 503.
    roof = max(y - 503, (478 + abs(x - 300) * 25 / 30 - y) * 0.768)
    door = max(abs(x - 306) - 6, abs(y - 524) - 10)
    return wall, roof, door


def background():
    blooms = flowers()
    rows = []
    for py in range(H):
        row = []
        for px in range(W):
            x, y = px + 0.5, py + 0.5
            c = lerp(SKY_TOP, SKY_LOW, clamp(y / 560) ** 1.4)
            sun = math.hypot(x - 380, y - 90)
            c = over(c, hexcolor("FFF6C8"), clamp(1 - sun / 170) ** 2 * 0.8)
            c = over(c, hexcolor("FFF2A6"), coverage(sun - 38))
            for cloud in CLOUDS:
                d = cloud_distance(x, y, cloud)
                if d < 2:
                    shade = clamp((y - min(cy for _, cy, _ in cloud)) / 60)
                    c = over(c, lerp(hexcolor("FFFFFF"), hexcolor("DCEBF7"), shade), coverage(d))
            c = over(c, FAR_HILL, coverage(far_hill(x) - y))
            wall, roof, door = house(x, y)
            c = over(c, hexcolor("FFF3E0"), coverage(wall))
            c = over(c, hexcolor("E86A4A"), coverage(roof))
            c = over(c, hexcolor("8A5A3C"), coverage(door))
            top = near_hill(x)
            ground = lerp(NEAR_HILL, NEAR_HILL_LOW, clamp((y - top) / (H - top + 1)))
            c = over(c, ground, coverage(top - y))
            for fx, fy, r, colour in blooms:
                if abs(fx - x) < 8 and abs(fy - y) < 8:
                    d = math.hypot(x - fx, y - fy)
                    c = over(c, colour, coverage(d - r))
                    c = over(c, hexcolor("F5A623"), coverage(d - r * 0.35))
            row.append(tuple(int(round(v * 255)) for v in c))
        rows.append(row)
    return rows


# --- logo ------------------------------------------------------------------

LW, LH = 400, 200
X_HEIGHT = 46  # pixels
SCALE = X_HEIGHT / 64  # of the face, the rims and the shadow
STROKE = 0.26  # stroke width in x-heights


def seg(x0, y0, x1, y1):
    return ("seg", x0, y0, x1, y1)


def arc(cx, cy, r, a0=0.0, a1=360.0):
    return ("arc", cx, cy, r, math.radians(a0), math.radians(a1))


# Letters of "pelorin" in x-height units, baseline at y 0, y upwards: strokes
# and arcs, and the advance to the next letter.
GLYPHS = {
    "p": ([seg(0, 1, 0, -0.62), arc(0.44, 0.5, 0.44)], 0.88),
    "e": ([seg(0.04, 0.5, 0.92, 0.5), arc(0.48, 0.5, 0.46, 0, 320)], 0.96),
    "l": ([seg(0, 1.62, 0, 0)], 0.0),
    "o": ([arc(0.5, 0.5, 0.48)], 1.0),
    "r": ([seg(0, 1, 0, 0), arc(0.46, 0.52, 0.46, 70, 180)], 0.66),
    "i": ([seg(0, 1, 0, 0), seg(0, 1.48, 0, 1.48)], 0.0),
    "n": ([seg(0, 1, 0, 0), arc(0.45, 0.52, 0.45, 0, 180), seg(0.9, 0.52, 0.9, 0)], 0.9),
}


def seg_distance(px, py, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy
    t = 0.0 if ll == 0 else clamp(((px - x0) * dx + (py - y0) * dy) / ll)
    return math.hypot(px - x0 - t * dx, py - y0 - t * dy)


def arc_distance(px, py, cx, cy, r, a0, a1):
    a = math.atan2(py - cy, px - cx) % (2 * math.pi)
    if a1 - a0 >= 2 * math.pi - 1e-6 or a0 <= a <= a1:
        return abs(math.hypot(px - cx, py - cy) - r)
    ends = [(cx + r * math.cos(b), cy + r * math.sin(b)) for b in (a0, a1)]
    return min(math.hypot(px - ex, py - ey) for ex, ey in ends)


def layout():
    """Every stroke in logo pixels (y downwards), with the letters' boxes."""
    gap = STROKE + 0.3
    width = sum(adv for _, adv in GLYPHS.values()) + gap * (len("pelorin") - 1) + STROKE
    x = (LW / X_HEIGHT - width) / 2 + STROKE / 2
    base = 122 / X_HEIGHT
    placed = []
    for ch in "pelorin":
        shapes, adv = GLYPHS[ch]
        for s in shapes:
            if s[0] == "seg":
                _, x0, y0, x1, y1 = s
                placed.append(("seg", (x + x0) * X_HEIGHT, (base - y0) * X_HEIGHT,
                               (x + x1) * X_HEIGHT, (base - y1) * X_HEIGHT))
            else:
                _, cx, cy, r, a0, a1 = s
                # Flipping y mirrors the angles.
                placed.append(("arc", (x + cx) * X_HEIGHT, (base - cy) * X_HEIGHT, r * X_HEIGHT,
                               (2 * math.pi - a1) % (2 * math.pi) if a1 - a0 < 6.28 else 0.0,
                               (2 * math.pi - a0) if a1 - a0 < 6.28 else 2 * math.pi))
        if ch == "o":
            face = ((x + 0.5) * X_HEIGHT, (base - 0.5) * X_HEIGHT)
        x += adv + gap
    return placed, face


def stroke_distance(px, py, strokes):
    best = 1e9
    for s in strokes:
        if s[0] == "seg":
            d = seg_distance(px, py, *s[1:])
        else:
            _, cx, cy, r, a0, a1 = s
            if a0 > a1:  # wraps past 0
                d = min(arc_distance(px, py, cx, cy, r, a0, 2 * math.pi),
                        arc_distance(px, py, cx, cy, r, 0.0, a1))
            else:
                d = arc_distance(px, py, cx, cy, r, a0, a1)
        best = min(best, d)
    return best - STROKE * X_HEIGHT / 2


def logo():
    strokes, (fx, fy) = layout()
    ears = [(fx - 24 * SCALE, fy - 30 * SCALE, 12 * SCALE), (fx + 24 * SCALE, fy - 30 * SCALE, 12 * SCALE)]
    fill_top, fill_low = hexcolor("FFD45C"), hexcolor("FF8A3D")
    outline, rim = hexcolor("6B3A1E"), hexcolor("FFFFFF")
    rows = []
    for py in range(LH):
        row = []
        for px in range(LW):
            x, y = px + 0.5, py + 0.5
            d = stroke_distance(x, y, strokes)
            ear = min(math.hypot(x - ex, y - ey) - r for ex, ey, r in ears)
            body = min(d, ear)
            sx, sy = x - 3 * SCALE, y - 7 * SCALE
            shadow = min(stroke_distance(sx, sy, strokes),
                         min(math.hypot(sx - ex, sy - ey) - r for ex, ey, r in ears))
            c, a = (0.0, 0.0, 0.0), 0.0
            # Painted from the back: shadow, white rim, brown outline, fill.
            for colour, dist, alpha in (
                    (hexcolor("3A2A20"), shadow - 9 * SCALE, 0.35),
                    (rim, body - 9 * SCALE, 1.0),
                    (outline, body - 5 * SCALE, 1.0)):
                k = coverage(dist) * alpha
                if k > 0:
                    c = over(c, colour, k / max(1e-6, a + k * (1 - a))) if a > 0 else colour
                    a = a + k * (1 - a)
            k = coverage(body)
            if k > 0:
                shine = clamp((y - 70) / 70)
                colour = lerp(fill_top, fill_low, shine)
                if ear < d:
                    colour = hexcolor("FFC8D6")
                c = over(c, colour, k)
            # The hamster's face inside the "o": a cream disc within its
            # outline, eyes, nose and cheeks.
            u, v = x - fx, y - fy
            if abs(u) < 14 and abs(v) < 14:
                face = math.hypot(u, v) - 12.4
                c = over(c, hexcolor("FFF1DC"), coverage(face))
                a = max(a, coverage(face))
                for ex in (-5.5, 5.5):
                    c = over(c, outline, coverage(math.hypot(u - ex, v + 1.5) - 2.2))
                    c = over(c, hexcolor("FF9EB0"), coverage(math.hypot(u - ex * 1.65, v - 4)
                                                             - 2.4) * 0.7)
                c = over(c, hexcolor("E8546A"), coverage(math.hypot(u, v - 3) - 1.6))
            row.append(tuple(int(round(v * 255)) for v in c) + (int(round(a * 255)),))
        rows.append(row)
    return rows


def main():
    write_png(os.path.join(OUT, "title_bg.png"), W, H, background(), alpha=False)
    write_png(os.path.join(OUT, "title_logo.png"), LW, LH, logo(), alpha=True)


if __name__ == "__main__":
    main()
