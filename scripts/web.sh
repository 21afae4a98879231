#!/usr/bin/env bash
# Builds the browser version and serves it on 127.0.0.1 (port 8080, or the
# first argument). `scripts/web.sh --dist DIR` writes the site into DIR
# instead, a static folder to put on any https host, at any path.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ${1:-} == --dist ]]; then
  dist=${2:?usage: scripts/web.sh --dist DIR}
  # Only an empty folder or an earlier copy of the site is replaced.
  if [[ -d $dist && -n $(ls -A "$dist") && ! -f $dist/casino.wasm ]]; then
    echo "web: $dist holds other files; give an empty or new folder" >&2
    exit 2
  fi
fi
scripts/deps.sh
scripts/web-build.sh release
if [[ -n ${dist:-} ]]; then
  rm -rf "$dist"
  mkdir -p "$dist"
  cp -r build/web/site/. "$dist/"
  echo "$dist"
  exit
fi
exec node web/serve.js build/web/site "${1:-8080}"
