#!/usr/bin/env bash
# Whole-process timing. Headless: from starting the program to its first
# frame having run (the answer to the first "advance" in automation mode),
# and to the home screen. Window (SDL's dummy drivers, the real clock): how
# long after the 1 s splash the home screen is named and drawn, against a bare SDL
# window's whole start (bench/bare_window.c), in turn in one run
# (bench/startup_window.py).
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/release}
runs=${2:-20}
bin="$build/casino"
[[ -x $bin ]] || { echo "no $bin; build it first" >&2; exit 2; }
ms() { echo $(($(date +%s%N) / 1000)); }
summary() {
  sort -n | awk '{a[NR]=$1} END {
    printf "median %.1f ms, p90 %.1f ms, min %.1f ms over %d runs\n",
      a[int((NR+1)/2)]/1000, a[int(NR*0.9+0.5)]/1000, a[1]/1000, NR }'
}
measure() {
  local script=$1 times=()
  for ((i = 0; i < runs; i++)); do
    local dir
    dir=$(mktemp -d)
    local t0 t1
    t0=$(ms)
    printf '%b' "$script" | "$bin" --automation --data-dir "$dir" >/dev/null 2>&1
    t1=$(ms)
    times+=($((t1 - t0)))
    rm -rf "$dir"
  done
  printf '%s\n' "${times[@]}" | summary
}
echo -n "start to first frame: "
measure 'advance 17\nquit\n'
echo -n "start to home screen (1.6 s of game time): "
measure 'advance 1600\nquit\n'

# The window build against a bare SDL window, in turn in one run.
python3 "$(dirname "$0")/startup_window.py" "$bin" "$build/bare_window" "$runs"
