#!/usr/bin/env bash
# Whole-process timing: from starting the program to its first frame having
# run (the answer to the first "advance" in automation mode), and to the home
# screen. Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/release}
runs=${2:-20}
bin="$build/casino"
[[ -x $bin ]] || { echo "no $bin; build it first" >&2; exit 2; }
measure() {
  local script=$1 times=()
  for ((i = 0; i < runs; i++)); do
    local dir
    dir=$(mktemp -d)
    local t0 t1
    t0=$(date +%s%N)
    printf '%b' "$script" | "$bin" --automation --data-dir "$dir" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000)))
    rm -rf "$dir"
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {
    printf "median %.1f ms, p90 %.1f ms, min %.1f ms over %d runs\n",
      a[int((NR+1)/2)]/1000, a[int(NR*0.9+0.5)]/1000, a[1]/1000, NR }'
}
echo -n "start to first frame: "
measure 'advance 17\nquit\n'
echo -n "start to home screen (1.6 s of game time): "
measure 'advance 1600\nquit\n'
