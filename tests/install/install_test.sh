#!/usr/bin/env bash
# The game installed as the package installs it, into a staging folder, and
# played from there by a player with a home of their own:
#   tests/install/install_test.sh BUILD_DIR
# A new game saved through the system window and loaded again, with
# XDG_DATA_HOME unset and then set: the slot lands in the player's folder
# and nothing is written in the installed tree. The menu entry, the
# AppStream metadata and the manual page pass their validators.
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >"$work/install.log"
game=$stage/usr/games/vantor-keep
data=$stage/usr/share/games/vantor-keep/data

# Everything but the data folder, file by file: what the package holds.
expected="usr/games/vantor-keep
usr/share/applications/vantor-keep.desktop
usr/share/doc/vantor-keep/changelog.gz
usr/share/doc/vantor-keep/copyright
usr/share/icons/hicolor/128x128/apps/vantor-keep.png
usr/share/icons/hicolor/256x256/apps/vantor-keep.png
usr/share/icons/hicolor/48x48/apps/vantor-keep.png
usr/share/icons/hicolor/64x64/apps/vantor-keep.png
usr/share/locale/en/LC_MESSAGES/vantor-keep.mo
usr/share/man/man6/vantor-keep.6.gz
usr/share/metainfo/$(cd "$stage/usr/share/metainfo" && ls)"
found=$(cd "$stage" && find . \( -type f -o -type l \) -not -path './usr/share/games/*' | sed 's|^\./||' | LC_ALL=C sort)
[ "$found" = "$expected" ] || fail "installed files differ:
$(diff <(echo "$expected") <(echo "$found"))"
for folder in font list graph/parts graph/MF graph/westM; do
    [ -d "$data/$folder" ] || fail "no $folder in the installed data"
done
[ ! -e "$data/save" ] || fail "a save folder is installed under /usr"

# The font is Debian's, through a link relative within /usr.
link=$(readlink "$data/font/ipaexm.ttf" || true)
[ "$link" = "../../../../fonts/opentype/ipaexfont-mincho/ipaexm.ttf" ] || fail "font link is '$link'"
[ "$(ls "$data/font")" = ipaexm.ttf ] || fail "the font folder holds $(ls "$data/font")"
[ -f "/usr/share/games/vantor-keep/data/font/$link" ] || [ -f "/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf" ] ||
    fail "the font the link names is not on this machine"
# The staging folder stands in for the system: the font package's folder is
# where the link looks.
ln -s /usr/share/fonts "$stage/usr/share/fonts"

grep -qx "Exec=/usr/games/vantor-keep" "$stage/usr/share/applications/vantor-keep.desktop" ||
    fail "the menu entry does not start /usr/games/vantor-keep"
