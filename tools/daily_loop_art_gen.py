#!/usr/bin/env python3
"""Writes the daily loop's pictures: the login bonus calendar, the mission
icons, the 44 collectibles, the sale button and the house buttons.

    python3 tools/daily_loop_art_gen.py   # into assets/art/picture/
"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "art", "picture")
OUTLINE = "#6B3A1E"


def gradient(top, mid, bottom):
    return (f'<linearGradient id="g1" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="0.45" stop-color="{mid}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def rounded(x, y, w, h, r):
    return (f'M{x + r} {y}H{x + w - r}A{r} {r} 0 0 1 {x + w} {y + r}V{y + h - r}A{r} {r} 0 0 1 {x + w - r} {y + h}'
            f'H{x + r}A{r} {r} 0 0 1 {x} {y + h - r}V{y + r}A{r} {r} 0 0 1 {x + r} {y}Z')


def star(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + 180 * i / points)
        pts.append(f"{cx + r * math.cos(a):.2f} {cy + r * math.sin(a):.2f}")
    return "M" + "L".join(pts) + "Z"


def write(name, width, height, vw, vh, body, defs=""):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {vw} {vh}">\n'
            + (f"<defs>{defs}</defs>\n" if defs else "") + body + "</svg>\n")
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def shine(clip):
    return (f'<g clip-path="url(#{clip})"><ellipse cx="34" cy="24" rx="30" ry="16" fill="#FFFFFF" '
            f'opacity="0.45" transform="rotate(-20 34 24)"/></g>\n')


def button(name, colours, symbol):
    w, h = 114.29, 100
    path = rounded(4, 4, w - 8, h - 8, 46)
    defs = gradient(*colours) + f'<clipPath id="c2"><path d="{path}"/></clipPath>'
    body = (f'<path d="{path}" fill="url(#g1)" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>\n'
            + shine("c2") + symbol)
    write(name, 64, 56, w, h, body, defs)


def frames():
    for n, (fill, edge) in {1: ("#FFF6E2", "#E8C48A"), 2: ("#FFE39A", "#F29A2E")}.items():
        path = rounded(4, 4, 92, 128, 14)
        body = (f'<path d="{path}" fill="{fill}" stroke="{OUTLINE}" stroke-width="6" stroke-linejoin="round"/>\n'
                f'<path d="{rounded(12, 12, 76, 112, 9)}" fill="none" stroke="{edge}" stroke-width="5"/>\n')
        write(f"login_bonus_frame_{n}", 56, 76, 100, 136, body)


def logo(name, fill, mark):
    path = rounded(6, 6, 308, 84, 40)
    defs = gradient(*fill) + f'<clipPath id="c2"><path d="{path}"/></clipPath>'
    body = (f'<path d="{path}" fill="url(#g1)" stroke="{OUTLINE}" stroke-width="8" stroke-linejoin="round"/>\n'
            + shine("c2")
            + f'<path d="{star(48, 48, 26, 11)}" fill="#FFF6C0" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>\n'
            + f'<path d="{star(272, 48, 26, 11)}" fill="#FFF6C0" stroke="{OUTLINE}" stroke-width="4" stroke-linejoin="round"/>\n'
            + mark)
    write(name, 320, 96, 320, 96, body, defs)


def calendar_mark():
    # A calendar page with today's ring: no words, the window's texts say the rest.
    return (f'<path d="{rounded(112, 18, 96, 62, 10)}" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="5"/>\n'
            f'<path d="M112 36H208" stroke="{OUTLINE}" stroke-width="5"/>\n'
            f'<path d="M112 34V28A10 10 0 0 1 122 18H198A10 10 0 0 1 208 28V34Z" fill="#F06A5A"/>\n'
            f'<circle cx="160" cy="58" r="13" fill="none" stroke="#F29A2E" stroke-width="6"/>\n')


def paw_mark():
    toes = "".join(f'<ellipse cx="{160 + dx}" cy="{36 + dy}" rx="8" ry="10" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="4"/>'
                   for dx, dy in ((-22, 6), (-8, -4), (8, -4), (22, 6)))
    return (toes + f'<ellipse cx="160" cy="62" rx="22" ry="17" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="5"/>\n')


def sparkle():
    body = "".join(f'<path d="{star(50, 50, r, r * 0.28, 4, a)}" fill="{c}" opacity="{o}"/>\n'
                   for r, a, c, o in ((46, -90, "#FFF3A0", 0.9), (30, -45, "#FFFFFF", 0.95)))
    write("login_bonus_sparkle", 72, 72, 100, 100, body)


# The fifteen mission types' symbols, drawn on a round badge.
MISSION = {
    1: ("#F2A38A", '<path d="M30 62Q26 40 46 34Q66 30 72 46Q78 64 60 70Q42 74 30 62Z" fill="#C8553D" stroke="#6B3A1E" stroke-width="4"/><circle cx="70" cy="66" r="8" fill="#FFFFFF" stroke="#6B3A1E" stroke-width="4"/>'),
    2: ("#8FC8F0", '<path d="M22 50Q42 28 66 50Q42 72 22 50Z" fill="#5A9ED8" stroke="#6B3A1E" stroke-width="4"/><path d="M66 50L80 38V62Z" fill="#5A9ED8" stroke="#6B3A1E" stroke-width="4" stroke-linejoin="round"/><circle cx="36" cy="47" r="3" fill="#6B3A1E"/>'),
    3: ("#A8DC8A", '<path d="M50 78Q34 60 40 36Q50 24 60 36Q66 60 50 78Z" fill="#F2922E" stroke="#6B3A1E" stroke-width="4"/><path d="M50 30Q40 16 34 20M50 30Q58 14 66 20" fill="none" stroke="#3E9A3A" stroke-width="5" stroke-linecap="round"/>'),
    4: ("#FFE7A0", '<ellipse cx="50" cy="54" rx="22" ry="28" fill="#FFFFFF" stroke="#6B3A1E" stroke-width="4"/><circle cx="50" cy="58" r="11" fill="#FFC83A"/>'),
    5: ("#F8B8D0", '<path d="M28 60H72L64 80H36Z" fill="#E88AB0" stroke="#6B3A1E" stroke-width="4" stroke-linejoin="round"/><path d="M30 60Q30 36 50 36Q70 36 70 60Z" fill="#FFF3F6" stroke="#6B3A1E" stroke-width="4"/><circle cx="50" cy="32" r="6" fill="#E84A5F" stroke="#6B3A1E" stroke-width="3"/>'),
    6: ("#F0C890", '<path d="M24 58Q24 34 50 34Q76 34 76 58V70H24Z" fill="#D89A50" stroke="#6B3A1E" stroke-width="4" stroke-linejoin="round"/><path d="M38 44V56M50 42V56M62 44V56" stroke="#F8DCA8" stroke-width="4" stroke-linecap="round"/>'),
    7: ("#C8B0F0", '<path d="' + star(50, 52, 28, 12) + '" fill="#FFD45C" stroke="#6B3A1E" stroke-width="4" stroke-linejoin="round"/>'),
    8: ("#FFD0B0", '<path d="M30 70Q30 50 50 50Q70 50 70 70Z" fill="#FFFFFF" stroke="#6B3A1E" stroke-width="4"/><path d="M44 50V36Q44 30 50 30Q56 30 56 36V50" fill="#BFE3FF" stroke="#6B3A1E" stroke-width="4"/>'),
    9: ("#F0D0A0", '<ellipse cx="50" cy="62" rx="30" ry="10" fill="#FFFFFF" stroke="#6B3A1E" stroke-width="4"/><path d="M28 60Q28 36 50 36Q72 36 72 60Z" fill="#E8E8EE" stroke="#6B3A1E" stroke-width="4"/><circle cx="50" cy="32" r="5" fill="#E8E8EE" stroke="#6B3A1E" stroke-width="3"/>'),
    10: ("#F2A0A0", '<path d="' + rounded(24, 34, 52, 36, 6) + '" fill="#FFFFFF" stroke="#6B3A1E" stroke-width="4"/><path d="M24 38L50 56L76 38" fill="none" stroke="#6B3A1E" stroke-width="4" stroke-linejoin="round"/>'),
    11: ("#FFE08A", '<circle cx="50" cy="52" r="24" fill="#FFC83A" stroke="#6B3A1E" stroke-width="4"/><circle cx="50" cy="52" r="15" fill="none" stroke="#D88A14" stroke-width="4"/>'),
    12: ("#A8E0E0", '<path d="M30 34H70V66L60 76H30Z" fill="#FFFFFF" stroke="#6B3A1E" stroke-width="4" stroke-linejoin="round"/><path d="M44 50C40 47 37 44 38 41C39 38 43 37 44 40C45 37 49 38 50 41C51 44 48 47 44 50Z" fill="#FF7AA8"/>'),
    13: ("#B8A8E8", '<circle cx="50" cy="48" r="22" fill="#E8E0FF" stroke="#6B3A1E" stroke-width="4"/><path d="M34 72H66L60 64H40Z" fill="#8A6AC8" stroke="#6B3A1E" stroke-width="4" stroke-linejoin="round"/><circle cx="43" cy="42" r="6" fill="#FFFFFF" opacity="0.8"/>'),
    14: ("#9AD0F8", '<path d="' + rounded(26, 30, 22, 22, 5) + '" fill="#F06A5A" stroke="#6B3A1E" stroke-width="4"/><path d="' + rounded(52, 30, 22, 22, 5) + '" fill="#5AB0F0" stroke="#6B3A1E" stroke-width="4"/><path d="' + rounded(39, 54, 22, 22, 5) + '" fill="#FFD45C" stroke="#6B3A1E" stroke-width="4"/>'),
    15: ("#F8C8A0", '<circle cx="50" cy="52" r="25" fill="#FFFFFF" stroke="#6B3A1E" stroke-width="4"/><path d="M50 52L50 27A25 25 0 0 1 72 64Z" fill="#F06A5A"/><path d="M50 52L72 64A25 25 0 0 1 28 64Z" fill="#5AB0F0"/><circle cx="50" cy="52" r="5" fill="#6B3A1E"/>'),
}


def mission_icons():
    for t, (colour, symbol) in MISSION.items():
        body = (f'<circle cx="50" cy="50" r="44" fill="{colour}" stroke="{OUTLINE}" stroke-width="6"/>\n' + symbol + "\n")
        write(f"icon_mission_{t}", 60, 60, 100, 100, body)


# The collectibles: eleven rows of four, each a small treasure of its own
# shape and colour, so a black silhouette still tells them apart.
SHAPES = ["shell", "leaf", "gem", "flower"]
PALETTE = ["#F06A5A", "#F2922E", "#FFD45C", "#8ED06A", "#3EB8A0", "#5AB0F0", "#6A7AE8", "#B07AE8",
           "#F07AB8", "#C8A070", "#8A9AA8"]


def collectible(kind, colour):
    if kind == "shell":
        ribs = "".join(f'<path d="M50 80L{50 + 34 * math.cos(math.radians(a)):.1f} {62 - 34 * math.sin(math.radians(a)):.1f}" stroke="{OUTLINE}" stroke-width="3"/>'
                       for a in (30, 60, 90, 120, 150))
        return (f'<path d="M14 62A36 36 0 0 1 86 62L50 82Z" fill="{colour}" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>' + ribs)
    if kind == "leaf":
        return (f'<path d="M50 14Q86 34 62 78Q50 88 38 78Q14 34 50 14Z" fill="{colour}" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>'
                f'<path d="M50 20V84" stroke="{OUTLINE}" stroke-width="4" stroke-linecap="round"/>')
    if kind == "gem":
        return (f'<path d="M26 36L40 20H60L74 36L50 84Z" fill="{colour}" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>'
                f'<path d="M26 36H74M40 20L50 36L60 20M50 36V84" fill="none" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
    petals = "".join(f'<ellipse cx="{50 + 20 * math.cos(math.radians(a)):.1f}" cy="{50 + 20 * math.sin(math.radians(a)):.1f}" rx="15" ry="15" fill="{colour}" stroke="{OUTLINE}" stroke-width="4"/>'
                     for a in range(-90, 270, 72))
    return petals + f'<circle cx="50" cy="50" r="11" fill="#FFF3A0" stroke="{OUTLINE}" stroke-width="4"/>'


def collectibles():
    for row in range(11):
        for column in range(4):
            body = collectible(SHAPES[column], PALETTE[row]) + "\n"
            write(f"c_{row + 1}_{column + 1}", 80, 80, 100, 100, body)


def sale_button():
    path = "M50 6A44 44 0 1 0 50.01 6Z"
    defs = gradient("#FFB0A0", "#F06A5A", "#C83A30") + f'<clipPath id="c2"><path d="{path}"/></clipPath>'
    body = (f'<path d="{star(50, 50, 46, 36, 12)}" fill="url(#g1)" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round"/>\n'
            + f'<path d="M36 40Q36 30 50 30Q64 30 64 40H56Q56 36 50 36Q44 36 44 40Q44 44 52 46Q64 48 64 58Q64 70 50 70Q36 70 36 60H44Q44 64 50 64Q56 64 56 60Q56 56 48 54Q36 52 36 40Z" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="3"/>\n')
    write("bt_sale", 80, 80, 100, 100, body, defs)


def main():
    frames()
    logo("login_bonus_logo", ("#FFE39A", "#FFC83A", "#F29A2E"), calendar_mark())
    logo("cat_bonus_tx", ("#FFD0E0", "#F8A0C0", "#E07AA0"), paw_mark())
    sparkle()
    mission_icons()
    collectibles()
    sale_button()
    button("btn_mission", ("#9AD8F8", "#5AB0F0", "#2E78B8"),
           f'<g transform="translate(19.64 12.5) scale(0.75)"><path d="{rounded(22, 14, 56, 72, 8)}" fill="#FFFFFF" stroke="{OUTLINE}" stroke-width="5"/>'
           f'<path d="M32 36L38 42L48 30M32 58L38 64L48 52" fill="none" stroke="#5EE05A" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
           f'<path d="M56 38H68M56 60H68" stroke="{OUTLINE}" stroke-width="5" stroke-linecap="round"/></g>\n')
    button("btn_collection_book", ("#B8E09A", "#7AC05A", "#3E8A2E"),
           f'<g transform="translate(19.64 12.5) scale(0.75)"><path d="{rounded(20, 12, 60, 76, 8)}" fill="#FFF6E2" stroke="{OUTLINE}" stroke-width="5"/>'
           f'<path d="M30 12V88" stroke="{OUTLINE}" stroke-width="4"/>'
           f'<path d="{star(56, 50, 17, 7)}" fill="#FFD45C" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/></g>\n')


if __name__ == "__main__":
    main()
