#!/usr/bin/python3
"""Lists the Japanese string literals of the sources, as a catalogue
template or as a plain list.

    tools/ja-texts.py src                 # every Japanese literal, as a .pot
    tools/ja-texts.py --unwrapped src     # only those no lookup call wraps

The .pot form gives each text once, with every place it comes from and the
code line around it, and marks the literals that are joined to other parts
with "+" (a name + a particle + a verb): those become whole sentences with
placeholders in the catalogue. Literals inside a lookup call (Tr, TrN, TrF,
TrC, TrNoop, TrNoopC) count as wrapped; a literal on a line ending in the comment
"// not shown" is no text of the player's (glyph lists, file names).
"""

import argparse
import os
import re
import sys

LOOKUPS = ("Tr", "TrN", "TrF", "TrC", "TrNoop", "TrNoopC")  # the keywords of tools/update-po
NOT_SHOWN = "// not shown"
# Files whose Japanese literals are no text of the player's: the marks the
# line breaking looks for, the glyphs drawn ahead at a loading screen.
NOT_SHOWN_FILES = ("src/ui/TextFit.cpp", "src/ui/Resources.cpp")


def literals(source):
    """(line, text, start, end) of every string literal outside comments;
    adjacent literals ("a" "b") are joined into one."""
    out = []
    i, n, line = 0, len(source), 1
    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
        elif source.startswith("//", i):
            j = source.find("\n", i)
            i = n if j < 0 else j
        elif source.startswith("/*", i):
            j = source.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += source.count("\n", i, j)
            i = j
        elif c == "'":
            j = i + 1
            while j < n and source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            start, first_line, text = i, line, ""
            while True:
                j = i + 1
                while j < n and source[j] != '"':
                    j += 2 if source[j] == "\\" else 1
                text += unescape(source[i + 1:j])
                i = j + 1
                # A literal continued by another after blanks and line ends.
                k = i
                while k < n and source[k] in " \t\r\n":
                    k += 1
                if k < n and source[k] == '"':
                    line += source.count("\n", i, k)
                    i = k
                    continue
                break
            out.append((first_line, text, start, i))
        else:
            i += 1
    return out


def unescape(body):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), body)


def is_japanese(text):
    return any(ord(ch) > 0x7F for ch in text)


def wrapped(source, start):
    """True when the literal at `start` is the text argument of a lookup."""
    before = source[max(0, start - 200):start]
    m = re.search(r"\b(" + "|".join(LOOKUPS) + r")\s*\(\s*(?:\"[^\"]*\"\s*,\s*)?$", before)
    return m is not None


def composed(source, start, end):
    """True when the literal is joined to other parts with '+'."""
    before = source[max(0, start - 40):start].rstrip()
    after = source[end:end + 40].lstrip()
    return before.endswith("+") or after.startswith("+")


def scan(roots):
    """text -> list of (path, line, code line, composed, wrapped)."""
    found = {}
    for root in roots:
        for folder, _, files in sorted(os.walk(root)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                if path.replace(os.sep, "/").endswith(NOT_SHOWN_FILES):
                    continue
                with open(path, encoding="utf-8") as f:
                    source = f.read()
                lines = source.split("\n")
                for line, text, start, end in literals(source):
                    code = lines[line - 1].strip()
                    if not is_japanese(text) or code.endswith(NOT_SHOWN):
                        continue
                    found.setdefault(text, []).append(
                        (path, line, code, composed(source, start, end), wrapped(source, start)))
    return found


def po_string(text):
    esc = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    if "\n" not in esc:
        return f'"{esc.replace(chr(10), "")}"'
    parts = esc.split("\n")
    pieces = [p + "\\n" for p in parts[:-1]] + ([parts[-1]] if parts[-1] else [])
    return '""\n' + "\n".join(f'"{p}"' for p in pieces)


def write_pot(found, out):
    out.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n')
    for text, places in found.items():
        for path, line, code, joined, _ in places:
            out.write(f"#. {'composed: ' if joined else ''}{code}\n")
        out.write("#: " + " ".join(f"{p}:{ln}" for p, ln, *_ in places) + "\n")
        out.write(f"msgid {po_string(text)}\nmsgstr \"\"\n\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("roots", nargs="+", help="source folders")
    ap.add_argument("--unwrapped", action="store_true",
                    help="list the literals no lookup wraps, one 'file:line: text' a line; exit 1 if any")
    args = ap.parse_args()
    found = scan(args.roots)
    if args.unwrapped:
        bad = [(p, ln, t) for t, places in found.items() for p, ln, _, _, w in places if not w]
        for p, ln, t in sorted(bad):
            print(f"{p}:{ln}: {t!r}")
        sys.exit(1 if bad else 0)
    write_pot(found, sys.stdout)


if __name__ == "__main__":
    main()
