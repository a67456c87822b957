"""The country flags of the leaderboard rows, one loose picture per upper-case
country code (picture/JP.svg ...), 30 x 20 game pixels: simplified flags with
rounded corners and the dark outline of the other pictures."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit as k  # noqa: E402

W, H = 60, 40  # the view box; drawn at 30 x 20


def star(cx, cy, r, colour):
    points = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.42
        points.append("%s,%s" % (k.fmt(cx + rr * math.cos(a)), k.fmt(cy + rr * math.sin(a))))
    return '<polygon points="%s" fill="%s"/>' % (" ".join(points), colour)


def rect(x, y, w, h, colour):
    return '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (x, y, w, h, colour)


def flags():
    red, white, blue, navy = "#E23A3A", "#FFFFFF", "#2F5FC0", "#23336E"
    gold, black = "#F7C72E", "#3A2A22"
    stripes = "".join(rect(0, i * 40 / 7, W, 40 / 14, red) for i in range(7))
    return {
        "JP": rect(0, 0, W, H, white) + '<circle cx="30" cy="20" r="11" fill="%s"/>' % red,
        "US": rect(0, 0, W, H, white) + stripes + rect(0, 0, 26, 22, navy)
        + "".join(star(5 + 8 * (i % 3), 5 + 6 * (i // 3), 2.2, white) for i in range(9)),
        "GB": rect(0, 0, W, H, navy)
        + '<path d="M0 0L60 40M60 0L0 40" stroke="%s" stroke-width="8"/>' % white
        + '<path d="M0 0L60 40M60 0L0 40" stroke="%s" stroke-width="3"/>' % red
        + rect(24, 0, 12, H, white) + rect(0, 14, W, 12, white)
        + rect(27, 0, 6, H, red) + rect(0, 17, W, 6, red),
        "FR": rect(0, 0, 20, H, blue) + rect(20, 0, 20, H, white) + rect(40, 0, 20, H, red),
        "DE": rect(0, 0, W, 14, black) + rect(0, 13, W, 14, red) + rect(0, 26, W, 14, gold),
        "CN": rect(0, 0, W, H, red) + star(12, 11, 7, gold)
        + "".join(star(x, y, 2.4, gold) for x, y in ((22, 5), (26, 10), (26, 16), (22, 21))),
        "TW": rect(0, 0, W, H, red) + rect(0, 0, 30, 20, navy)
        + '<circle cx="15" cy="10" r="6" fill="%s"/>' % white,
        "KR": rect(0, 0, W, H, white) + '<circle cx="30" cy="20" r="10" fill="%s"/>' % blue
        + '<path d="M20 20A10 10 0 0 1 40 20A5 5 0 0 1 30 20A5 5 0 0 0 20 20Z" fill="%s"/>' % red,
    }


def main():
    clip = k.rounded_rect(1, 1, W - 2, H - 2, 5)
    for code, body in flags().items():
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20" viewBox="0 0 %d %d">'
               '<clipPath id="c"><path d="%s"/></clipPath><g clip-path="url(#c)">%s</g>'
               '<path d="%s" fill="none" stroke="%s" stroke-width="2"/></svg>\n'
               % (W, H, clip, body, clip, k.OUTLINE))
        path = os.path.join(k.ART, "picture", code + ".svg")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(svg)


if __name__ == "__main__":
    main()
