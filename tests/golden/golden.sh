#!/bin/sh
# Golden outputs: seeded games whose world dumps and save files must stay
# byte-identical while the code changes shape without changing behaviour.
#   tests/golden/golden.sh check  BUILD_DIR   compare against the recorded files
#   tests/golden/golden.sh record BUILD_DIR   record them anew (a deliberate
#                                             change of behaviour; say why in
#                                             the commit)
# The recorded files are kept xz-compressed beside this script.
set -u
if [ $# -ne 2 ] || { [ "$1" != check ] && [ "$1" != record ]; }; then
    echo "usage: $0 check|record BUILD_DIR" >&2
    exit 2
fi
mode=$1
build=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
game="$build/vantor-keep"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each case runs in a start directory of its own whose data folder shares the
# build's lists and images but has an empty save folder.
prepare_root() {
    root="$work/$1"
    mkdir -p "$root/data/save"
    for entry in "$build/data"/*; do
        [ "$(basename "$entry")" = save ] || ln -s "$entry" "$root/data/"
    done
}

failed=0
# compare NAME FILE: FILE against the recorded NAME.xz (or record it).
compare() {
    golden="$here/$1.xz"
    if [ ! -f "$2" ]; then
        echo "golden $1: the run wrote no file"
        failed=1
        return
    fi
    if [ "$mode" = record ]; then
        xz -9e -T1 -c "$2" >"$golden"
        echo "golden $1: recorded"
    elif [ ! -f "$golden" ]; then
        echo "golden $1: nothing recorded (run: $0 record BUILD_DIR)"
        failed=1
    elif xz -dc "$golden" | cmp -s - "$2"; then
        echo "golden $1: identical"
    else
        echo "golden $1: DIFFERS"
        xz -dc "$golden" >"$work/$1.expected"
        diff "$work/$1.expected" "$2" | head -20
        failed=1
    fi
}

# run NAME ARGS...: one headless game in its own root; its exit code must be 0.
run() {
    name=$1
    shift
    prepare_root "$name"
    if ! "$game" --headless --no-draw --root "$root" --dump "$root/dump.json" "$@" >"$root/log" 2>&1; then
        echo "golden $name: the game failed:"
        tail -5 "$root/log"
        failed=1
    fi
}

for seed in 1 2 3; do
    run "new-$seed" --seed "$seed" --new-game --frames 20
    compare "new-$seed.json" "$root/dump.json"
done

for seed in 1 2; do
    run "passive-$seed" --seed "$seed" --new-game --run --autoplay --keep-playing \
        --setting autosave_span=360 --until-day 14400 --frames 100000000
    compare "passive-$seed.json" "$root/dump.json"
    compare "passive-$seed.sav" "$root/data/save/savedata1.sav"
    # The save read back: what was loaded is dumped as it stands.
    saved="$root/data/save/savedata1.sav"
    prepare_root "passive-$seed-loaded"
    cp "$saved" "$root/data/save/savedata1.sav"
    if ! "$game" --headless --no-draw --root "$root" --dump "$root/dump.json" --seed 1 --load 1 --frames 20 \
        >"$root/log" 2>&1; then
        echo "golden passive-$seed-loaded: the game failed:"
        tail -5 "$root/log"
        failed=1
    fi
    compare "passive-$seed-loaded.json" "$root/dump.json"
done

for seed in 4 5; do
    run "orders-$seed" --seed "$seed" --new-game --run --autoplay=orders --keep-playing \
        --setting autosave_span=360 --until-day 3600 --frames 100000000
    compare "orders-$seed.json" "$root/dump.json"
    compare "orders-$seed.sav" "$root/data/save/savedata1.sav"
done

exit $failed
