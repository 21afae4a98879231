#!/usr/bin/env bash
# The browser tests: builds the web version beside the debug build and runs
# the tests in headless Chromium (the native debug build answers the same
# commands for comparison).
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/web-build.sh debug
cd tests/web
npm ci --no-audit --no-fund --loglevel=error
CASINO_BIN="$PWD/../../build/debug/casino" CASINO_RES="$PWD/../../build/debug/res" node --test
