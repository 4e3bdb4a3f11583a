#!/usr/bin/env bash
# The Debian package as ./setup.sh package makes it, judged by lintian as
# Debian's archive would judge it:
#   tests/install/package_test.sh BUILD_DIR
# No error, and no warning beyond the ones the README lists as kept; the
# dependencies are Debian's own packages.
set -euo pipefail
if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(ls "$work"/vantor-keep_*.deb)

failed=0
depends=$(dpkg-deb -f "$deb" Depends)
for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libfontconfig1 fonts-ipaexfont-mincho; do
    grep -q "\\b$package\\b" <<<"$depends" || {
        echo "FAIL: the package does not depend on $package: $depends"
        failed=1
    }
done

# The warnings kept, each for the reason the README gives: the data lists
# are CP932 on disk, as the game reads them.
kept=(national-encoding)
if ! lintian --fail-on error,warning ${kept:+--suppress-tags "$(IFS=,; echo "${kept[*]}")"} "$deb"; then
    echo "FAIL: lintian"
    failed=1
fi
[ $failed -eq 0 ] && echo "package: $(basename "$deb"), lintian clean; Depends: $depends"
exit $failed
