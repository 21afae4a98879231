#!/usr/bin/env bash
# A long local soak: random players on every content area, in parallel.
#   scripts/soak.sh [MINUTES] [JOBS] [PRESET] [FIRST_SEED]
# Each job plays one content area for MINUTES with its own seed; a fault
# prints the seed and the command log to replay.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
jobs=${2:-5}
preset=${3:-asan}
first_seed=${4:-$(date +%s)}
build="build/$preset"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target casino random_player >/dev/null
devices=(ipad iphone iphone-tall android-tall android)
out=$(mktemp -d /tmp/casino-soak-XXXXXX)
echo "soak: $jobs players for $minutes min on $preset, seeds from $first_seed, results in $out"
for ((i = 0; i < jobs; i++)); do
  device=${devices[i % ${#devices[@]}]}
  seed=$((first_seed + i))
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
    "$build/random_player" --casino "$build/casino" --device "$device" --seed "$seed" \
    --minutes "$minutes" >"$out/$i.json" 2>"$out/$i.err" &
done
failed=0
wait || failed=1
cat "$out"/*.json | jq -s '{
  players: length,
  commands: (map(.commands) | add),
  launches: (map(.launches) | add),
  virtual_hours: ((map(.virtual_s // 0) | add) / 3600 * 10 | round / 10),
  devices: (map(.device) | unique),
  scenes: (map(.scenes) | add | unique),
  faults: (map(.faults) | add)
}'
for f in "$out"/*.err; do
  if grep -q FAULT "$f"; then
    failed=1
    cat "$f"
  fi
done
exit $failed