desktop-file-validate "$stage/usr/share/applications/vantor-keep.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$stage"/usr/share/metainfo/*.metainfo.xml >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/appstream.log")"

# The manual page reads cleanly and names every option --help lists.
man_text=$(LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -E UTF-8 -l "$stage/usr/share/man/man6/vantor-keep.6.gz" \
    2>"$work/man.err")
[ ! -s "$work/man.err" ] || fail "man reports: $(cat "$work/man.err")"
for section in NAME SYNOPSIS OPTIONS KEYS FILES "EXIT STATUS"; do
    grep -q "^$section" <<<"$man_text" || fail "the manual page has no $section"
done
"$game" --help >"$work/help.txt"
for option in $(grep -o -- '--[a-z][a-z-]*' "$work/help.txt" | sort -u); do
    grep -q -- "$option" <<<"$man_text" || fail "the manual page lacks $option"
done

# Start a new game with time running, close the opening report, open the
# system window a few days later (time stops; early, before any choice can
# hold time and keep the window shut) and press its セーブ; the report that
# follows shows.
cat >"$work/save.script" <<'EOF'
20 tap escape
80 click 220 127
90 click 400 459
EOF
snapshot() { (cd "$stage" && find . -printf '%p %y %s %m %T@\n' | LC_ALL=C sort); }
snapshot >"$work/before"

# play NAME HOME [XDG_DATA_HOME]: the save and the load, each in a start
# folder of its own that must stay empty; prints the slot file's folder.
play() {
    local name=$1 home=$2 xdg=${3:-}
    local cwd=$work/$name-cwd
    mkdir -p "$cwd" "$home"
    local -a environment=(env -u XDG_DATA_HOME HOME="$home")
    [ -z "$xdg" ] || environment+=(XDG_DATA_HOME="$xdg")
    (cd "$cwd" && "${environment[@]}" "$game" --headless --seed 5 --new-game --run --setting stop_on_report=false \
        --input "$work/save.script" --frames 110 --dump "$work/$name-saved.json" >"$work/$name-save.log" 2>&1) ||
        fail "$name: the saving run failed: $(tail -3 "$work/$name-save.log")"
    (cd "$cwd" && "${environment[@]}" "$game" --headless --load 1 --frames 20 --dump "$work/$name-loaded.json" \
        >"$work/$name-load.log" 2>&1) || fail "$name: the loading run failed: $(tail -3 "$work/$name-load.log")"
    [ -z "$(ls -A "$cwd")" ] || fail "$name: files written where the game was started: $(ls -A "$cwd")"
    python3 - "$work/$name-saved.json" "$work/$name-loaded.json" <<'EOF' || fail "$name: the load"
import json, sys
saved, loaded = (json.load(open(p)) for p in sys.argv[1:])
shown = [line for w in saved["windows"] for line in w["lines"]]
assert "セーブしました。" in shown, "no save report: %s" % shown[-5:]
assert saved["day"] > 0, "no day passed"
assert loaded["scene"] == 3, "the load ended in scene %s" % loaded["scene"]
assert loaded["day"] == saved["day"], "loaded day %s, saved on %s" % (loaded["day"], saved["day"])
assert loaded["settings"]["save_path"] == "data/save/savedata1.sav", loaded["settings"]["save_path"]
EOF
}

play plain "$work/home-plain"
user=$work/home-plain/.local/share/vantor-keep
[ -f "$user/save/savedata1.sav" ] || fail "no slot in ~/.local/share/vantor-keep/save: $(find "$work/home-plain")"
for folder in "$user" "$user/save"; do
    [ "$(stat -c %a "$folder")" = 700 ] || fail "$folder has permissions $(stat -c %a "$folder")"
done

play xdg "$work/home-xdg" "$work/xdg"
[ -f "$work/xdg/vantor-keep/save/savedata1.sav" ] || fail "no slot in \$XDG_DATA_HOME/vantor-keep/save"
[ -z "$(ls -A "$work/home-xdg")" ] || fail "the home was written with XDG_DATA_HOME set: $(find "$work/home-xdg")"

# English from the installed catalogue: asked for on the command line, taken
# from the system's locale at a first start, and chosen on the settings
# screen, which the next start remembers (in the player's folder).
cat >"$work/settings.script" <<'EOF'
5 click 400 312
14 move 270 361
16 click 270 361
EOF
# language NAME HOME EXPECTED [VAR=VALUE... --option...]: the settings
# screen's title after the script clicked English on it.
language() {
    local name=$1 home=$2 expected=$3
    shift 3
    local -a environment=(env -u XDG_DATA_HOME -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 HOME="$home")
    local -a options=()
    for word in "$@"; do
        case $word in
            --*) options+=("$word") ;;
            *) environment+=("$word") ;;
        esac
    done
    local cwd=$work/$name-cwd
    mkdir -p "$cwd" "$home"
    (cd "$cwd" && "${environment[@]}" "$game" --headless --no-record "${options[@]}" \
        --input "$work/settings.script" --frames 24 --dump "$work/$name.json" >"$work/$name.log" 2>&1) ||
        fail "$name: the run failed: $(tail -3 "$work/$name.log")"
    python3 - "$work/$name.json" "$expected" <<'EOF' || fail "$name: not in the expected language"
import json, sys
dump = json.load(open(sys.argv[1]))
shown = [line for w in dump["windows"] for line in w["lines"]]
assert shown and shown[0] == sys.argv[2], "shown: %s" % shown[:3]
EOF
}
language lang-option "$work/home-lang" "New game settings" --lang=en
language system-locale "$work/home-system" "New game settings" LANG=en_GB.UTF-8
# The script chooses English on the settings screen, which shows it at
# once; the next start, in a Japanese locale, keeps the choice.
language chosen-first "$work/home-chosen" "New game settings"
language chosen-next "$work/home-chosen" "New game settings" LANG=ja_JP.UTF-8
grep -q '"language": "en"' "$work/home-chosen/.local/share/vantor-keep/settings.json" ||
    fail "the choice of language was not kept in the player's folder"

snapshot >"$work/after"
cmp -s "$work/before" "$work/after" || fail "the installed tree changed:
$(diff "$work/before" "$work/after" | head -20)"

[ $failed -eq 0 ] && echo "install: staged, played, saved and loaded; validators clean"
exit $failed
