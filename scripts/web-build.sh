#!/usr/bin/env bash
# Builds the web preset with emscripten, serving the art and sound that the
# given native preset generates (release by default).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target assets >/dev/null
# emscripten's tools find their JavaScript modules through Debian's folder,
# whichever node runs them.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --preset web -DCASINO_WEB_RES_DIR="$PWD/build/$preset/res" >/dev/null
cmake --build --preset web
