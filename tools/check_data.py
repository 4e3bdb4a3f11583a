#!/usr/bin/python3
"""Checks a generated data folder against what the game reads from it.

    /usr/bin/python3 tools/check_data.py build/data
    /usr/bin/python3 tools/check_data.py build/data --regen   # also: a second run gives the same bytes

Exits non-zero when a check fails and lists every failure.
"""

import argparse
import filecmp
import os
import struct
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True

ORIGINS = ["JAPAN", "UK", "ROMA", "FRANCE", "GERMAN"]
GIVEN = [f"{o}firstname{s}.csv" for o in ("japan", "uk", "france", "roma", "german") for s in "MF"]
PORTRAIT_FOLDERS = ["westM", "westF", "eastM", "eastF", "arabiaM", "arabiaF", "otherM", "otherF"]
MIN_NAMES = 40
MIN_FACES = 12

# Interface images and the size of what each one backs on screen.
PARTS = {
    "basewindow01.png": (200, 300), "basewindow02.png": (200, 300), "basewindow03.png": (200, 300),
    "basewindow04.png": (200, 300), "basewindow05.png": (200, 300),
    "eventmessagewindow.png": (200, 600), "statewindow.png": (600, 500),
    "characterstatewindow.png": (643, 500), "Xbutton.png": (36, 36),
    "leftbutton.png": (13, 13), "selectleftbutton.png": (13, 13),
    "rightbutton.png": (13, 13), "selectrightbutton.png": (13, 13),
    "slider.png": (101, 5), "bar.png": (7, 13), "charastatepopup.png": (180, 52),
    "devilkingdomwindow.png": (200, 150), "fairykingdomwindow.png": (200, 150),
    "informationwindow.png": (200, 150), "submainwindow.png": (200, 150),
    "popupwindowsmall.png": (150, 100), "popupwindowmedium.png": (250, 160),
    "boy.png": None, "girl.png": None,
}
# Chunks that would carry text or a time and break reproducible output.
BANNED_CHUNKS = {b"tEXt", b"zTXt", b"iTXt", b"tIME"}


