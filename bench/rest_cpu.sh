#!/usr/bin/env bash
# The whole game's CPU use at rest: the window build on a virtual X server,
# left on the home screen, measured over 10 s once the splash has gone.
# Usage: bench/rest_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-10}
command -v Xvfb >/dev/null || { echo "rest_cpu: needs Xvfb (package xvfb)" >&2; exit 1; }
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
data=$(mktemp -d)
cleanup() {
  kill "${game:-}" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$data"
}
trap cleanup EXIT
sleep 1
DISPLAY=$display SDL_AUDIODRIVER=dummy "$build/casino" --data-dir "$data" \
  --featured-server http://127.0.0.1:9/ >/dev/null 2>&1 &
game=$!
sleep 3  # the splash, the slide to the home screen and its first adverts
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep "$seconds"
t1=$(ticks)
awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "cpu at rest: %.2f%% of one core over %d s\n", 100 * (b - a) / hz / s, s }'
