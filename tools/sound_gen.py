#!/usr/bin/env python3
"""Writes the game's sound clips: assets/Sound/SE/<name>.wav for every effect
and assets/Sound/BGM/<name>.wav for the two music loops, with the names of
shell/sound_names.h.

Mono, 16-bit, 22,050 Hz. Deterministic: the same script always writes the
same bytes. The output is committed; the build does not run this script.
Run from anywhere:

    python3 tools/sound_gen.py
"""

import math
import os
import re
import struct
import sys
import wave

sys.dont_write_bytecode = True  # no cache folder beside the tools
from seeded import Seeded  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RATE = 22050
TAU = 2 * math.pi


# --- names -----------------------------------------------------------------

def read_names(array):
    """The strings of one constexpr array of shell/sound_names.h, in order."""
    with open(os.path.join(ROOT, "shell", "sound_names.h"), encoding="utf-8") as f:
        text = f.read()
    m = re.search(array + r"\s*=\s*\{(.*?)\};", text, re.S)
    if not m:
        raise SystemExit("sound_names.h has no " + array)
    return re.findall(r'"([^"]+)"', m.group(1))


# --- building blocks -------------------------------------------------------

def note(name):
    """Frequency of a note name such as "C5", "F#4" or "Bb3"."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis += 1
        rest = rest[1:]
    elif rest[0] == "b":
        semis -= 1
        rest = rest[1:]
    return 440.0 * 2 ** ((semis + (int(rest) - 4) * 12) / 12)


def wave_at(shape, phase):
    p = phase % 1.0
    if shape == "sine":
        return math.sin(TAU * p)
    if shape == "square":
        return 1.0 if p < 0.5 else -1.0
    if shape == "pulse":
        return 1.0 if p < 0.25 else -0.6
    if shape == "tri":
        return 4 * p - 1 if p < 0.5 else 3 - 4 * p
    if shape == "saw":
        return 2 * p - 1
    raise ValueError(shape)


def envelope(i, n, attack, release, decay):
    """Attack ramp, exponential decay (per second, 0 for none), release ramp."""
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (n - i) / (release * RATE)) if release > 0 else 1.0
    return a * r * math.exp(-decay * t)


def tone(freq, dur, shape="sine", end=None, attack=0.005, release=0.02, decay=0.0,
         vibrato=0.0, vib_rate=6.0, amp=1.0, curve=1.0):
    """One voice; with `end` the pitch glides from freq to end (curve > 1 bends
    the glide late, < 1 early)."""
    n = int(dur * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        f = freq
        if end is not None:
            f = freq + (end - freq) * (i / n) ** curve
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * vib_rate * i / RATE)
        phase += f / RATE
        out[i] = amp * wave_at(shape, phase) * envelope(i, n, attack, release, decay)
    return out


def noise(dur, seed, smooth=0.0, attack=0.002, release=0.02, decay=0.0, amp=1.0,
          smooth_end=None):
    """Filtered noise; `smooth` from 0 (white) towards 1 (dull); with
    `smooth_end` the filter opens or closes over the sound."""
    n = int(dur * RATE)
    src = Seeded(seed)
    out = [0.0] * n
    y = 0.0
    for i in range(n):
        k = smooth if smooth_end is None else smooth + (smooth_end - smooth) * i / n
        y = k * y + (1 - k) * src.signed()
        out[i] = amp * y * envelope(i, n, attack, release, decay)
    return out


def partials(base, ratios, dur, decay, amp=1.0, attack=0.002, shimmer=0.0):
    """A struck metal or glass body: sine partials at inharmonic ratios, the
    higher ones dying faster."""
    n = int(dur * RATE)
    out = [0.0] * n
    for k, ratio in enumerate(ratios):
        f = base * ratio
        level = amp / (1 + k * 0.7)
        d = decay * (1 + k * 0.6)
        for i in range(n):
            t = i / RATE
            wob = 1 + shimmer * math.sin(TAU * 5.5 * t + k)
            out[i] += (level * wob * math.sin(TAU * f * t) * math.exp(-d * t)
                       * envelope(i, n, attack, 0.02, 0))
    return out


def pluck(freq, dur, seed, damping=0.996, amp=1.0):
    """A plucked string (Karplus-Strong)."""
    n = int(dur * RATE)
    period = max(2, int(RATE / freq))
    src = Seeded(seed)
    buf = [src.signed() for _ in range(period)]
    out = [0.0] * n
    for i in range(n):
        j = i % period
        nxt = buf[(j + 1) % period]
        out[i] = amp * buf[j] * envelope(i, n, 0.001, 0.02, 0)
        buf[j] = damping * 0.5 * (buf[j] + nxt)
    return out


def drum(start, stop, dur, click=0.3, seed=1, decay=12.0, amp=1.0):
    """A membrane: a falling sine with a short noise click."""
    body = tone(start, dur, "sine", end=stop, attack=0.001, decay=decay, curve=0.4, amp=amp)
    return mix(body, noise(min(0.03, dur), seed, 0.3, decay=60, amp=click * amp))


def piano(freq, dur, amp=1.0):
    """A struck string: a few harmonics, the upper ones dying first."""
    n = int(dur * RATE)
    out = [0.0] * n
    for k, level in enumerate((1.0, 0.45, 0.25, 0.12, 0.06)):
        f = freq * (k + 1) * (1 + 0.0004 * k * k)
        d = 3.0 + 2.5 * k
        for i in range(n):
            t = i / RATE
            out[i] += amp * level * math.sin(TAU * f * t) * math.exp(-d * t) * \
                envelope(i, n, 0.002, 0.03, 0)
    return out


def silence(dur):
    return [0.0] * int(dur * RATE)


def mix(*layers):
    """Layers summed; a layer is a list, or (offset seconds, list)."""
    placed = [(0.0, l) if isinstance(l, list) else l for l in layers]
    n = max(int(off * RATE) + len(l) for off, l in placed)
    out = [0.0] * n
    for off, l in placed:
        o = int(off * RATE)
        for i, v in enumerate(l):
            out[o + i] += v
    return out


def seq(parts, gap=0.0):
    """Parts one after another, `gap` seconds apart (negative overlaps)."""
    layers = []
    t = 0.0
    for p in parts:
        layers.append((t, p))
        t += len(p) / RATE + gap
    return mix(*layers)


def arpeggio(notes, step, dur, shape="tri", decay=6.0, amp=1.0):
    return mix(*[(k * step, tone(note(n), dur, shape, decay=decay, amp=amp))
                 for k, n in enumerate(notes)])


def chord(notes, dur, shape="tri", decay=3.0, amp=1.0):
    return mix(*[tone(note(n), dur, shape, decay=decay, amp=amp / len(notes) * 2)
                 for n in notes])


def clicks(times, seed, length=0.012, smooth=0.2, amp=1.0):
    return mix(*[(t, noise(length, seed + k, smooth, decay=200, amp=amp))
                 for k, t in enumerate(times)])


def sparkle(notes, step, seed=0):
    return mix(*[(k * step, partials(note(n), [1, 2.76, 5.4], 0.35, 9, amp=0.6))
                 for k, n in enumerate(notes)])


def explosion(dur, seed, low=90):
    return mix(noise(dur, seed, 0.85, smooth_end=0.97, decay=5),
               tone(low, dur, "sine", end=low * 0.4, decay=6, amp=0.8))


# --- the effects -----------------------------------------------------------

BELL = [1, 2.0, 2.76, 4.07, 5.4]
GONG = [1, 1.48, 1.92, 2.47, 2.93, 3.58]


def effects():
    """Each effect's sound, by name. The kinds follow what the effect marks:
    taps click, rewards sparkle and climb, breaks crunch, fanfares hold chords."""
    return {
        "BlockClash": mix(noise(0.12, 1, 0.5, decay=30), drum(220, 110, 0.12, click=0.2)),
        "Bomb": explosion(0.55, 2),
        "Damage": tone(420, 0.26, "square", end=140, decay=4, amp=0.5),
        "EnemyExplosion": mix(explosion(0.7, 3, low=70), clicks([0.05, 0.13, 0.22, 0.34], 30)),
        "FallFinish": drum(190, 90, 0.09, click=0.1, decay=30),
        "HeatSound": noise(0.42, 4, 0.95, smooth_end=0.5, attack=0.3, release=0.1, amp=1.5),
        "LineRelease": mix(tone(300, 0.3, "saw", end=1600, amp=0.35, decay=3),
                           noise(0.3, 5, 0.3, smooth_end=0.8, decay=6, amp=0.4)),
        "Rainbow": arpeggio(["C5", "E5", "G5", "C6", "E6", "G6", "C7"], 0.05, 0.25),
        "Star": partials(note("G6"), BELL, 0.45, 7),
        "TouchSound": tone(1250, 0.05, "sine", decay=50, attack=0.001),
        "BlockSwap": tone(520, 0.1, "sine", end=840, decay=10),
        "SpecialBlockCreate": arpeggio(["E6", "A6"], 0.08, 0.2, "tri", decay=10),
        "RainbowBlockCreate": mix(arpeggio(["C6", "E6", "G6", "C7"], 0.06, 0.35, "sine", decay=5),
                                  tone(note("C7"), 0.5, "sine", vibrato=0.01, vib_rate=12,
                                       attack=0.2, amp=0.3)),
        "SpecialMixLine": seq([tone(300, 0.22, "saw", end=1400, amp=0.4),
                               tone(1400, 0.22, "saw", end=300, amp=0.4)]),
        "SpecialMixBomb": mix(explosion(0.6, 6), (0.05, chord(["C5", "G5", "C6"], 0.5, "square",
                                                              decay=4, amp=0.3))),
        "ClearBlock": tone(780, 0.07, "sine", end=1250, decay=25, attack=0.001),
        "MouseBorn": tone(2000, 0.16, "sine", end=2700, vibrato=0.04, vib_rate=30, decay=6),
        "MouseCrush": mix(tone(2500, 0.2, "sine", end=1100, decay=8),
                          noise(0.08, 7, 0.4, decay=40, amp=0.6)),
        "LockCrush": mix(partials(620, [1, 1.34, 2.21, 3.05], 0.3, 14),
                         noise(0.06, 8, 0.2, decay=50, amp=0.7)),
        "HinderCrush": clicks([0, 0.07, 0.15], 9, length=0.09, smooth=0.8, amp=1.6),
        "TimeBomb": seq([tone(880, 0.06, "square", amp=0.4), silence(0.1),
                         tone(880, 0.06, "square", amp=0.4)]),
        "TimeCountDown": tone(1000, 0.12, "square", decay=12, amp=0.45),
        "StageClear": seq([arpeggio(["C5", "E5", "G5"], 0.11, 0.2, "square", decay=6, amp=0.4),
                           chord(["C5", "E5", "G5", "C6"], 0.9, "square", decay=2.5, amp=0.4)],
                          gap=0.1),
        "GameOver": seq([arpeggio(["G4", "Eb4", "C4"], 0.2, 0.3, "tri", decay=3),
                         tone(note("G3"), 0.7, "tri", decay=2.5, vibrato=0.01)], gap=0.2),
        "GetNewCat": mix(arpeggio(["G5", "C6", "E6", "G6"], 0.09, 0.3, "tri", decay=5),
                         (0.36, sparkle(["C7", "E7", "G7"], 0.07))),
        "GetDiamond": sparkle(["E7", "B6", "G#7", "E7"], 0.06),
        "BuyItem": seq([tone(note("B5"), 0.08, "square", amp=0.35),
                        tone(note("E6"), 0.22, "square", decay=8, amp=0.35)]),
        "EatFood": clicks([0, 0.12, 0.24], 10, length=0.08, smooth=0.7, amp=1.2),
        "StageOpen": seq([tone(400, 0.2, "tri", end=900), chord(["A5", "C#6", "E6"], 0.35,
                                                                 "sine", decay=5)]),
        "StageLockOpen": mix(clicks([0, 0.05], 11, length=0.02, smooth=0.1),
                             (0.1, partials(note("E6"), BELL, 0.4, 6))),
        "TouchToStart": chord(["D5", "F#5", "A5", "D6"], 0.6, "sine", decay=4, amp=1.2),
        "Dialog": seq([tone(note("A5"), 0.06, "sine", decay=10), tone(note("D6"), 0.09,
                                                                      "sine", decay=14)]),
        "BookFlip": noise(0.2, 12, 0.3, smooth_end=0.85, attack=0.05, amp=0.8),
        "GetExp": arpeggio(["C6", "D6", "G6"], 0.06, 0.15, "tri", decay=12),
        "LevelUp": seq([arpeggio(["C5", "E5", "G5", "C6"], 0.09, 0.15, "square", decay=8,
                                 amp=0.35),
                        chord(["F5", "A5", "C6", "F6"], 0.6, "square", decay=3, amp=0.35)]),
        "UseHammer": mix(drum(150, 60, 0.2, click=0.8), (0.03, partials(900, [1, 1.6, 2.3], 0.2,
                                                                         18, amp=0.5))),
        "Stroke": mix(noise(0.35, 13, 0.9, attack=0.1, release=0.15, amp=0.8),
                      tone(520, 0.35, "sine", end=620, vibrato=0.03, vib_rate=4, attack=0.1,
                           amp=0.4)),
        "RestTouchBonus": sparkle(["G6", "B6", "D7", "G7"], 0.05),
        "Cry": seq([tone(1800, 0.12, "sine", end=1500, vibrato=0.05, vib_rate=25),
                    tone(1700, 0.15, "sine", end=1300, vibrato=0.05, vib_rate=25)], gap=0.03),
        "FatHouse": tone(110, 0.4, "tri", end=70, vibrato=0.08, vib_rate=7, decay=3, amp=1.2),
        "SetFood": partials(1500, [1, 1.5, 2.4], 0.22, 16),
        "Wheel": clicks([k * 0.045 for k in range(11)], 14, length=0.01, smooth=0.1, amp=0.9),
        "DrinkWater": seq([tone(300, 0.09, "sine", end=650), tone(330, 0.09, "sine", end=700),
                           tone(360, 0.1, "sine", end=760)], gap=0.04),
        "Rest5Touch": seq([tone(note(n), 0.06, "pulse", amp=0.3)
                           for n in ["C6", "D6", "E6", "F6", "G6"]], gap=0.025),
        "Seed": drum(420, 250, 0.12, click=0.1, decay=25),
        "Flower": arpeggio(["G5", "A5", "C6", "D6", "E6"], 0.07, 0.3, "sine", decay=6),
        "RebornLockBreak": mix(noise(0.1, 15, 0.0, decay=30, amp=0.7),
                               partials(2300, [1, 1.42, 2.13, 2.9], 0.35, 10)),
        "RebornLockReborn": tone(600, 0.4, "sine", end=1800, attack=0.3, release=0.06,
                                 vibrato=0.02, vib_rate=14),
        "Ribbon": tone(700, 0.3, "tri", end=1400, vibrato=0.06, vib_rate=10, decay=3),
        "Mushroom": seq([tone(200, 0.15, "sine", end=500), tone(500, 0.2, "sine", end=250,
                                                                decay=5)]),
        "TrainingLevelUp": arpeggio(["G5", "B5", "D6", "G6"], 0.1, 0.25, "pulse", decay=6,
                                    amp=0.4),
        "Dust": noise(0.3, 16, 0.9, attack=0.02, decay=8, amp=1.6),
        "AnimalCatch": tone(300, 0.15, "tri", end=900, decay=5),
        "AnimalRelease": tone(900, 0.15, "tri", end=300, decay=5),
        "ChangeShopCategory": mix(clicks([0], 17, length=0.01), tone(1500, 0.06, "sine",
                                                                     decay=40)),
        "Hurdle": tone(260, 0.3, "square", end=780, curve=0.5, decay=6, amp=0.35),
        "SwingFront": noise(0.3, 18, 0.95, smooth_end=0.6, attack=0.15, release=0.12, amp=1.4),
        "SwingBack": noise(0.3, 19, 0.6, smooth_end=0.95, attack=0.12, release=0.15, amp=1.4),
        "Slide": tone(1100, 0.5, "sine", end=250, curve=0.7, vibrato=0.02, vib_rate=20, decay=2),
        "CashExchange": mix(clicks([0, 0.04], 20, length=0.04, smooth=0.3),
                            (0.09, partials(note("C7"), BELL, 0.4, 6)),
                            (0.14, partials(note("G7"), BELL, 0.35, 7, amp=0.6))),
        "Gacha": mix(clicks([0, 0.06, 0.1, 0.17, 0.21, 0.28, 0.33, 0.4], 21, length=0.015,
                            smooth=0.2, amp=0.8),
                     (0.48, chord(["C6", "E6", "G6"], 0.35, "sine", decay=5))),
        "WakeUp": seq([tone(300, 0.25, "tri", end=600, attack=0.05),
                       tone(600, 0.25, "tri", end=350, decay=3)]),
        "Box": mix(drum(140, 90, 0.2, click=0.5, decay=15), noise(0.05, 22, 0.6, decay=40)),
        "BuildingComplete": seq([chord(["C5", "E5", "G5"], 0.2, "square", decay=5, amp=0.35),
                                 chord(["F5", "A5", "C6"], 0.2, "square", decay=5, amp=0.35),
                                 chord(["G5", "B5", "D6", "G6"], 0.5, "square", decay=3,
                                       amp=0.35)]),
        "BuildingHarvest": mix(*[(k * 0.07, partials(note(n), [1, 2.76], 0.2, 14, amp=0.7))
                                 for k, n in enumerate(["E7", "C7", "G7", "E7", "C8"])]),
        "BuyShop": seq([partials(note("A6"), BELL, 0.15, 12), partials(note("A6"), BELL, 0.25,
                                                                      8)]),
        "CityLevelUp": seq([arpeggio(["G4", "C5", "E5", "G5"], 0.1, 0.15, "saw", decay=8,
                                     amp=0.3),
                            chord(["C5", "E5", "G5", "C6"], 0.7, "saw", decay=2.5, amp=0.3)]),
        "CropHarvest": mix(pluck(note("G4"), 0.3, 23), (0.03, tone(900, 0.06, "sine", end=1400,
                                                                     decay=30))),
        "CropPlanting": mix(drum(120, 80, 0.15, click=0.2, decay=20),
                            noise(0.25, 24, 0.75, decay=12, amp=0.5)),
        "OrderButton": mix(clicks([0], 25, length=0.008, smooth=0.0), tone(900, 0.05, "tri",
                                                                          decay=50)),
        "OrderRecieve": seq([tone(note("E6"), 0.1, "tri", decay=8), tone(note("B6"), 0.2, "tri",
                                                                         decay=8)]),
        "OrderRewardReceive": mix(partials(note("E7"), [1, 2.76], 0.25, 12),
                                  (0.1, chord(["C6", "E6", "A6"], 0.4, "sine", decay=5))),
        "OrderStamp1": mix(drum(160, 110, 0.15, click=0.9, decay=25), noise(0.03, 26, 0.4,
                                                                            decay=80)),
        "OrderStamp2": mix(drum(240, 160, 0.15, click=0.9, decay=25),
                           (0.02, partials(1800, [1, 2.3], 0.18, 18, amp=0.3))),
        "StrokeExp": sparkle(["A6", "E7"], 0.08),
        "TreeHarvest": mix(seq([drum(700, 500, 0.07, click=0.3, decay=40),
                                drum(650, 450, 0.07, click=0.3, decay=40)]),
                           (0.12, noise(0.28, 27, 0.7, attack=0.05, amp=0.6))),
        "UseDiamond": mix(tone(note("E7"), 0.4, "sine", vibrato=0.015, vib_rate=18, decay=5),
                          (0.05, sparkle(["B7", "G#7"], 0.08))),
        "BuildingConstruction": seq([drum(500, 350, 0.1, click=0.8, decay=30)
                                     for _ in range(3)], gap=0.07),
        "BuildingFinish": chord(["D5", "F#5", "A5", "D6"], 0.6, "saw", decay=3.5, amp=0.7),
        "TreeConstruction": noise(0.5, 28, 0.8, smooth_end=0.6, attack=0.1, release=0.2,
                                  amp=1.0),
        "TreeFinish": arpeggio(["D6", "E6", "G6", "A6", "D7"], 0.07, 0.2, "sine", decay=10),
        "FoodHarvest": seq([tone(500, 0.06, "sine", end=900, decay=20),
                            partials(note("D7"), [1, 2.76], 0.25, 10)]),
        "LoginBonus": seq([arpeggio(["E5", "G5", "B5", "E6"], 0.08, 0.15, "pulse", decay=8,
                                    amp=0.35),
                           chord(["E5", "G#5", "B5", "E6"], 0.6, "pulse", decay=3, amp=0.35)]),
        "ReleaseNewCat": arpeggio(["E6", "C6", "A5", "F5"], 0.12, 0.35, "sine", decay=4),
        "Do": piano(note("C5"), 0.5),
        "Re": piano(note("D5"), 0.5),
        "Mi": piano(note("E5"), 0.5),
        "Fa": piano(note("F5"), 0.5),
        "Sol": piano(note("G5"), 0.5),
        "La": piano(note("A5"), 0.5),
        "Si": piano(note("B5"), 0.5),
        "Do_High": piano(note("C6"), 0.5),
        "Piano": mix(piano(note("C4"), 0.8, 0.5), piano(note("E4"), 0.8, 0.5),
                     piano(note("G4"), 0.8, 0.5)),
        "Drum": mix(drum(160, 50, 0.3, click=0.2, decay=10),
                    (0.0, noise(0.15, 29, 0.2, decay=25, amp=0.5))),
        "ExpGauge": seq([tone(800 + 120 * k, 0.03, "square", amp=0.25) for k in range(6)],
                        gap=0.012),
        "Serve": mix(noise(0.2, 31, 0.9, smooth_end=0.5, attack=0.08, amp=1.0),
                     (0.18, partials(1300, [1, 1.5, 2.4], 0.15, 20, amp=0.6))),
        "Receive": seq([tone(note("G6"), 0.08, "tri", decay=12), tone(note("D6"), 0.15, "tri",
                                                                      decay=10)]),
        "NotExtension": tone(150, 0.35, "square", vibrato=0.03, vib_rate=30, amp=0.35),
        "RemoveObstacle": mix(clicks([0, 0.05], 32, length=0.08, smooth=0.8, amp=1.4),
                              (0.12, tone(600, 0.15, "sine", end=1200, decay=10))),
        "LuckyCat": mix(*[(k * 0.09, partials(note(n), BELL, 0.4, 7, amp=0.6))
                          for k, n in enumerate(["C6", "D6", "E6", "G6", "A6", "C7"])]),
        "JapaneseDrum": mix(drum(85, 52, 0.6, click=0.25, decay=5),
                            noise(0.2, 33, 0.92, decay=12, amp=0.8)),
        "Gong": partials(140, GONG, 1.4, 1.8, shimmer=0.2),
        "Conga": drum(340, 255, 0.25, click=0.35, decay=14),
        "MonetaryOffering": mix(*[(t, partials(f, [1, 2.3, 3.9], 0.2, 18, amp=0.6))
                                  for t, f in [(0, 2600), (0.07, 3100), (0.16, 2800),
                                               (0.28, 3300)]],
                                (0.4, drum(180, 120, 0.2, click=0.4, decay=18))),
        "JapaneseBell": mix(*[(t, partials(3400, [1, 1.37, 2.05], 0.3, 11, amp=0.5))
                              for t in (0, 0.08, 0.17, 0.24, 0.36, 0.5)]),
    }


# --- the music -------------------------------------------------------------

def loop(bpm, beats, voices):
    """Notes placed on a loop of `beats` beats; tails that run past the end wrap
    to the start so the loop joins without a seam."""
    beat = 60.0 / bpm
    n = int(round(beats * beat * RATE))
    out = [0.0] * n
    for at, sound in voices:
        o = int(round(at * beat * RATE))
        for i, v in enumerate(sound):
            out[(o + i) % n] += v
    return out


def bgm_cage():
    """The house and town: a calm melody over soft plucked chords."""
    beat = 60.0 / 100
    voices = []
    chords = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]]
    for bar, ch in enumerate(chords):
        for j, n in enumerate(ch):
            voices.append((bar * 2 + j * 0.05, pluck(note(n), beat * 2, 40 + bar * 8 + j,
                                                     damping=0.994, amp=0.3)))
        voices.append((bar * 2, tone(note(ch[0][0] + "2"), beat * 1.9, "tri", decay=0.8,
                                     amp=0.35)))
    melody = [("E5", 0, 0.5), ("G5", 0.5, 0.5), ("A5", 1, 0.75), ("G5", 1.75, 0.25),
              ("E5", 2, 0.5), ("C5", 2.5, 0.5), ("D5", 3, 1),
              ("C5", 4, 0.5), ("E5", 4.5, 0.5), ("A5", 5, 1),
              ("G5", 6, 0.75), ("E5", 6.75, 0.25), ("D5", 7, 1)]
    for n, at, length in melody:
        voices.append((at, tone(note(n), beat * length, "sine", attack=0.02, release=0.08,
                                decay=1.2, vibrato=0.004, vib_rate=5, amp=0.35)))
    return loop(100, 8, voices)


def bgm_game():
    """The puzzle stage: a brisk square lead with bass and hi-hat."""
    beat = 60.0 / 132
    voices = []
    bass = ["A2", "A2", "F2", "F2", "C3", "C3", "G2", "G2"]
    for k, n in enumerate(bass):
        voices.append((k * 1.0, tone(note(n), beat * 0.45, "square", decay=4, amp=0.22)))
        voices.append((k * 1.0 + 0.5, tone(note(n) * 2, beat * 0.3, "square", decay=6,
                                           amp=0.14)))
    for k in range(16):
        voices.append((k * 0.5, noise(0.04, 60 + k, 0.0, decay=90, amp=0.18)))
    for k in (0, 2, 4, 6):
        voices.append((k, drum(150, 55, 0.18, click=0.3, decay=14, amp=0.45)))
    lead = [("A4", 0, 0.5), ("C5", 0.5, 0.5), ("E5", 1, 0.5), ("A5", 1.5, 0.5),
            ("F5", 2, 0.75), ("E5", 2.75, 0.25), ("C5", 3, 1),
            ("E5", 4, 0.5), ("G5", 4.5, 0.5), ("C6", 5, 0.5), ("G5", 5.5, 0.5),
            ("B5", 6, 0.75), ("A5", 6.75, 0.25), ("G5", 7, 1)]
    for n, at, length in lead:
        voices.append((at, tone(note(n), beat * length * 0.9, "pulse", decay=2.5, amp=0.16)))
    return loop(132, 8, voices)


# --- output ----------------------------------------------------------------

def write_wav(path, samples, peak, loudness):
    """16-bit mono at RATE, scaled to the root-mean-square `loudness` but never
    past `peak`, so short clicks and long chords sound about as loud."""
    top = max(1e-9, max(abs(v) for v in samples))
    rms = max(1e-9, math.sqrt(sum(v * v for v in samples) / len(samples)))
    scale = min(peak / top, loudness / rms)
    frames = bytearray()
    for v in samples:
        frames += struct.pack("<h", int(round(max(-1.0, min(1.0, v * scale)) * 32767)))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def trim_tail(samples, floor=0.002):
    """Drops the tail once the sound has died below `floor` of its peak."""
    top = max(abs(v) for v in samples)
    end = len(samples)
    while end > 1 and abs(samples[end - 1]) < floor * top:
        end -= 1
    return samples[:max(end, int(0.02 * RATE))]


def fade_ends(samples):
    n = min(len(samples) // 2, int(0.002 * RATE))
    for i in range(n):
        samples[i] *= i / n
        samples[-1 - i] *= i / n
    return samples


def main():
    sound_names = read_names("SoundTypeNames")
    bgm_names = read_names("BgmTypeNames")
    made = effects()
    missing = [n for n in sound_names if n not in made]
    extra = [n for n in made if n not in sound_names]
    if missing or extra:
        raise SystemExit("effects out of step with sound_names.h: missing %s, extra %s"
                         % (missing, extra))
    se_dir = os.path.join(ROOT, "assets", "Sound", "SE")
    bgm_dir = os.path.join(ROOT, "assets", "Sound", "BGM")
    for d in (se_dir, bgm_dir):
        if os.path.isdir(d):
            for f in os.listdir(d):
                if f.endswith(".wav"):
                    os.remove(os.path.join(d, f))
    for name in sound_names:
        clip = fade_ends(trim_tail(made[name]))
        write_wav(os.path.join(se_dir, name + ".wav"), clip, 0.8, 0.22)
    music = {"BgmCage": bgm_cage, "BgmGame": bgm_game}
    if sorted(music) != sorted(bgm_names):
        raise SystemExit("music out of step with sound_names.h: %s" % bgm_names)
    for name in bgm_names:
        write_wav(os.path.join(bgm_dir, name + ".wav"), music[name](), 0.6, 0.15)


if __name__ == "__main__":
    main()