class Report:
    def __init__(self):
        self.passed = 0
        self.failures = []

    def check(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failures.append(what)
        return ok


def read_lines(path):
    """CP932 lines of a list file, or raises ValueError with the reason."""
    with open(path, "rb") as f:
        raw = f.read()
    if raw and not raw.endswith(b"\r\n"):
        raise ValueError("last line does not end with CR LF")
    parts = raw.split(b"\r\n")[:-1] if raw else []
    out = []
    for n, line in enumerate(parts, 1):
        if b"\n" in line or b"\r" in line:
            raise ValueError(f"line {n}: stray line break")
        if len(line) > 127:
            raise ValueError(f"line {n}: {len(line)} bytes, more than 127")
        out.append(line.decode("cp932"))
    return out


def png_info(path):
    """(width, height, chunk names) of a PNG, read without Pillow."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, chunks, size = 8, [], None
    while pos < len(data):
        length, = struct.unpack(">I", data[pos:pos + 4])
        kind = data[pos + 4:pos + 8]
        if kind == b"IHDR":
            size = struct.unpack(">II", data[pos + 8:pos + 16])
        chunks.append(kind)
        pos += 12 + length
    if size is None or chunks[-1] != b"IEND":
        raise ValueError("broken PNG")
    return size[0], size[1], chunks


def check_png(rep, path, expect=None, ratio=None):
    try:
        w, h, chunks = png_info(path)
    except (OSError, ValueError) as e:
        rep.check(False, f"{path}: {e}")
        return None
    rep.check(not (BANNED_CHUNKS & set(chunks)), f"{path}: carries text or time chunks")
    if expect:
        rep.check((w, h) == expect, f"{path}: size {w}x{h}, expected {expect[0]}x{expect[1]}")
    if ratio:
        a, b = ratio
        rep.check(w * b == h * a, f"{path}: {w}x{h} is not in the ratio {a}:{b}")
    return w, h


def check_lists(rep, root):
    d = os.path.join(root, "list")
    lists = {}
    for name in ["familynamelist.csv", "monsternamelist.csv", "regimentspec.csv"] + GIVEN:
        path = os.path.join(d, name)
        if not rep.check(os.path.isfile(path), f"missing list {path}"):
            continue
        try:
            lists[name] = read_lines(path)
            rep.passed += 1
        except (ValueError, UnicodeDecodeError) as e:
            rep.check(False, f"{path}: {e}")

    fam = lists.get("familynamelist.csv", [])
    counts = {o: 0 for o in ORIGINS}
    for n, line in enumerate(fam, 1):
        cols = line.split(",")
        ok = len(cols) >= 2 and cols[0] != "" and cols[1] in counts
        if rep.check(ok, f"familynamelist.csv line {n}: no name or unknown origin key: {line!r}"):
            counts[cols[1]] += 1
    for o, k in counts.items():
        rep.check(k >= MIN_NAMES, f"familynamelist.csv: {k} names for {o}, fewer than {MIN_NAMES}")

    for name in GIVEN:
        lines = lists.get(name)
        if lines is None:
            continue
        rep.check(len(lines) >= MIN_NAMES, f"{name}: {len(lines)} names, fewer than {MIN_NAMES}")
        rep.check(all(x.strip() and "," not in x for x in lines), f"{name}: an empty line or a comma in a name")
        rep.check(len(set(lines)) == len(lines), f"{name}: a name appears twice")

    mon = lists.get("monsternamelist.csv")
    if mon is not None:
        rep.check(len(mon) == 5 and all(x.strip() for x in mon), f"monsternamelist.csv: {len(mon)} lines, expected 5 names")

    spec = lists.get("regimentspec.csv")
    if spec is not None:
        check_regiments(rep, spec[1:] if spec else [])


def check_regiments(rep, rows):
    rep.check(len(rows) == 52, f"regimentspec.csv: {len(rows)} rows after the header, expected 52")
    for n, line in enumerate(rows):
        cols = line.split(",")
        where = f"regimentspec.csv row {n}"
        if not rep.check(len(cols) == 12, f"{where}: {len(cols)} columns, expected 12"):
            continue
        try:
            ints = [int(cols[i]) for i in (0, 2, 3, 4, 5, 6, 7, 10, 11)]
            reals = [float(cols[8]), float(cols[9])]
        except ValueError:
            rep.check(False, f"{where}: a number column does not parse: {line!r}")
            continue
        rep.check(ints[0] == n, f"{where}: numbered {ints[0]}")
        melee, shoot, magic, mobility, defence = ints[2:7]
        rep.check(min(melee, shoot, magic) >= 0 and max(melee, shoot, magic) > 0, f"{where}: no attack value")
        rep.check(mobility > 0, f"{where}: mobility 0 gives no strength in the daily weighing")
        rep.check(0 <= defence <= 100, f"{where}: defence rate {defence} outside 0..100")
        rep.check(reals[0] > 0, f"{where}: exposure {reals[0]} must be positive")
        if n < 28:
            # Kingdom rows keep the regiment's own numbered name.
            rep.check(cols[1] == "NONE", f"{where}: a kingdom row must be named NONE")
        else:
            rep.check(cols[1] not in ("", "NONE"), f"{where}: a demon row needs a name")
            rep.check(ints[7] >= 1, f"{where}: deployment rule {ints[7]} below 1")


def check_latin(rep, root):
    """The Latin-letter lists beside the name lists: one line per name of the
    list, in its order, each with a form of Latin letters."""
    d = os.path.join(root, "list")
    for name in ["familynamelist.csv", "monsternamelist.csv"] + GIVEN:
        path = os.path.join(d, "latin", name)
        if not rep.check(os.path.isfile(path), f"missing Latin-letter list {path}"):
            continue
        try:
            with open(path, encoding="utf-8") as f:
                latin = [line.rstrip("\n").split(",") for line in f]
            stored = read_lines(os.path.join(d, name))
        except (OSError, ValueError, UnicodeDecodeError) as e:
            rep.check(False, f"{path}: {e}")
            continue
        columns = 3 if name == "familynamelist.csv" else 2
        rep.check(all(len(cols) == columns and all(cols) for cols in latin),
                  f"{path}: a line that is not {columns} non-empty fields")
        keys = [",".join(cols[:columns - 1]) for cols in latin]
        listed = [",".join(line.split(",")[:columns - 1]) for line in stored]
        rep.check(keys == listed, f"{path}: its names are not those of list/{name}, line for line")
        bad = [cols[-1] for cols in latin if any(ord(ch) >= 0x3000 for ch in cols[-1])]
        rep.check(not bad, f"{path}: Latin forms with Japanese letters: {bad[:5]}")


def check_graphics(rep, root):
    parts = os.path.join(root, "graph", "parts")
    for name, size in PARTS.items():
        path = os.path.join(parts, name)
        if rep.check(os.path.isfile(path), f"missing interface image {path}"):
            check_png(rep, path, size, None if size else (72, 100))
    for folder in PORTRAIT_FOLDERS:
        d = os.path.join(root, "graph", folder)
        if not rep.check(os.path.isdir(d), f"missing portrait folder {d}"):
            continue
        files = sorted(f for f in os.listdir(d) if f.lower().endswith((".png", ".jpg", ".bmp")))
        rep.check(len(files) >= MIN_FACES, f"{d}: {len(files)} portraits, fewer than {MIN_FACES}")
        contents = set()
        for f in files:
            p = os.path.join(d, f)
            check_png(rep, p, None, (72, 100))
            with open(p, "rb") as fh:
                contents.add(fh.read())
        rep.check(len(contents) == len(files), f"{d}: two portraits are the same picture")
    for king in ("devil", "fairyking"):
        d = os.path.join(root, "graph", "MF", king)
        files = sorted(os.listdir(d)) if os.path.isdir(d) else []
        if rep.check(len(files) >= 1, f"{d}: no picture"):
            for f in files:
                check_png(rep, os.path.join(d, f), None, (54, 75))


def check_folder(root):
    rep = Report()
    font_dir = os.path.join(root, "font")
    fonts = sorted(os.listdir(font_dir)) if os.path.isdir(font_dir) else []
    rep.check(fonts == ["ipaexm.ttf"], f"{font_dir}: expected only ipaexm.ttf, found {fonts}")
    if fonts == ["ipaexm.ttf"]:
        rep.check(os.path.islink(os.path.join(font_dir, fonts[0])),
                  "ipaexm.ttf is a copy, not a link to the system's font")
        with open(os.path.join(font_dir, fonts[0]), "rb") as f:
            rep.check(f.read(4) in (b"\x00\x01\x00\x00", b"OTTO", b"true"), "ipaexm.ttf is not a TrueType/OpenType file")
    rep.check(os.path.isdir(os.path.join(root, "save")), f"missing folder {root}/save")
    check_lists(rep, root)
    check_latin(rep, root)
    check_graphics(rep, root)
    return rep


def check_icons(rep, icons_dir):
    """The desktop icon in every size the hicolor theme gets, square."""
    for size in (48, 64, 128, 256):
        path = os.path.join(icons_dir, "hicolor", f"{size}x{size}", "apps", "vantor-keep.png")
        if rep.check(os.path.isfile(path), f"missing icon {path}"):
            check_png(rep, path, (size, size))


def check_reproducible(rep, root, font=None):
    """Runs the generator again into a fresh folder and compares every file."""
    gen = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gen_data.py")
    with tempfile.TemporaryDirectory() as tmp:
        again = os.path.join(tmp, "data")
        cmd = [sys.executable, "-B", gen, "--out", again] + (["--font", font] if font else [])
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
        for dirpath, _, files in os.walk(again):
            for f in files:
                b = os.path.join(dirpath, f)
                a = os.path.join(root, os.path.relpath(b, again))
                rep.check(os.path.isfile(a) and filecmp.cmp(a, b, shallow=False),
                          f"{os.path.relpath(b, again)}: a second run wrote different bytes")


def main():
    ap = argparse.ArgumentParser(description="check a generated data folder")
    ap.add_argument("data", help="the data folder")
    ap.add_argument("--regen", action="store_true", help="also check that a second run gives the same files")
    ap.add_argument("--font", help="font file for the second run (as given to gen_data.py)")
    ap.add_argument("--icons", help="also check the desktop icons written under this folder")
    args = ap.parse_args()
    rep = check_folder(args.data)
    if args.icons:
        check_icons(rep, args.icons)
    if args.regen:
        check_reproducible(rep, args.data, args.font)
    for f in rep.failures:
        print("FAIL:", f)
    print(f"data checks: {rep.passed} passed, {len(rep.failures)} failed")
    sys.exit(1 if rep.failures else 0)


if __name__ == "__main__":
    main()
