#!/usr/bin/env python3
"""Writes the settings window's pictures as SVG sources under
assets/art/picture/Sprite/Setting/: the gear button, the check mark, the
row pictures of music, sound and name display (drawn as pictures, the same
in every language) and the notice rows named per language (the Japanese
ones in Japanese script, the _en ones in English).

    python3 tools/art/setting_art_gen.py
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # no cache folder beside the tools
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit as k  # noqa: E402
from svgkit import Svg  # noqa: E402
import ui_art_gen as ui  # noqa: E402

INK = k.OUTLINE
OUT = os.path.join("picture", "Sprite", "Setting")


def gear():
    svg = Svg(56, 56)
    teeth = []
    for t in range(16):
        r = 46 if t % 2 == 0 else 36
        for da in (-9, 9):
            a = math.radians(t * 22.5 + da * (0.6 if t % 2 == 0 else 1.0))
            teeth.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    svg.shaded(k.rounded_polygon(teeth, 2), ui.GREY, width=5)
    svg.add('<circle cx="50" cy="50" r="14" fill="#FBF3E2" stroke="%s" stroke-width="5"/>' % INK)
    return svg


def row_plate(symbol=None, words=None, width=200):
    """A row label width x 34: a plate with a picture or a line of words, the
    words as large as fit."""
    svg = Svg(width, 34, (width, 34))
    svg.add('<rect x="1.5" y="1.5" width="%d" height="31" rx="10" fill="#FFF6E4" stroke="#D6B078" stroke-width="3"/>'
            % (width - 3))
    if symbol:
        symbol(svg)
    if words:
        size = k.fit_size(words, width - 16, 18)
        svg.text(width / 2, 17 + size * 0.36, size, words, INK)
    return svg


def icon_at(picture, x=100, size=28):
    def draw(svg):
        scale = size / picture.view[0]
        svg.add('<g transform="translate(%s 3) scale(%s)">%s</g>' % (k.fmt(x - size / 2), k.fmt(scale),
                                                                     ui.nested(svg, picture)))
    return draw


def name_tag():
    svg = Svg(28, 28)
    svg.shaded(k.rounded_rect(6, 22, 88, 56, 12), ui.PINK, width=5)
    svg.add('<circle cx="26" cy="50" r="10" fill="#FFFFFF" stroke="%s" stroke-width="4"/>' % INK)
    for y in (40, 58):
        svg.add('<path d="M44 %d H80" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>' % y)
    return svg


WORDS = {  # name: (Japanese, English, width)
    "setting_life": ("ライフ回復のお知らせ", "Lives refilled notice", 200),
    "setting_baby": ("赤ちゃん誕生のお知らせ", "New baby notice", 200),
    "setting_push": ("お知らせを受け取る", "Get notices", 200),
    "setting_name_input": ("名前を入力する", "Enter your name", 200),
    "setting_cat_name": ("ペットの名前", "Pet names", 200),
    "setting_help": ("ヘルプ", "Help", 200),
    "setting_privacy_policy": ("プライバシーポリシー", "Privacy policy", 200),
    "setting_language": ("言語", "Language", 110),
    "setting_button_language": ("ボタンの言語", "Buttons", 110),
    "setting_description": ("お問い合わせID", "Contact ID", 120),
}


def pictures():
    out = [("gear", gear()), ("setting_check", ui.check_mark(28, 28)),
           ("setting_music", row_plate(icon_at(ui.sound_button("bgm", True)))),
           ("setting_se", row_plate(icon_at(ui.sound_button("se", True)))),
           ("setting_name_disp", row_plate(icon_at(name_tag())))]
    for name, (jp, en, width) in WORDS.items():
        out.append((name, row_plate(words=jp, width=width)))
        out.append((name + "_en", row_plate(words=en, width=width)))
    return out


def main():
    for name, svg in pictures():
        k.write(os.path.join(OUT, name + ".svg"), svg)


if __name__ == "__main__":
    main()
