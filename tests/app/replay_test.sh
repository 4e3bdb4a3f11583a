#!/bin/sh
# A session's replay plays to the same world.
#   replay_test.sh BUILD_DIR window-new   a new game played in a window under
#                                         a virtual display (orders, answers,
#                                         a save and a load, Space, menus),
#                                         replayed headless
#   replay_test.sh BUILD_DIR window-load  the same from a loaded slot, the
#                                         slot changed before the replay
#   replay_test.sh BUILD_DIR killed       a headless session killed while it
#                                         plays replays up to its last mark
# Each compares the two world dumps byte for byte.
set -u
if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR window-new|window-load|killed" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
mode=$2
here=$(cd "$(dirname "$0")" && pwd)
tools=$(cd "$here/../../tools" && pwd)
game="$build/vantor-keep"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A start folder of its own: the build's lists and images, an empty save folder.
prepare_root() {
    mkdir -p "$work/$1/data/save"
    for entry in "$build/data"/*; do
        [ "$(basename "$entry")" = save ] || ln -s "$entry" "$work/$1/data/"
    done
}

# session SEED EVENTS START: the deliberate start, then a random player's
# SEED script of EVENTS events moved to begin at frame START.
session() {
    cat "$here/replay-prefix.input"
    "$tools/random-play" script --seed "$1" --events "$2" | awk -v start="$3" '/^[0-9]/ { $1 = $1 + start } { print }'
}

# same DUMP_A DUMP_B WHAT
same() {
    if cmp -s "$1" "$2"; then
        echo "replay $mode: $3: identical"
    else
        echo "replay $mode: $3: the dumps DIFFER"
        diff "$1" "$2" | head -30
        exit 1
    fi
}

# window ROOT ARGS...: the game in a window on a virtual display.
window() {
    root=$1
    shift
    if ! xvfb-run -a -s "-screen 0 1024x768x24" "$game" --root "$work/$root" "$@" >"$work/$root.log" 2>&1; then
        echo "replay $mode: the window session failed:"
        tail -5 "$work/$root.log"
        exit 1
    fi
}

# replayed ROOT REPLAY DUMP [ARGS...]: the replay played headless.
replayed() {
    root=$1 file=$2 dump=$3
    shift 3
    prepare_root "$root"
    if ! "$game" --headless --root "$work/$root" --replay "$file" --dump "$dump" "$@" >"$work/$root.log" 2>&1; then
        echo "replay $mode: the replay failed:"
        tail -5 "$work/$root.log"
        exit 1
    fi
}

common="--run --keep-playing --setting stop_on_report=false"
case $mode in
window-new)
    prepare_root window
    session 3 300 220 >"$work/input"
    window window --seed 11 --new-game $common --input "$work/input" --record "$work/session.txt" \
        --frames 2000 --dump "$work/window.json"
    grep -q '^#! slot' "$work/session.txt" && { echo "replay $mode: a slot recorded from an empty save folder"; exit 1; }
    [ -f "$work/window/data/save/savedata2.sav" ] || { echo "replay $mode: the session did not save in slot 2"; exit 1; }
    replayed headless "$work/session.txt" "$work/replayed.json"
    same "$work/window.json" "$work/replayed.json" "a new game in a window, replayed headless"
    ;;
window-load)
    # The slot comes from a headless game a few years in.
    prepare_root saver
    "$game" --headless --no-draw --root "$work/saver" --seed 4 --new-game --run --autoplay --keep-playing \
        --setting autosave_span=360 --until-day 1100 --frames 100000000 >"$work/saver.log" 2>&1 ||
        { echo "replay $mode: the saving game failed"; tail -5 "$work/saver.log"; exit 1; }
    prepare_root window
    cp "$work/saver/data/save/savedata1.sav" "$work/window/data/save/savedata1.sav"
    "$tools/random-play" script --seed 5 --events 250 | awk '/^[0-9]/ { $1 = $1 + 30 } { print }' >"$work/input"
    window window --seed 12 --load 1 --keep-playing --input "$work/input" --record "$work/session.txt" \
        --frames 1600 --dump "$work/window.json"
    grep -q '^#! slot 1 ' "$work/session.txt" || { echo "replay $mode: the loaded slot is not in the replay"; exit 1; }
    # The slot the session began from is gone or changed: the replay holds its own.
    printf 'changed' | dd of="$work/window/data/save/savedata1.sav" bs=1 seek=200 conv=notrunc 2>/dev/null
    replayed headless "$work/session.txt" "$work/replayed.json"
    same "$work/window.json" "$work/replayed.json" "a loaded slot in a window, replayed headless"
    ;;
killed)
    # Recorded where every session keeps its replay, and killed while it plays.
    prepare_root killed
    session 6 400 220 >"$work/input"
    "$game" --headless --no-draw --root "$work/killed" --seed 13 --new-game $common --input "$work/input" \
        --frames 100000000 >"$work/killed.log" 2>&1 &
    pid=$!
    sleep 4
    kill -KILL $pid
    wait $pid 2>/dev/null
    file="$work/killed/data/save/replay-000001.txt"
    [ -f "$file" ] || { echo "replay $mode: no replay in the save folder: $(ls "$work/killed/data/save")"; exit 1; }
    grep -q '^#! end' "$file" && { echo "replay $mode: a killed session ended in order"; exit 1; }
    frames=$(sed -n 's/^#! reached //p' "$file" | tail -1)
    [ -n "$frames" ] && [ "$frames" -gt 0 ] || { echo "replay $mode: marks up to frame '${frames}' only"; exit 1; }
    replayed headless "$file" "$work/replayed.json" --no-draw
    grep -q "did not end in order" "$work/headless.log" || { echo "replay $mode: the cut-off was not told"; exit 1; }
    # The same start and input, told to stop at the last mark.
    prepare_root scripted
    "$game" --headless --no-draw --root "$work/scripted" --seed 13 --new-game $common --input "$work/input" \
        --frames "$frames" --dump "$work/scripted.json" >"$work/scripted.log" 2>&1 ||
        { echo "replay $mode: the scripted run failed"; exit 1; }
    same "$work/scripted.json" "$work/replayed.json" "a killed session, replayed up to frame $frames"
    ;;
*)
    echo "unknown mode $mode" >&2
    exit 2
    ;;
esac
