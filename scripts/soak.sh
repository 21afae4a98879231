#!/usr/bin/env bash
# A long local soak: random players on every content area, in parallel.
#   scripts/soak.sh [MINUTES] [JOBS] [PRESET] [FIRST_SEED]
# Each job plays one content area until the time is up, one seed after
# another (a fault ends that seed's run and the job goes on with the next).
# A fault prints the seed and the command log to replay with
#   random_player --casino CASINO --res-dir RES --replay LOG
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
# A copy, so that rebuilding during the soak changes nothing under it.
cp "$build/casino" "$build/random_player" "$out/"
cp -r "$build/res" "$out/res"
echo "soak: $jobs players for $minutes min on $preset, seeds from $first_seed, results in $out"
end=$(($(date +%s) + ${minutes%.*} * 60))
job() {
  local i=$1 device=${devices[$1 % ${#devices[@]}]} seed=$((first_seed + $1 * 1000))
  while (($(date +%s) < end)); do
    local left=$(((end - $(date +%s) + 59) / 60))
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} \
      "$out/random_player" --casino "$out/casino" --res-dir "$out/res" --device "$device" \
      --seed "$seed" --minutes "$left" >>"$out/$i.json" 2>"$out/$i-$seed.err" || true
    [[ -s "$out/$i-$seed.err" ]] || rm -f "$out/$i-$seed.err"
    seed=$((seed + 1))
  done
}
for ((i = 0; i < jobs; i++)); do job "$i" & done
wait
cat "$out"/*.json | jq -s '{
  runs: length,
  commands: (map(.commands) | add),
  launches: (map(.launches) | add),
  virtual_hours: ((map(.virtual_s // 0) | add) / 3600 * 10 | round / 10),
  devices: (map(.device) | unique),
  scenes: (map(.scenes) | reduce .[] as $s ({}; reduce ($s | to_entries[]) as $e (.; .[$e.key] += $e.value))),
  faults: (map(.faults) | add),
  fault_list: (map(select(.faults > 0) | {seed, device, fault, log}))
}'
! grep -l FAULT "$out"/*.err 2>/dev/null
