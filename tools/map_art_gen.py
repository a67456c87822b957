#!/usr/bin/env python3
"""Writes the stage map's small pictures at the top of assets/ (where their
sprite names find them): the digits num_0.png .. num_9.png (24 x 32, white
with a brown outline), the icon stars star_1.png (won, gold) and star_2.png
(not yet, grey) at 32 x 32, and the panel stars result_star_1.png and
result_star_2.png at 64 x 64.

Standard library only; deterministic: the same script always writes the same
bytes. The output is committed; the build does not run this script:

    python3 tools/map_art_gen.py
"""

import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets")

def png(path, w, h, pix):
    raw = b''.join(b'\x00' + bytes(sum((pix[y][x] for x in range(w)), ())) for y in range(h))
    def chunk(t, d): return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)
FONT = {
 '0': ["01110","10001","10011","10101","11001","10001","01110"],
 '1': ["00100","01100","00100","00100","00100","00100","01110"],
 '2': ["01110","10001","00001","00010","00100","01000","11111"],
 '3': ["11110","00001","00001","01110","00001","00001","11110"],
 '4': ["00010","00110","01010","10010","11111","00010","00010"],
 '5': ["11111","10000","11110","00001","00001","10001","01110"],
 '6': ["00110","01000","10000","11110","10001","10001","01110"],
 '7': ["11111","00001","00010","00100","01000","01000","01000"],
 '8': ["01110","10001","10001","01110","10001","10001","01110"],
 '9': ["01110","10001","10001","01111","00001","00010","01100"],
}
out = OUT
W, H, S = 24, 32, 4  # 5x7 glyph at 4 px a dot, with an outline
for d, rows in FONT.items():
    pix = [[(0,0,0,0)]*W for _ in range(H)]
    ox, oy = 2, 2
    dots = set()
    for gy, row in enumerate(rows):
        for gx, c in enumerate(row):
            if c == '1':
                for y in range(S):
                    for x in range(S): dots.add((ox + gx*S + x, oy + gy*S + y))
    for (x, y) in dots:
        for dx in (-1,0,1):
            for dy in (-1,0,1):
                if 0 <= x+dx < W and 0 <= y+dy < H and (x+dx, y+dy) not in dots: pix[y+dy][x+dx] = (60,30,10,255)
    for (x, y) in dots:
        if x < W and y < H: pix[y][x] = (255,255,255,255)
    png(os.path.join(out, 'num_%s.png' % d), W, H, pix)
# stars: gold (earned) and grey (not yet)
def star(path, fill, size=32):
    pix = [[(0,0,0,0)]*size for _ in range(size)]
    cx = cy = (size-1)/2; R = size/2 - 1; r = R*0.45
    pts = []
    for k in range(10):
        a = -math.pi/2 + k*math.pi/5
        rad = R if k % 2 == 0 else r
        pts.append((cx + rad*math.cos(a), cy + rad*math.sin(a)))
    def inside(px, py):
        c = False
        for i in range(10):
            x1,y1 = pts[i]; x2,y2 = pts[(i+1)%10]
            if (y1 > py) != (y2 > py) and px < (x2-x1)*(py-y1)/(y2-y1)+x1: c = not c
        return c
    for y in range(size):
        for x in range(size):
            if inside(x+0.5, y+0.5): pix[y][x] = fill
    png(path, size, size, pix)
star(os.path.join(out, 'star_1.png'), (255,205,40,255))
star(os.path.join(out, 'star_2.png'), (150,150,150,200))
star(os.path.join(out, 'result_star_1.png'), (255,205,40,255), 64)
star(os.path.join(out, 'result_star_2.png'), (150,150,150,200), 64)
