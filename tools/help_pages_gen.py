#!/usr/bin/env python3
"""Writes the help pages of the top bar, the pet help and the window before a
stage as SVG sources under assets/art/picture/Sprite/Help/; the build turns
each into the PNG bytes of a .bytes text asset of the same name, one per page
and language (the base names come from the localisation table):

    help_header_jp_1 .. 3, help_header_en_1 .. 3   the bar's own help
    help_cat_jp_1 .. 2,    help_cat_en_1 .. 2      the pet help
    help_ready_jp_10, 15,  help_ready_en_10, 15    the town's puzzle help, the
                                                   challenge stage
    help_ready_jp_1, 2, 6, 7, 8, 11, 14, 16, 18, 19 (and _en_)
                                                   the town's papers: the
                                                   building shop, cooking, the
                                                   animals list, the tables,
                                                   the menu, friends, the prize
                                                   wheel, the post office, the
                                                   collection book, the nursery

Each page shows a picture, its number and one line in its language (the
Japanese pages in Japanese script).

    python3 tools/help_pages_gen.py
"""

import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import svgkit as k  # noqa: E402
from svgkit import Svg  # noqa: E402
import board_art_gen as board  # noqa: E402
import ui_art_gen as ui  # noqa: E402
import map_art_gen as map_art  # noqa: E402
import building_art_gen as building  # noqa: E402

W, H = 400, 400


def place(svg, picture, x, y, size):
    """Another picture drawn at (x, y), size units wide, inside this one."""
    scale = size / picture.view[0]
    svg.add('<g transform="translate(%s %s) scale(%s)">%s</g>'
            % (k.fmt(x), k.fmt(y), k.fmt(scale), ui.nested(svg, picture)))


def paper(w, h, band=None):
    svg = Svg(w, h, (w, h))
    svg.add('<rect x="4" y="4" width="%d" height="%d" rx="24" fill="%s" stroke="%s" stroke-width="8"/>'
            % (w - 8, h - 8, k.PAPER, "#D6B078"))
    if band:
        svg.add('<path d="M4 28 A24 24 0 0 1 28 4 H%d A24 24 0 0 1 %d 28 V56 H4Z" fill="%s"/>' % (w - 28, w - 4, band))
    return svg


def caption(svg, lines, y, size=22):
    for i, line in enumerate(lines):
        svg.text(svg.width / 2, y + i * (size + 8), size, line, k.OUTLINE)


def page(number, total, pictures, lines):
    """pictures: (Svg, x, y, size) placed on the page."""
    svg = paper(W, H)
    svg.add('<circle cx="44" cy="44" r="26" fill="#FFB020" stroke="%s" stroke-width="5"/>' % k.OUTLINE)
    svg.text(44, 54, 28, str(number), "#FFFFFF", weight="bold")
    for picture, x, y, size in pictures:
        place(svg, picture, x, y, size)
    caption(svg, lines, 300)
    if total:
        for i in range(total):
            svg.add('<circle cx="%s" cy="372" r="6" fill="%s"/>'
                    % (k.fmt(W / 2 + (i - (total - 1) / 2) * 20), "#FFB020" if i + 1 == number else "#E0CCA8"))
    return svg


def row(*pictures, y=90, size=110):
    gap = 20
    x = (W - (len(pictures) * size + (len(pictures) - 1) * gap)) / 2
    return [(p, x + i * (size + gap), y, size) for i, p in enumerate(pictures)]


# base name, pages: (pictures, Japanese lines, English lines)
HELPS = [
    ("header", [
        (row(ui.heart_icon(), ui.hamster("sleep")), ["ハートがあるとステージで遊べるよ", "時間がたつと回復するよ"],
         ["A heart lets you play a stage.", "Hearts come back over time."]),
        (row(ui.gem(), ui.coin()), ["ダイヤとコインで", "お買い物ができるよ"], ["Spend diamonds and coins", "in the shops."]),
        (row(ui.wide_button(ui.GREEN, ui.map_symbol, 90, 70), ui.wide_button(ui.PINK, ui.house_symbol, 90, 70)),
         ["このボタンでマップとおうちを", "行ったり来たりできるよ"], ["This button takes you to the map", "and back home."]),
    ]),
    ("cat", [
        (row(ui.pet(1), ui.pet(2), ui.pet(3), size=90), ["なかよしのペットたちだよ"], ["These are your pets."]),
        (row(ui.finger(), ui.hamster("joy")), ["なでたり、えさをあげたりして", "かわいがってね"],
         ["Stroke them and feed them", "to make them happy."]),
    ]),
]

