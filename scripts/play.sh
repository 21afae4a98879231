#!/usr/bin/env bash
# Builds the release game and runs it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target casino
exec build/release/casino "$@"
