"""Shared pieces of the picture generators: the palette, shaded fills with a
dark outline, simple shapes as SVG path text, and writing a source under
assets/art/.

Every generator draws in a 100 x 100 view box (or its own) and gives the
picture's size in game pixels; the build rasterizes the SVG at that size
and at twice it. Standard library only; the same parameters always give the
same text.
"""

import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "assets", "art")

# The title's palette.
OUTLINE = "#6B3A1E"
CREAM = "#FFF1DC"
PAPER = "#FAF4E2"
GOLD_TOP, GOLD_LOW = "#FFD45C", "#FF8A3D"
PINK = "#FFC8D6"
SKY_TOP, SKY_LOW = "#7EC8F5", "#E6F6FF"
GRASS, GRASS_LOW, HILL = "#74C463", "#4FA247", "#A8DC92"
ROOF, WOOD = "#E86A4A", "#8A5A3C"
WHITE = "#FFFFFF"

# The five block colours: light, base and dark tones.
BLOCK_COLOURS = [
    ("#FF9C9C", "#F0504A", "#B02A2A"),  # red
    ("#9CCBFF", "#3F86E8", "#2452A8"),  # blue
    ("#FFF09A", "#F7C72E", "#C08A12"),  # yellow
    ("#B6F0A0", "#4FC24A", "#2A8430"),  # green
    ("#E2B4FF", "#A55CE0", "#6A2DA0"),  # purple
]


def fmt(v):
    """A number as short, stable text."""
    r = round(v, 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


def pts(points):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


class Svg:
    """One picture: its defs and body collected, written out as SVG text."""

    def __init__(self, width, height, view=(100, 100)):
        self.width, self.height, self.view = width, height, view
        self.defs, self.body = [], []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return "%s%d" % (stem, self._ids)

    def add(self, text):
        self.body.append(text)
        return self

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("g")
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, ' stop-opacity="%s"' % fmt(a) if a != 1 else "") for o, c, a in _stops(stops))
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.35, cy=0.3, r=0.8):
        gid = self.uid("r")
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (
            fmt(o), c, ' stop-opacity="%s"' % fmt(a) if a != 1 else "") for o, c, a in _stops(stops))
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, fmt(cx), fmt(cy), fmt(r), s))
        return "url(#%s)" % gid

    def shaded(self, d, tones, outline=OUTLINE, width=5, shine=True):
        """A shape (path data) filled light to dark from the top, outlined, with
        a soft highlight band along its top."""
        light, base, dark = tones
        fill = self.linear([(0, light), (0.45, base), (1, dark)])
        self.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                 % (d, fill, outline, fmt(width)))
        if shine:
            cid = self.uid("c")
            self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
            self.add('<g clip-path="url(#%s)"><ellipse cx="34" cy="24" rx="30" ry="16" '
                     'fill="#FFFFFF" opacity="0.45" transform="rotate(-20 34 24)"/></g>' % cid)
        return self

    def text(self, x, y, size, words, fill=OUTLINE, anchor="middle", weight="normal",
             stroke=None, stroke_width=0):
        """Words in the installed Japanese gothic font."""
        extra = ""
        if stroke:
            extra = ' stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke"' % (
                stroke, fmt(stroke_width))
        self.add('<text x="%s" y="%s" font-family="IPAGothic" font-size="%s" font-weight="%s" '
                 'text-anchor="%s" fill="%s"%s>%s</text>'
                 % (fmt(x), fmt(y), fmt(size), weight, anchor, fill, extra, escape(words)))
        return self

    def text_svg(self):
        vw, vh = self.view
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
               % (fmt(self.width), fmt(self.height), fmt(vw), fmt(vh))]
        if self.defs:
            out.append("<defs>" + "".join(self.defs) + "</defs>")
        out.extend(self.body)
        out.append("</svg>")
        return "\n".join(out) + "\n"


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], 1
        else:
            yield s


def fit_size(words, width, largest):
    """The font size at which words fill at most width: letters of Japanese
    script are one em wide in the gothic font, the others half an em."""
    ems = sum(1 if ord(c) > 0x2E7F else 0.5 for c in words)
    return min(largest, width / ems) if ems else largest


def escape(words):
    return words.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def write(rel, svg):
    """Writes one source, rel under assets/art (e.g. "picture/block_1_1.svg")."""
    path = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(svg.text_svg())
    return path


# --- shapes as path data ---------------------------------------------------

def rounded_rect(x, y, w, h, r):
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ"
            % tuple(fmt(v) for v in (x + r, y, x + w - r, r, r, x + w, y + r, y + h - r, r, r,
                                     x + w - r, y + h, x + r, r, r, x, y + h - r, y + r, r, r,
                                     x + r, y)))


def circle(cx, cy, r):
    return "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % tuple(
        fmt(v) for v in (cx - r, cy, r, r, cx + r, cy, r, r, cx - r, cy))


def ellipse(cx, cy, rx, ry):
    return "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % tuple(
        fmt(v) for v in (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy))


