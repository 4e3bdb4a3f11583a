#!/usr/bin/python3
"""Writes the game's data folder: font, name lists (and their Latin-letter
forms in list/latin), regiment table, interface images and portraits;
and, asked to, the icons for the desktop's menu.

    /usr/bin/python3 tools/gen_data.py --out build/data [--icons build/icons]

Runs are reproducible: the same sources give byte-identical files. The font
is a link to the system's font file, not a copy of it. Files of the folders
this tool owns that it did not write are removed; data/save is created when
missing and otherwise left alone (it holds the player's saves).
"""

import time

# Taken before the generator's modules are read: the stamp gets this time, so
# a source edited while a run is under way is newer than the stamp and the
# next build runs the generator again.
START = time.time()

import argparse  # noqa: E402
import os  # noqa: E402
import sys  # noqa: E402
from concurrent.futures import ProcessPoolExecutor  # noqa: E402

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

try:
    from PIL import Image  # noqa: F401
except ImportError:  # pragma: no cover - depends on the machine
    sys.exit("gen_data.py needs Pillow: install the Debian package python3-pil "
             "and run this script with /usr/bin/python3")

from datagen import icon, names, portraits, regiments, ui  # noqa: E402
from datagen.common import png_bytes, write_bytes, write_cp932_lines, write_link, write_utf8_lines  # noqa: E402

DEFAULT_FONT = "/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf"
PORTRAIT_FOLDERS = portraits.FOLDERS
KINGS = {"devil": "devil.png", "fairyking": "fairyking.png"}


def portrait_file(folder, index):
    return f"{folder}{index + 1:02d}.png"


def render_job(job):
    kind, key, index = job
    if kind == "face":
        return job, png_bytes(portraits.portrait(key, index))
    return job, png_bytes(portraits.portrait(key))


def list_files():
    out = {"familynamelist.csv": names.family_lines()}
    out.update(names.given_files())
    out["monsternamelist.csv"] = list(names.MONSTERS)
    out["regimentspec.csv"] = regiments.lines()
    return out


def generate(out_dir, font, jobs):
    written = set()

    def emit(rel, data):
        path = os.path.join(out_dir, rel)
        write_bytes(path, data)
        written.add(os.path.normpath(path))

    # Font: Debian keeps it up to date in its own package.
    if not os.path.isfile(font):
        sys.exit(f"font file not found: {font} (Debian package fonts-ipaexfont-mincho)")
    link = os.path.join(out_dir, "font", "ipaexm.ttf")
    write_link(link, os.path.abspath(font))
    written.add(os.path.normpath(link))

    # Lists, and beside them the same names in Latin letters.
    for name, lines in list_files().items():
        path = os.path.join(out_dir, "list", name)
        write_cp932_lines(path, lines)
        written.add(os.path.normpath(path))
    for name, lines in names.latin_files().items():
        path = os.path.join(out_dir, "list", "latin", name)
        write_utf8_lines(path, lines)
        written.add(os.path.normpath(path))

    # Portraits and the children's pictures, drawn in parallel.
    work = [("face", folder, i) for folder in PORTRAIT_FOLDERS for i in range(portraits.PER_FOLDER)]
    work += [("special", key, 0) for key in ("devil", "fairyking", "boy", "girl")]
    results = {}
    if jobs > 1:
        with ProcessPoolExecutor(max_workers=jobs) as pool:
            for job, data in pool.map(render_job, work, chunksize=4):
                results[job] = data
    else:
        for job in work:
            results[job] = render_job(job)[1]
    for folder in PORTRAIT_FOLDERS:
        for i in range(portraits.PER_FOLDER):
            emit(os.path.join("graph", folder, portrait_file(folder, i)), results[("face", folder, i)])
    for key, fname in KINGS.items():
        emit(os.path.join("graph", "MF", key, fname), results[("special", key, 0)])

    # Interface images.
    specials = {"boy": results[("special", "boy", 0)], "girl": results[("special", "girl", 0)]}
    images = ui.build(lambda key: None)
    for fname in ui.FILES:
        if fname in ("boy.png", "girl.png"):
            emit(os.path.join("graph", "parts", fname), specials[fname[:-4]])
        else:
            emit(os.path.join("graph", "parts", fname), png_bytes(images[fname]))

    os.makedirs(os.path.join(out_dir, "save"), exist_ok=True)
    prune(out_dir, written)


def generate_icons(icons_dir):
    """The icon in the hicolor theme's sizes, as the theme lays them out."""
    for size, img in icon.icons().items():
        write_bytes(os.path.join(icons_dir, "hicolor", f"{size}x{size}", "apps", "vantor-keep.png"), png_bytes(img))


def prune(out_dir, written):
    """Removes files left by an older run from the folders this tool owns."""
    owned = ["font", "list", os.path.join("graph", "parts"), os.path.join("graph", "MF")]
    owned += [os.path.join("graph", f) for f in PORTRAIT_FOLDERS]
    for rel in owned:
        top = os.path.join(out_dir, rel)
        for root, dirs, files in os.walk(top, topdown=False):
            for f in files:
                p = os.path.normpath(os.path.join(root, f))
                if p not in written:
                    os.remove(p)
            for d in dirs:
                p = os.path.join(root, d)
                if not os.listdir(p):
                    os.rmdir(p)


def contact_sheet(out_dir, path):
    """All portraits of the data folder on one sheet, one row per folder."""
    from PIL import Image
    rows = []
    for folder in PORTRAIT_FOLDERS:
        d = os.path.join(out_dir, "graph", folder)
        rows.append([Image.open(os.path.join(d, f)).convert("RGB") for f in sorted(os.listdir(d))])
    extra = [Image.open(os.path.join(out_dir, "graph", "MF", k, v)).convert("RGB").resize((144, 200), Image.LANCZOS)
             for k, v in KINGS.items()]
    extra += [Image.open(os.path.join(out_dir, "graph", "parts", f)).convert("RGB") for f in ("boy.png", "girl.png")]
    rows.append(extra)
    cols = max(len(r) for r in rows)
    sheet = Image.new("RGB", (cols * 146, len(rows) * 202), (0, 0, 0))
    for y, row in enumerate(rows):
        for x, im in enumerate(row):
            sheet.paste(im, (x * 146, y * 202))
    sheet.save(path)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="the data folder to write")
    ap.add_argument("--font", default=DEFAULT_FONT, help="the font file to copy into data/font")
    ap.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    ap.add_argument("--icons", help="also write the desktop icons under this folder (hicolor/NxN/apps)")
    ap.add_argument("--sheet", help="also write a contact sheet of all portraits to this PNG")
    ap.add_argument("--stamp", help="file to touch on success, dated when this run started")
    args = ap.parse_args(argv)
    generate(os.path.abspath(args.out), args.font, max(1, args.jobs))
    if args.icons:
        generate_icons(os.path.abspath(args.icons))
    if args.sheet:
        contact_sheet(os.path.abspath(args.out), args.sheet)
    if args.stamp:
        with open(args.stamp, "w"):
            pass
        os.utime(args.stamp, (START, START))
    print(f"data folder written to {args.out} in {time.time() - START:.1f} s")


if __name__ == "__main__":
    main()
