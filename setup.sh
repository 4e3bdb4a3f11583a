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
    # The sanitizer build compiles while the normal suite runs, at the
    # lowest priority: the suite leaves a core idle much of the time (single
    # long tests, the game waiting on its child processes), and the build
    # takes that time instead of its own minutes afterwards. The tests keep
    # the processor whenever they want it. Its output goes to a log, shown
    # if it fails.
    cmake --preset asan >/dev/null
    set -m  # its own process group, so a failed suite can stop all of it
    nice -n 19 cmake --build --preset asan >build-asan/build.log 2>&1 &
    asan_build=$!
    set +m
    if ! (cd build && ctest --output-on-failure -j"$(nproc)"); then
      kill -- -"$asan_build" 2>/dev/null || true
      exit 1
    fi
    if ! wait "$asan_build"; then
      cat build-asan/build.log
      echo "The sanitizer build failed (build-asan/build.log)." >&2
      exit 1
    fi
    # The same suite once more with AddressSanitizer and UBSan watching.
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
