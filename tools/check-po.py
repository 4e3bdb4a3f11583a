#!/usr/bin/python3
"""Checks a translation catalogue of the game.

    tools/check-po.py po/en.po

Fails (exit 1, each fault on its own line) when msgfmt finds the catalogue
faulty or counts an untranslated or fuzzy entry, when a translation's
placeholders ({name}) are not those of its key (a plural's singular may
leave out {n}: "one regiment"), or when a translation still holds Japanese
characters.
"""

import re
import subprocess
import sys

PLACEHOLDER = re.compile(r"\{([A-Za-z_][A-Za-z0-9_]*)\}")
# Kana, CJK ideographs and punctuation, full-width forms: none belongs in a
# translation into a language written in Latin letters.
JAPANESE = re.compile(r"[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]")


def unquote(s):
    s = s.strip()
    assert s.startswith('"') and s.endswith('"'), s
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), s[1:-1])


def entries(path):
    """Active entries: dicts with ctxt, id, plural, strs (list), flags, line."""
    out, cur, field = [], None, None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip():
                if cur:
                    out.append(cur)
                cur, field = None, None
                continue
            if line.startswith("#~"):
                continue
            if cur is None:
                cur = {"ctxt": None, "id": None, "plural": None, "strs": {}, "flags": set(), "line": number}
            if line.startswith("#,"):
                cur["flags"].update(x.strip() for x in line[2:].split(","))
                continue
            if line.startswith("#"):
                continue
            m = re.match(r'(msgctxt|msgid_plural|msgid|msgstr(?:\[(\d+)\])?)\s+(".*")$', line)
            if m:
                key, index, text = m.group(1), m.group(2), unquote(m.group(3))
                if key == "msgctxt":
                    field = ("ctxt", None)
                elif key == "msgid":
                    field = ("id", None)
                elif key == "msgid_plural":
                    field = ("plural", None)
                else:
                    field = ("strs", int(index or 0))
                if field[0] == "strs":
                    cur["strs"][field[1]] = text
                else:
                    cur[field[0]] = text
            elif line.startswith('"') and field:
                if field[0] == "strs":
                    cur["strs"][field[1]] += unquote(line)
                else:
                    cur[field[0]] += unquote(line)
    if cur:
        out.append(cur)
    return [e for e in out if e["id"] is not None]


def check(path):
    faults = []
    run = subprocess.run(["msgfmt", "--check", "--statistics", "-o", "/dev/null", path],
                         capture_output=True, text=True, env={"LC_ALL": "C", "PATH": "/usr/bin:/bin"})
    if run.returncode != 0:
        faults.append(f"msgfmt refuses the catalogue:\n{run.stderr.strip()}")
    stats = run.stderr.strip().splitlines()[-1] if run.stderr.strip() else ""
    for kind in ("fuzzy", "untranslated"):
        m = re.search(rf"(\d+) {kind}", stats)
        if m and int(m.group(1)):
            faults.append(f"{m.group(1)} {kind} entries ({stats})")
    count = 0
    for e in entries(path):
        if e["id"] == "":
            continue
        count += 1
        where = f"{path}:{e['line']}: {e['id'][:40]!r}"
        if "fuzzy" in e["flags"]:
            faults.append(f"{where}: fuzzy")
        wanted = set(PLACEHOLDER.findall(e["id"]))
        forms = [e["strs"][k] for k in sorted(e["strs"])]
        for i, text in enumerate(forms):
            if not text:
                faults.append(f"{where}: not translated")
                continue
            have = set(PLACEHOLDER.findall(text))
            plural = e["plural"] is not None
            allowed = wanted | ({"n"} if plural else set())
            if have - allowed:
                faults.append(f"{where}: placeholders {sorted(have - allowed)} the key does not have")
            missing = wanted - have
            if plural and i == 0:
                missing -= {"n"}
            if missing:
                faults.append(f"{where}: placeholders {sorted(missing)} left out")
            if JAPANESE.search(text):
                faults.append(f"{where}: Japanese left in the translation: {text!r}")
    return count, faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    count, faults = check(sys.argv[1])
    for f in faults:
        print("FAIL:", f)
    print(f"catalogue check: {count} entries, {len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
