#!/usr/bin/python3
"""The game's screens in English hold no Japanese text.

    tests/app/english_screens.py BUILD_DIR

Plays short headless sessions in English (--lang en) through the screens:
the title, the settings, a new game's first report, the main screen, the
system window, the help, the chart of the war, a careless player's random
clicks (which open pages, menus and pop-ups) and years of unattended play
(the event log); each ends with a world dump. Fails when a line a window
drew (windows[].lines) holds a kana, a kanji or a full-width form, and
prints every such line once, with the sessions and windows that drew it.
The settings screen's language line names each language in its own words:
its two Japanese texts are the only ones allowed.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

JAPANESE = re.compile(r"[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]")
# Shown the same in every language: the way back for a player who cannot
# read the language on show.
ALLOWED = {"言語 / Language", "日本語"}

NEW_GAME = ["--seed", "3", "--new-game", "--run", "--setting", "stop_on_report=false"]
# name, options, script (frame action lines)
SESSIONS = [
    ("title", ["--frames", "5"], ""),
    ("settings", ["--frames", "20"], "5 click 400 312\n"),
    ("first report", ["--seed", "3", "--new-game", "--frames", "30"], ""),
    ("main screen", NEW_GAME + ["--frames", "60"], "20 tap escape\n"),
    ("system window", NEW_GAME + ["--frames", "100"], "20 tap escape\n80 click 220 127\n"),
    ("help", NEW_GAME + ["--frames", "60"], "20 tap escape\n40 tap f1\n"),
    ("war chart", NEW_GAME + ["--frames", "60"], "20 tap escape\n40 tap f2\n"),
    ("a passive year", ["--seed", "4", "--new-game", "--run", "--autoplay", "--keep-playing", "--until-day", "400",
                   "--frames", "100000000"], None),
    ("event log", ["--seed", "5", "--new-game", "--run", "--autoplay=orders", "--keep-playing", "--until-day",
                   "1080", "--frames", "100000000"], None),
    ("careful player", ["--seed", "6", "--new-game", "--run", "--autoplay=sensible", "--keep-playing",
                        "--until-day", "720", "--frames", "100000000"], None),
]
RANDOM_SEEDS = range(1, 5)
RANDOM_EVENTS = 400


def prepare_root(build, parent, name):
    root = os.path.join(parent, re.sub(r"[^a-z0-9]+", "-", name))
    os.makedirs(os.path.join(root, "data", "save"))
    data = os.path.join(build, "data")
    for entry in sorted(os.listdir(data)):
        if entry not in ("save", "settings.json"):
            os.symlink(os.path.join(data, entry), os.path.join(root, "data", entry))
    return root


def random_sessions(build):
    tool = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "random-play")
    out = []
    for seed in RANDOM_SEEDS:
        script = subprocess.run([sys.executable, tool, "script", "--seed", str(seed), "--events", str(RANDOM_EVENTS)],
                                check=True, capture_output=True, text=True).stdout
        last = max(int(line.split()[0]) for line in script.splitlines() if line and line[0].isdigit())
        out.append((f"random clicks {seed}", ["--seed", str(seed)] + NEW_GAME[2:] + ["--keep-playing",
                    "--frames", str(last + 30)], script))
    return out


def play(build, work, session):
    name, options, script = session
    root = prepare_root(build, work, name)
    command = [os.path.join(build, "vantor-keep"), "--headless", "--no-draw", "--no-record", "--lang", "en",
               "--root", root, "--dump", os.path.join(root, "dump.json")] + options
    if script is not None:
        path = os.path.join(root, "script.input")
        with open(path, "w") as f:
            f.write(script)
        command += ["--input", path]
    with open(os.path.join(root, "log"), "w") as log:
        code = subprocess.call(command, stdout=log, stderr=subprocess.STDOUT)
    if code not in (0, 11) or not os.path.exists(os.path.join(root, "dump.json")):
        with open(os.path.join(root, "log"), errors="replace") as f:
            return name, None, f"the game failed ({code}): {''.join(f.readlines()[-5:])}"
    with open(os.path.join(root, "dump.json")) as f:
        dump = json.load(f)
    return name, [(w["class"], line) for w in dump["windows"] for line in w["lines"]], None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="vk_english_screens_")
    failed = False
    found = {}  # line -> [(session, window class)]
    lines_seen = 0
    try:
        sessions = SESSIONS + random_sessions(build)
        with ThreadPoolExecutor(max_workers=2) as pool:
            for name, lines, error in pool.map(lambda s: play(build, work, s), sessions):
                if error:
                    print(f"{name}: {error}")
                    failed = True
                    continue
                lines_seen += len(lines)
                for window, line in lines:
                    if JAPANESE.search(line) and line not in ALLOWED:
                        found.setdefault(line, []).append((name, window))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for line, places in sorted(found.items(), key=lambda item: (item[1][0][1], item[0])):
        where = sorted(set(places))
        print(f"{where[0][1]}: {line!r}  ({', '.join(session for session, _ in where[:3])}"
              f"{', ...' if len(where) > 3 else ''})")
    if found:
        print(f"{len(found)} lines of Japanese on English screens ({lines_seen} lines read)")
        failed = True
    elif not failed:
        print(f"english screens: {lines_seen} lines read, none in Japanese")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
