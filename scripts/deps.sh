#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; does
# nothing when they are all present already. `scripts/deps.sh package` adds
# the tools that make and check the .deb (scripts/package.sh).
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config clang-format libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libjpeg62-turbo-dev libsqlite3-dev
  libcurl4-openssl-dev nlohmann-json3-dev libcairo2-dev libpango1.0-dev libsndfile1-dev libwebp-dev
  fonts-comfortaa fonts-lato fonts-dejavu-core python3
  emscripten chromium nodejs)
if [[ ${1:-} == package ]]; then
  pkgs+=(dpkg-dev lintian desktop-file-utils appstream)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# npm comes with some builds of nodejs and is its own package in Debian's.
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}" >&2
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >&2
fi
