#!/usr/bin/env bash
# Sets up a Debian 12 machine for Vantor Keep, builds it, and then starts
# the game (`./setup.sh play`), runs the whole test suite (`./setup.sh
# test`) or makes the Debian package (`./setup.sh package`). Safe to run
# again: it only installs what is missing and only rebuilds what changed.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev
  fonts-ipaexfont-mincho nlohmann-json3-dev libcli11-dev zlib1g-dev
  googletest libgtest-dev libbenchmark-dev
  python3 python3-pil python3-matplotlib xvfb xauth xz-utils gettext
  dpkg-dev file lintian desktop-file-utils appstream man-db
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

build() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}

case "${1:-}" in
  play)
    install_missing
    build default
    shift
    exec ./build/vantor-keep "$@"
    ;;
  test)
    install_missing
    build default
    (cd build && ctest --output-on-failure -j"$(nproc)")
    # The same suite once more with AddressSanitizer and UBSan watching.
    build asan
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp" \
      ctest --output-on-failure -j"$(nproc)")
    ;;
  package)
    install_missing
    build default
    # The package holds what the build made; lintian judges it as Debian's
    # archive would.
    (cd build && cpack -G DEB)
    deb=$(ls -t build/vantor-keep_*.deb | head -n 1)
    lintian --fail-on error "$deb"
    echo "Package: $deb (install it with: apt install ./$deb)"
    ;;
  *)
    echo "usage: $0 play|test|package" >&2
    exit 2
    ;;
esac
