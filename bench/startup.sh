#!/usr/bin/env bash
# Whole-process timing. Headless: from starting the program to its first
# frame having run (the answer to the first "advance" in automation mode),
# and to the home screen. Window (SDL's dummy drivers, the real clock): how
# long after the 1 s splash the home screen comes, against a bare SDL
# window's whole start (bench/bare_window.c), the two in turn in one run.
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

# The window build asks for the scene every 2 ms of real time; the first
# answer "homescreen" marks the home screen's arrival. Each run starts from
# a copy of one played store, as a player's every start but the first does.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
poll=$(for ((i = 0; i < 1200; i++)); do printf 'advance 2\\nscene\\n'; done)
seed=$(mktemp -d)
printf 'advance 1700\nquit\n' | "$bin" --automation --data-dir "$seed" >/dev/null 2>&1
home=() bare=()
for ((i = 0; i < runs; i++)); do
  dir=$(mktemp -d)
  cp -a "$seed/." "$dir"
  t0=$(ms)
  printf '%b' "${poll}quit\n" | "$bin" --automation --window --data-dir "$dir" 2>/dev/null |
    while read -r line; do
      if [[ $line == *'"scene":"homescreen"'* ]]; then
        echo $(($(ms) - t0 - 1000000)) >"$dir/home"
        break
      fi
    done || true
  home+=($(cat "$dir/home"))
  rm -rf "$dir"
  t0=$(ms)
  "$build/bare_window"
  bare+=($(($(ms) - t0)))
done
rm -rf "$seed"
echo -n "window: home screen beyond the splash: "
printf '%s\n' "${home[@]}" | summary
echo -n "window: a bare SDL window's whole start: "
printf '%s\n' "${bare[@]}" | summary
