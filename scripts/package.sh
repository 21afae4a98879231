#!/usr/bin/env bash
# Builds the release game and writes its Debian package,
# build/release/casino_VERSION_ARCH.deb, whose path is the last line printed.
# The tree is the one `cmake --install` lays out (packaging/install.cmake).
set -euo pipefail
cd "$(dirname "$0")/.."
umask 022
scripts/deps.sh package
build=build/release
cmake --preset release >/dev/null
cmake --build --preset release --target casino >&2
# Staged where dpkg-shlibdeps expects a package's tree, in a source package
# of its own.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stage=$work/debian/casino
DESTDIR=$stage cmake --install $build --prefix /usr --strip >/dev/null
# Debian compresses manual pages and changelogs, without time stamps.
gzip -9n "$stage/usr/share/man/man6/casino.6" "$stage/usr/share/doc/casino/changelog"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' $build/CMakeCache.txt)
arch=$(dpkg --print-architecture)
# The libraries the program links, as the packages (and versions) that
# provide them on this system (it knows the staged tree by its DEBIAN folder).
mkdir "$stage/DEBIAN"
printf 'Source: casino\n\nPackage: casino\nArchitecture: any\n' >"$work/debian/control"
shlibs=$(cd "$work" && dpkg-shlibdeps -O debian/casino/usr/games/casino | sed -n 's/^shlibs:Depends=//p')
[[ -n $shlibs ]] || { echo "package: no library dependencies found" >&2; exit 1; }

size=$(du -sk "$stage/usr" | cut -f1)
sed -e "s|@VERSION@|$version|" -e "s|@ARCH@|$arch|" -e "s|@SIZE@|$size|" -e "s|@SHLIBS@|$shlibs|" \
  packaging/control.in >"$stage/DEBIAN/control"
(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
deb=$PWD/$build/casino_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >&2
echo "$deb"