# base name, {page number: (pictures, Japanese lines, English lines)}
SINGLE_PAGES = [
    ("ready", {
        10: (row(map_art.stage_frame(1), ui.star_icon()), ["遊ぶステージをえらんで", "星を集めよう"],
             ["Choose a stage to play", "and collect its stars."]),
        15: (row(board.slime(k.BLOCK_COLOURS[0], "grumpy", crown=True, horns=True), ui.trophy()),
             ["むずかしいチャレンジステージだよ", "がんばってクリアしよう"], ["A hard challenge stage.", "Do your best to clear it!"]),
        1: (row(ui.coin(), building.table(2, 2, 2), building.kitchen(1, 2, 2)),
            ["お店で建物を買って", "町に置いてみよう"], ["Buy buildings in the shop", "and place them in your town."]),
        2: (row(building.kitchen(1, 2, 2), ui.hamster("joy"), building.dish(4, 0)),
            ["キッチンでペットが料理をつくるよ", "できたらタップして受け取ろう"],
            ["Your pet cooks in the kitchen.", "Tap it to collect the dish."]),
        6: (row(ui.pet(1), ui.pet(2), ui.pet(3), size=90), ["ペットの一覧だよ", "おうちに入れるペットをえらぼう"],
            ["This is the list of your pets.", "Choose who lives in the house."]),
        7: (row(building.table(2, 2, 2), ui.hamster("joy"), ui.coin()),
            ["テーブルでお客さんに料理を出すと", "コインがもらえるよ"], ["Serve visitors at a table", "to earn coins."]),
        8: (row(building.dish(2, 0), building.dish(5, 0), building.dish(7, 0), size=90),
            ["お客さんに出す料理を", "メニューからえらぼう"], ["Choose from the menu", "the dishes to serve."]),
        19: (row(ui.hamster("sleep"), ui.heart_icon()), ["子どものペットをお世話して", "大きく育てよう"],
             ["Take care of the baby pet", "and watch it grow."]),
        11: (row(ui.round_button(ui.GREEN, ui.friends_symbol, (90, 90)), ui.hamster("joy")),
             ["友達の町に遊びに行って", "ペットをなでてあげよう"], ["Visit your friends' towns", "and stroke their pets."]),
        14: (row(ui.round_button(ui.BLUE, ui.video_symbol, (90, 90)),
                 ui.round_button(ui.GOLD, ui.wheel_symbol, (90, 90)), ui.gem(), size=90),
             ["動画を見るとルーレットが回せるよ", "待ち時間はダイヤで短くできるよ"],
             ["Watch a video to spin the wheel.", "Diamonds can skip the wait."]),
        16: (row(ui.round_button(ui.BLUE, ui.mailbox_symbol, (90, 90)), building.dish(4, 0)),
             ["郵便局で料理をおねがいしたり", "友達に送ったりできるよ"],
             ["Ask for dishes at the post office", "and send some to friends."]),
        18: (row(ui.round_button(ui.GOLD, ui.book_symbol, (90, 90)), ui.trophy()),
             ["集めたものは図鑑で見られるよ", "そろえるとごほうびがもらえるよ"],
             ["Your finds are in the book.", "A full set earns a reward."]),
    }),
]


def main():
    out = os.path.join("picture", "Sprite", "Help")
    for base, pages in HELPS:
        for n, (pictures, jp, en) in enumerate(pages, 1):
            for lang, lines in (("jp", jp), ("en", en)):
                k.write(os.path.join(out, "help_%s_%s_%d.bytes.svg" % (base, lang, n)),
                        page(n, len(pages), pictures, lines))
    for base, pages in SINGLE_PAGES:
        for n, (pictures, jp, en) in pages.items():
            for lang, lines in (("jp", jp), ("en", en)):
                k.write(os.path.join(out, "help_%s_%s_%d.bytes.svg" % (base, lang, n)), page(n, 0, pictures, lines))


if __name__ == "__main__":
    main()
