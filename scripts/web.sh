#!/usr/bin/env bash
# Builds the browser version and serves it on 127.0.0.1 (port 8080, or the
# first argument).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/web-build.sh release
exec node web/serve.js build/web/site "${1:-8080}"
