#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into OUT/<target>/.

Seeds come from the shipped assets, the kept test inputs (testing/data/) and
the reply bodies the tests send; small pictures, sounds and archives are made
here.

    python3 fuzz/make_seeds.py build-fuzz/seeds
"""
import io
import pathlib
import re
import struct
import sys
import zipfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA = ROOT / "testing" / "data"
ASSETS = ROOT / "assets"
CUT = b"\n--8<--\n"


def png(width, height, colour_type=6, depth=8):
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
    row = bytes((x * 37 + y) & 0xFF for y in range(1) for x in range(width * channels))
    raw = b"".join(b"\0" + row for _ in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    head = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    extra = chunk(b"PLTE", bytes(range(48))) if colour_type == 3 else b""
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + extra +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def wav(samples=800, rate=8000):
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate, 1, 8)
    data = bytes(128 for _ in range(samples))
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def zip_of(entries):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name, body in entries.items():
            z.writestr(name, body)
    return out.getvalue()


def test_replies():
    bodies = set()
    for test in (ROOT / "net").glob("*_test.cpp"):
        for m in re.finditer(r'Reply\(R"\((.*?)\)"\)', test.read_text(encoding="utf-8")):
            bodies.add(m.group(1).encode())
    return sorted(bodies)


def stage_text(rows, colours="5", eol="\n"):
    """A stage text as the editor writes it: 16 fields, then 11 board rows."""
    fields = [colours, "20", "0", "1000", "2000"] + ["0"] * 11
    text = ""
    for k, v in enumerate(fields):
        text += '"%s",' % v + (eol if k < 7 or k == 9 or k + 1 == len(fields) else "")
    text += ("+" + eol).join('"%s"' % r for r in rows) + ","
    return text.encode()


def main(out):
    out = pathlib.Path(out)
    tone = (DATA / "tone.ogg").read_bytes()
    atlas = b"# name x y w h pivot\na 0 0 2 2\nb 2 0 2 2 0 1\nc 0 2 4 2\n"
    pictures = [png(4, 4), png(3, 2, 2), png(2, 2, 0), png(5, 1, 3), png(1, 1, 4),
                png(2, 2, 6, 16), (DATA / "png_nullreason").read_bytes(),
                (DATA / "tga_bomb_as_png").read_bytes(),
                (DATA / "png_idat_length_2gb").read_bytes()]
    pictures += [p.read_bytes() for p in sorted((ASSETS / "Sprite").rglob("*.png"))]
    # The three smallest shipped sound effects.
    sounds = sorted((ASSETS / "Sound").rglob("*.wav"), key=lambda p: p.stat().st_size)[:3]
    shipped_wavs = [p.read_bytes() for p in sounds]
    replies = test_replies() + [
        b'{"status":true,"eof":false,"count":3,"result":true}',
        b'{"deviceId":"secret","change_code":"x\\"y","invitation_code":12}',
        b"not json", b""]
    seeds = {
        "json_map": [b'{"flag":true,"small":-3,"count":7,"big":9007199254740993,"unsignedCount":4,'
                     b'"ratio":0.5,"exact":1e300,"text":"\\u3042","maybe":null,"numbers":[1,2],'
                     b'"items":[{"id":1,"name":"a"}],"item":{"id":2},"names":["x"]}',
                     b"{}", b"[]", b'{"count":1.0}'] + test_replies(),
        "json_reply": [b"\0" + r for r in replies] + [b"\1" + replies[0]],
        "velkor_reply": [b"\0" + r for r in replies] + [b"\1" + replies[0]],
        "stage_text": [b"\0" + (ASSETS / "stages" / "StageDataExtra.txt").read_bytes(),
                       b"\1" + b"240,1,2,4,+\n5,6,\"7\",8,9,10,11,12,13,14,15,16,000"],
        # The shipped table's head, not all of it: a whole table per input
        # runs a few dozen times a second, this thousands.
        "localization_csv": [b"\0" + b"".join(
                                 (ASSETS / "localization" / "Localization.csv").read_bytes()
                                 .splitlines(keepends=True)[:16]),
                             (DATA / "loc_stoul").read_bytes(),
                             b"\1KEY,Japanese,English\ng,\"{0} {{1}}\",\"x\\ny\"\n",
                             b"\2a = b\nc = {0}\n"],
        "bundle_zip": [zip_of({"sheet.png": pictures[0], "sheet.atlas": atlas, "se.ogg": tone,
                               "se2.wav": wav(), "icon.png": pictures[1]}),
                       zip_of({"dir/": b"", "a.png": pictures[2]}),
                       zip_of({"se.wav": shipped_wavs[0], "logo.png": pictures[-1]}),
                       (DATA / "zip_bigsize.zip").read_bytes()],
        "bundle_entries": [CUT.join([pictures[0], atlas, pictures[1], tone, wav()]),
                           CUT.join([pictures[6], b"x 0 0 5e29 1\n", pictures[7],
                                     (DATA / "ogg_crash.ogg").read_bytes(), wav(3)])],
        "png": pictures,
        "audio_clip": [b"\0" + tone, b"\0" + (DATA / "ogg_crash.ogg").read_bytes(), b"\1" + wav(),
                       b"\1" + wav(0)] + [b"\1" + w for w in shipped_wavs],
    }
    seeds["stage_board"] = [stage_text(["ggggggggg"] + ["000000000"] * 9 + ["ggggggggg"]),
                            stage_text(["123412341"] * 11, colours="4"),
                            stage_text(["0a0b0c0d0"] + ["000000000"] * 10, eol="\r\n")]
    seeds["user_items"] = [b"_".join(str((i * 37) % 1000).encode() for i in range(141)),
                           b"5_7", b"", b"-2147483648_2147483647", b"1__2"]
    news = b'{"news":[{"id":1,"active":1,"sort":2,"titleJp":"t","titleEn":"t","textJp":"a\\nb",' \
           b'"textEn":"x","imageId":0,"updateVer":99,"isRead":0}],"eof":true}'
    seeds["game_replies"] = [b"\0" + news,
                             b"\1" + b'{"adList":[{"id":1,"flag":1}],"eof":true}',
                             b"\2" + b'{"referrerTypeList":[{"referrerType":0}],"eof":true}',
                             b"\3" + b'{"incentive_list":[{"id":1}],"eof":true}',
                             b"\4" + b'{"newDeviceChangeCode":"C1","expirationDatetime":"1","eof":true}',
                             b"\5" + b'{"isComplete":true,"errorCode":0,"eof":true}',
                             b"\6" + b'{"status":true,"eof":true}',
                             b"\7" + b'{"action_state01":1,"eof":true}'] + [b"\1" + r for r in replies]
    seeds["settings_json"] = [b'{"net.api_host":"127.0.0.1:8080","net.file_host":"h","a":7}',
                              b"{}", b"[]", b'{"a":{"b":1},"crypto.key":null}', b"not json"]
    for target, items in seeds.items():
        folder = out / target
        folder.mkdir(parents=True, exist_ok=True)
        for i, body in enumerate(items):
            (folder / f"seed{i:02d}").write_bytes(body)
    print(f"seeds in {out}: " + ", ".join(f"{t} {len(s)}" for t, s in seeds.items()))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "seeds")