def polygon(points):
    return "M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in points) + "Z"


def rounded_polygon(points, r):
    """A polygon whose corners are rounded by quadratic curves of size r."""
    n = len(points)
    out = []
    for i in range(n):
        px, py = points[i - 1]
        cx, cy = points[i]
        nx, ny = points[(i + 1) % n]
        a = _toward(cx, cy, px, py, r)
        b = _toward(cx, cy, nx, ny, r)
        out.append(("M" if i == 0 else "L") + "%s %s" % (fmt(a[0]), fmt(a[1])))
        out.append("Q%s %s %s %s" % (fmt(cx), fmt(cy), fmt(b[0]), fmt(b[1])))
    return "".join(out) + "Z"


def _toward(x0, y0, x1, y1, r):
    d = math.hypot(x1 - x0, y1 - y0)
    t = min(r, d / 2) / d if d else 0
    return x0 + (x1 - x0) * t, y0 + (y1 - y0) * t


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    out = []
    for k in range(2 * n):
        a = math.radians(turn + k * 180 / n)
        rad = outer if k % 2 == 0 else inner
        out.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return out


def star(cx, cy, outer, inner=None, round_by=4):
    return rounded_polygon(star_points(cx, cy, outer, inner or outer * 0.5), round_by)


def heart(cx, cy, s):
    """A heart about 2s wide, centred near (cx, cy)."""
    p = lambda x, y: "%s %s" % (fmt(cx + x * s), fmt(cy + y * s))  # noqa: E731
    return ("M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s Z" % (
        p(0, 0.95), p(-0.6, 0.5), p(-1.05, 0.1), p(-1, -0.38), p(-0.95, -0.85), p(-0.3, -1.05),
        p(0, -0.55), p(0.3, -1.05), p(0.95, -0.85), p(1, -0.38), p(1.05, 0.1), p(0.6, 0.5),
        p(0, 0.95)))


def drop(cx, cy, s):
    """A water drop, point up, about 2s tall."""
    p = lambda x, y: "%s %s" % (fmt(cx + x * s), fmt(cy + y * s))  # noqa: E731
    return "M%s C%s %s %s A%s %s 0 0 1 %s C%s %s %s Z" % (
        p(0, -1.05), p(0.2, -0.7), p(0.78, -0.2), p(0.78, 0.3), fmt(0.78 * s), fmt(0.74 * s),
        p(-0.78, 0.3), p(-0.78, -0.2), p(-0.2, -0.7), p(0, -1.05))


def diamond(cx, cy, w, h, r=5):
    return rounded_polygon([(cx, cy - h), (cx + w, cy), (cx, cy + h), (cx - w, cy)], r)


def arrow(cx, cy, length, width, angle=0.0, head=None):
    """A fat arrow pointing along angle (degrees, 0 = right), centred on (cx, cy)."""
    head = head or width * 1.9
    h2, w2 = length / 2, width / 2
    raw = [(-h2, -w2), (h2 - head * 0.8, -w2), (h2 - head * 0.8, -head / 2), (h2, 0),
           (h2 - head * 0.8, head / 2), (h2 - head * 0.8, w2), (-h2, w2)]
    return rounded_polygon(_turn(raw, cx, cy, angle), 1.5)


def double_arrow(cx, cy, length, width, angle=0.0):
    """An arrow with a head at each end."""
    head = width * 2
    h2, w2 = length / 2, width / 2
    k = h2 - head * 0.8
    raw = [(-h2, 0), (-k, -head / 2), (-k, -w2), (k, -w2), (k, -head / 2), (h2, 0),
           (k, head / 2), (k, w2), (-k, w2), (-k, head / 2)]
    return rounded_polygon(_turn(raw, cx, cy, angle), 1.5)


def _turn(raw, cx, cy, angle):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in raw]


def blob(cx, cy, rx, ry, bumps, depth, phase=0.0):
    """A soft round outline with gentle bumps (clouds, bushes, splats)."""
    n = bumps * 6
    points = []
    for k in range(n):
        a = 2 * math.pi * k / n
        rr = 1 + depth * math.cos(bumps * a + phase)
        points.append((cx + rx * rr * math.cos(a), cy + ry * rr * math.sin(a)))
    return smooth_closed(points)


def smooth_closed(points):
    """A closed curve through the points (Catmull-Rom as cubic Beziers)."""
    n = len(points)
    out = ["M%s %s" % (fmt(points[0][0]), fmt(points[0][1]))]
    for i in range(n):
        p0, p1, p2, p3 = points[i - 1], points[i], points[(i + 1) % n], points[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append("C%s %s %s %s %s %s" % tuple(fmt(v) for v in (c1 + c2 + p2)))
    return "".join(out) + "Z"


def mix(a, b, t):
    """Two #RRGGBB colours mixed, t of the way from a to b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(int(round(x + (y - x) * t)) for x, y in zip(ca, cb))


def tones(base):
    """Light, base and dark tones of one colour."""
    return mix(base, WHITE, 0.45), base, mix(base, "#000000", 0.3)
