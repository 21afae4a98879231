#!/usr/bin/env bash
# The screenshot tour: one PNG per screen and state on every content area.
#   scripts/tour.sh [OUT_DIR] [PRESET]
# Pictures go to OUT_DIR/<device>/<screen>[.<state>].png (default tour/).
# A screen's states come from tests/tour/<screen name>.tour.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-tour}")
preset=${2:-debug}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target casino tour >/dev/null
rm -rf "$out"
"build/$preset/tour" --casino "build/$preset/casino" --recipes tests/tour --out "$out"
