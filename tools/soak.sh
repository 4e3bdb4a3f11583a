#!/bin/sh
# Long unattended games: each seed plays 40 game years (14400 days) with the
# world's invariants checked after every day; an ending is recorded and the
# game goes on (--keep-playing). Usage:
#   tools/soak.sh BUILD_DIR MODE FIRST_SEED LAST_SEED
# MODE is "passive" (--autoplay), "orders" (--autoplay=orders) or "sensible"
# (--autoplay=sensible). Prints one
# line per seed and exits 1 when any seed failed; the failing run's output is
# kept in BUILD_DIR/soak-<mode>-<seed>.log.
set -u
if [ $# -ne 4 ]; then
    echo "usage: $0 BUILD_DIR passive|orders|sensible FIRST_SEED LAST_SEED" >&2
    exit 2
fi
build=$1 mode=$2 first=$3 last=$4
case $mode in
    passive) autoplay=--autoplay ;;
    orders) autoplay=--autoplay=orders ;;
    sensible) autoplay=--autoplay=sensible ;;
    *) echo "$0: unknown mode $mode" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")/.." && pwd)
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
failed=0
seed=$first
while [ "$seed" -le "$last" ]; do
    log="$build/soak-$mode-$seed.log"
    start=$(date +%s)
    if "$build/vantor-keep" --headless --no-draw --seed "$seed" --new-game --run "$autoplay" --keep-playing \
        --check-invariants --until-day 14400 --frames 100000000 --dump "$build/soak-$mode-$seed.json" >"$log" 2>&1; then
        ending=$(grep -o '"ending": *-\?[0-9]*' "$build/soak-$mode-$seed.json" | head -1 | grep -o -- '-\?[0-9]*$')
        echo "seed $seed: ok ($(( $(date +%s) - start )) s, ending ${ending:-?})"
        rm -f "$log"
    else
        echo "seed $seed: FAILED, see $log"
        failed=1
    fi
    seed=$((seed + 1))
done
exit $failed
