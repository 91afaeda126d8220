#!/usr/bin/env bash
# Runs every benchmark and measure of Dominoes and prints each figure.
#   bench/run.sh [BUILD_DIR]     (default: build-bench, configured with -DDOMINOES_BUILD_BENCH=ON)
# ./build.sh bench builds that directory and then runs this script.
# BENCH_QUICK=1 shortens the runs (for a first look; the figures are noisier).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
[ -x "$build/dominoes_engine_bench" ] || {
  echo "no benchmarks in $build: build with -DDOMINOES_BUILD_BENCH=ON first (./build.sh bench)" >&2
  exit 2
}
log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
export QT_QPA_PLATFORM=offscreen

min_time=1
launches=20
games=200
if [ "${BENCH_QUICK:-0}" = 1 ]; then min_time=0.2; launches=5; games=20; fi

section() { printf '\n== %s\n' "$1"; }
failed=0

section "Machine"
echo "$(date), $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"

section "Engine (one core, no window): matches/s by version (0 Classic, 1 Big Six, 2 End to End) and skill"
# Pinned to one core where taskset exists.
pin=()
command -v taskset >/dev/null && pin=(taskset -c 0)
"${pin[@]}" "$build/dominoes_engine_bench" --benchmark_min_time="$min_time" \
  --benchmark_counters_tabular=true 2>"$log/engine.err" || { cat "$log/engine.err" >&2; exit 1; }

section "Keeping the game after a click: encoding, and the safe write to the disk (one core)"
"${pin[@]}" "$build/dominoes_keep_bench" --benchmark_min_time="$min_time" \
  2>"$log/keep.err" || { cat "$log/keep.err" >&2; exit 1; }

section "Window version: response to a click that lays a tile (offscreen)"
if [ -x "$build/dominoes_click_bench" ]; then
  # Line-buffered, so that the figures are out even if the program fails on its way out.
  if ! stdbuf -oL "$build/dominoes_click_bench" --benchmark_repetitions=5 \
      --benchmark_filter='-BM_ClickMemory' 2>"$log/click.err"; then
    echo "dominoes_click_bench failed (exit status above); its last messages:" >&2
    grep -v 'does not support' "$log/click.err" | tail -5 >&2
    failed=1
  fi
  # Its memory through 20,000 clicks, alone in its process so that the peak is its own.
  if ! stdbuf -oL "$build/dominoes_click_bench" --benchmark_filter=BM_ClickMemory \
      2>"$log/click.err" | grep BM_ClickMemory; then
    echo "dominoes_click_bench's memory run failed; its last messages:" >&2
    grep -v 'does not support' "$log/click.err" | tail -5 >&2
    failed=1
  fi
else
  echo "not built (no window version in this build)"
fi

section "Window version: start-up (offscreen)"
if [ -x "$build/dominoes_startup_probe" ]; then
  "$build/dominoes_startup_probe" --launches "$launches" 2>"$log/startup.err" ||
    { tail -20 "$log/startup.err" >&2; exit 1; }
else
  echo "not built (no window version in this build)"
fi

section "Window version: peak memory through whole games (offscreen)"
if [ -x "$build/dominoes_window_game" ]; then
  for version in classic bigsix e2e; do
    printf '%-8s ' "$version"
    "$build/dominoes_window_game" --version "$version" 2>"$log/window.err" ||
      { tail -20 "$log/window.err" >&2; exit 1; }
  done
else
  echo "not built (no window version in this build)"
fi

section "Script mode: peak memory through $games whole games"
for version in classic bigsix e2e; do
  script="$log/$version.script"
  "$build/dominoes_script_feed" --seed 1 --games "$games" --version "$version" >"$script" \
    2>"$log/feed.err" || { cat "$log/feed.err" >&2; exit 1; }
  "$build/dominoes_peak_memory" "$build/dominoes" --script --seed 1 <"$script" >"$log/out" \
    2>"$log/time"
  read -r peak seconds < <(tail -1 "$log/time")
  errors=$(grep -c '"event":"error"' "$log/out" || true)
  expected=$(grep '^# expect' "$script" | sed 's/^# expect //')
  verdict="same games as the headless player"
  for field in $expected; do
    grep -q "$field" "$log/out" || verdict="NOT THE SAME GAMES (expected $expected)"
  done
  [ "$errors" = 0 ] || verdict="$errors error lines"
  awk -v v="$version" -v kb="$peak" -v what="$(cat "$log/feed.err")" -v verdict="$verdict" \
    -v s="$seconds" 'BEGIN { printf "%-8s peak resident %.1f MB; %s (%s), %s s\n", v, kb / 1024, what, verdict, s }'
done
exit "$failed"
