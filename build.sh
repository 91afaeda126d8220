#!/usr/bin/env bash
# Sets up a Debian 12 machine for Dominoes, builds it and plays or tests it.
#   ./build.sh play    install what is missing, build, start the game
#   ./build.sh test    install what is missing, build, run every test (also a sanitized build),
#                      then build the fuzzers with clang and run each a few seconds
#   ./build.sh build   install what is missing and build
#   ./build.sh bench   install what is missing, build and run the benchmarks
#   ./build.sh package install what is missing, build and make the Debian package (build/*.deb)
# Safe to run again: it installs only missing packages and builds incrementally.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake pkg-config python3
  qt6-base-dev libgl-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n qt6-multimedia-dev
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  xvfb xauth x11-apps imagemagick fonts-dejavu-core
  dbus-x11 at-spi2-core python3-gi gir1.2-atspi-2.0 orca xdotool
  weston qt6-wayland openbox x11-utils
  dpkg-dev desktop-file-utils appstream lintian
  clang libclang-rt-14-dev
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

run_tests() {  # run_tests DIR
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$1" --output-on-failure -j"$jobs"
}

# The two fuzzers built with Debian's clang as fuzz/README.md says, and each run a few seconds
# from its seed corpus (new inputs go to a scratch folder; a finding stops the test command and
# is kept in build-fuzz/artifacts/).
fuzz_briefly() {
  local dir=build-fuzz seconds=10
  cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DDOMINOES_BUILD_FUZZ=ON -DDOMINOES_BUILD_UI=OFF \
    -DDOMINOES_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$dir" -j"$jobs" --target dominoes_fuzz_session dominoes_fuzz_savefile
  local work
  work=$(mktemp -d)
  mkdir -p "$dir/artifacts"
  local fuzzer corpus max_len status=0
  for fuzzer in session:fuzz/corpus:8192 savefile:fuzz/save-corpus:16384; do
    IFS=: read -r fuzzer corpus max_len <<<"$fuzzer"
    mkdir -p "$work/$fuzzer"
    echo "Fuzzing dominoes_fuzz_$fuzzer for $seconds s from $corpus"
    if ! "$dir/dominoes_fuzz_$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/artifacts/" \
        "$work/$fuzzer" "$corpus" >"$work/$fuzzer.log" 2>&1; then
      tail -60 "$work/$fuzzer.log"
      echo "dominoes_fuzz_$fuzzer found a fault; the input is in $dir/artifacts/" >&2
      status=1
    else
      grep -E '^(Done|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))' "$work/$fuzzer.log"
    fi
  done
  rm -rf "$work"
  return "$status"
}

case "${1:-play}" in
  play)
    install_missing
    build build
    exec ./build/dominoes
    ;;
  build)
    install_missing
    build build
    ;;
  test)
    install_missing
    build build
    run_tests build
    # The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
    build build-sanitize -DDOMINOES_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests build-sanitize
    fuzz_briefly
    ;;
  bench)
    install_missing
    # An optimised build of its own, without the tests; run.sh prints every figure.
    build build-bench -DCMAKE_BUILD_TYPE=Release -DDOMINOES_BUILD_BENCH=ON -DDOMINOES_BUILD_TESTS=OFF
    exec bench/run.sh build-bench
    ;;
  package)
    install_missing
    build build
    # CPack installs the build under /usr and reads the dependencies from the linked libraries.
    (cd build && cpack -G DEB)
    ;;
  *)
    echo "usage: $0 [play|test|build|bench|package]" >&2
    exit 2
    ;;
esac
