#!/usr/bin/env python3
"""The layers point one way: each folder of src/ includes only its own
headers and those of the folders below it, and SDL only in the platform.

    check_layers.py SRC_DIR

Prints each include that points up (file and line) and exits 1; exits 0
when every include points down. A folder the order does not know fails as
well, so that a new folder is given its place before anything uses it.
"""

import pathlib
import re
import sys

# Lowest first: a folder may include itself and every folder before it.
LAYERS = ["platform", "world", "sim", "ui", "screens", "app"]

QUOTED = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')
SYSTEM_SDL = re.compile(r'^\s*#\s*include\s*[<"](SDL[^>"]*)[>"]')
SOURCES = {".h", ".hpp", ".cpp", ".cc"}


def problems_in(path: pathlib.Path, layer: str):
    rank = LAYERS.index(layer)
    text = path.read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), start=1):
        quoted = QUOTED.match(line)
        if quoted:
            target = quoted.group(1)
            if target not in LAYERS:
                yield number, f'includes "{target}/...", a folder that is no layer'
            elif LAYERS.index(target) > rank:
                yield number, f"includes {target}/, a layer above {layer}/"
        sdl = SYSTEM_SDL.match(line)
        if sdl and layer != "platform":
            yield number, f"includes {sdl.group(1)}: only platform/ may use SDL"


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    src = pathlib.Path(argv[1])
    if not src.is_dir():
        print(f"check_layers: {src} is not a folder", file=sys.stderr)
        return 2
    found = []
    for path in sorted(p for p in src.rglob("*") if p.is_file() and p.suffix in SOURCES):
        layer = path.relative_to(src).parts[0]
        if len(path.relative_to(src).parts) < 2 or layer not in LAYERS:
            found.append(f"{path}: lies outside the layers {', '.join(LAYERS)}")
            continue
        for number, why in problems_in(path, layer):
            found.append(f"{path}:{number}: {why}")
    for line in found:
        print(line)
    if found:
        print(f"check_layers: {len(found)} include(s) against the layer order {' < '.join(LAYERS)}")
        return 1
    print(f"check_layers: every include points down ({' < '.join(LAYERS)})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
