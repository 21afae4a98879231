#!/usr/bin/env bash
# Builds everything in the debug preset and runs every test, then the web
# build's tests in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug
tests/web/run.sh
