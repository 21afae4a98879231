#!/usr/bin/env bash
# Checks a built .deb as a player would meet it: its metadata pass Debian's
# and the desktop's validators, its dependencies resolve, and the program,
# unpacked into a temporary folder, prints its version and reaches the home
# screen on its own art (no --res-dir) with nothing missing.
# `tests/package/check.sh build/release/casino_VERSION_ARCH.deb`
set -euo pipefail
deb=$(realpath "${1:?usage: check.sh DEB}")
cd "$(dirname "$0")/../.."
scripts/deps.sh package
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

dpkg-deb -x "$deb" "$tmp/root"
version=$(dpkg-deb -f "$deb" Version)
casino=$tmp/root/usr/games/casino

[[ $("$casino" --version) == "casino $version" ]] || fail "--version says '$("$casino" --version)', the package $version"

answers=$(printf 'advance 1700\nscene\nquit\n' |
  "$casino" --automation --data-dir "$tmp/data" 2>"$tmp/stderr") || fail "the program failed: $(cat "$tmp/stderr")"
grep -q '"scene":"homescreen"' <<<"$answers" || fail "no home screen: $answers"
if grep 'missing resource' "$tmp/stderr"; then fail "resources missing from the package"; fi
# And every file the asset generator made is in the package, not only the
# home screen's (a picture named .png may be stored as .webp).
res=$tmp/root/usr/share/games/casino
while read -r name; do
  [[ -z $name || -f $res/$name || -f $res/${name%.png}.webp ]] || fail "the package lacks $name"
done <"$res/manifest.txt"

# Every option the program knows is in its manual page.
man=$(zcat "$tmp/root/usr/share/man/man6/casino.6.gz" | sed 's/\\-/-/g')
for option in $("$casino" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -qF -- "$option" <<<"$man" || fail "the manual page lacks $option"
done

desktop-file-validate "$tmp"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net "$tmp"/root/usr/share/metainfo/*.metainfo.xml
lintian --fail-on error "$deb" >"$tmp/lintian" 2>&1 || { cat "$tmp/lintian"; fail "lintian reports errors"; }
# The libraries the program opens itself when first needed (named in it,
# not linked) come from packages it depends on, as the linked ones do.
depends=$(dpkg-deb -f "$deb" Depends)
linked=$(readelf -d "$casino" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
opened=$(strings -a "$casino" | grep -oE 'lib[A-Za-z0-9_+]+(-[0-9.]+)?\.so\.[0-9]+' | sort -u)
[[ -n $opened ]] || fail "no library the program opens itself was found in it"
for so in $opened; do
  grep -qxF "$so" <<<"$linked" && continue
  owner=$(dpkg -S "$so" 2>/dev/null | head -1 | cut -d: -f1) || true
  [[ -n $owner ]] || fail "no installed package provides $so, which the program opens"
  grep -qE "(^|, )$owner( |,|$)" <<<"$depends" || fail "the package opens $so but does not depend on $owner"
done
# apt finds every dependency (this checks names and versions, installing nothing).
apt-get install --simulate -qq "$deb" >/dev/null || fail "apt cannot resolve the package's dependencies"
echo "package check: $(basename "$deb") passed"
