#!/bin/sh
# The careful player plays the same game in English as in Japanese: it reads
# the screen's texts, and must read them alike in either language.
#   tests/app/language_same_game.sh BUILD_DIR SEED DAYS
# Plays seed SEED for DAYS days with --lang ja and with --lang en and fails
# unless the yearly figures are the same, line for line.
set -u
if [ $# -ne 3 ]; then
    echo "usage: $0 BUILD_DIR SEED DAYS" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
seed=$2
days=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

play() {
    root="$work/$1"
    mkdir -p "$root/data/save"
    for entry in "$build/data"/*; do
        case $(basename "$entry") in save | settings.json) ;; *) ln -s "$entry" "$root/data/" ;; esac
    done
    "$build/vantor-keep" --headless --no-draw --no-record --root "$root" --lang "$1" --seed "$seed" --new-game \
        --autoplay=sensible --keep-playing --until-day "$days" --frames 100000000 --yearly-stats "$work/$1.jsonl" \
        >"$work/$1.log" 2>&1 &
}
play ja
play en
wait
for lang in ja en; do
    if [ ! -s "$work/$lang.jsonl" ]; then
        echo "the run in $lang wrote no figures:"
        tail -5 "$work/$lang.log"
        exit 1
    fi
done
if cmp -s "$work/ja.jsonl" "$work/en.jsonl"; then
    echo "same game in ja and en: $(wc -l <"$work/ja.jsonl") years of seed $seed"
    exit 0
fi
echo "the careful player played another game in English (seed $seed):"
diff "$work/ja.jsonl" "$work/en.jsonl" | head -6 | cut -c1-400
echo "what it did in Japanese and in English:"
grep "sensible play" "$work/ja.log" "$work/en.log" | cut -c1-1500
exit 1
