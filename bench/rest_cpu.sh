#!/usr/bin/env bash
# The game's CPU use at rest, in the window build (`--automation --window`):
# the home screen and each of the nine games, waiting for the player, each
# measured over SECONDS once its entrance is over. SDL's dummy video driver
# by default; XVFB=1 runs it on a virtual X server instead (package xvfb).
# VERBOSE=1 shows every command and its answer.
# Usage: bench/rest_cpu.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-5}
[[ -x $build/casino ]] || { echo "rest_cpu: no $build/casino; build it first" >&2; exit 2; }
data=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$data"
}
trap cleanup EXIT
if [[ ${XVFB:-0} == 1 ]]; then
  command -v Xvfb >/dev/null || { echo "rest_cpu: XVFB=1 needs Xvfb (package xvfb)" >&2; exit 1; }
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
  export DISPLAY=$display
  unset SDL_VIDEODRIVER
else
  export SDL_VIDEODRIVER=dummy
fi
export SDL_AUDIODRIVER=dummy
coproc GAME { exec "$build/casino" --automation --window --data-dir "$data" \
  --featured-server http://127.0.0.1:9/ 2>/dev/null; }
game=$GAME_PID
pids+=("$game")
# One command; its one answer in $answer (no subshell: it would not have
# the game's pipes).
answer=
send() {
  echo "$1" >&"${GAME[1]}"
  read -r answer <&"${GAME[0]}"
  if [[ -n ${VERBOSE:-} ]]; then echo "$1 -> $answer" >&2; fi
}
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
measure() {
  local name=$1 t0 t1
  send "advance 2000"  # the entrance and the first adverts
  t0=$(ticks)
  send "advance $((seconds * 1000))"
  t1=$(ticks)
  awk -v n="$name" -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "%-22s %5.2f%% of one core at rest over %d s\n", n, 100 * (b - a) / hz / s, s }'
}
send "advance 1700"  # past the splash
send "set cs 100000"
send globals
w1=$(sed -n 's/.*"w1":\([0-9.]*\).*/\1/p' <<<"$answer")
h1=$(sed -n 's/.*"h1":\([0-9.]*\).*/\1/p' <<<"$answer")
y=$(awk -v h="$h1" 'BEGIN { print h + 20 }')
measure homescreen
for tile in 1 2 3 4 5 6 7 8 9; do
  # The strip dragged until the tile is in the middle, then tapped.
  shift=$(awk -v t="$tile" -v w="$w1" 'BEGIN { print 460 * t - 160 - w }')
  if awk -v s="$shift" 'BEGIN { exit !(s > 0) }'; then
    to=$(awk -v s="$shift" 'BEGIN { print 600 - s }')
    send "touch began 600 $y"
    send "touch moved $to $y"
    send "touch ended $to $y"
    send "advance 100"
  fi
  send "tap $w1 $y"
  send "advance 1000"
  send scene
  scene=$(sed -n 's/.*"scene":"\([^"]*\)".*/\1/p' <<<"$answer")
  measure "$scene"
  # Back home: the quit question answered (a screen may ask only at the
  # second "back"), any advert closed.
  for _ in 1 2 3; do
    send "key back down"
    send "key back up"
    send "advance 300"
    send alert
    button=$(grep -o '"buttons":\[[^]]*\]' <<<"$answer" | grep -o '"\(Yes\|Ok\|OK\)"' | head -1 | tr -d '"' || true)
    if [[ -n $button ]]; then send "answer $button"; fi
    send "advance 1500"
    for close in houseAd.close videoAd.close; do send "tapname $close"; done
    send "advance 600"
    send scene
    [[ $answer == *'"scene":"homescreen"'* ]] && break
  done
done
send quit
