#!/bin/sh
# Builds the Debian package, bexo_<version>_amd64.deb, from a clean copy of
# the tree (the files git tracks, and new ones it does not ignore), with
# dpkg-buildpackage and the packaging in debian/, and puts it into OUT_DIR.
#   scripts/build-deb.sh OUT_DIR
set -eu
root=$(CDPATH= cd -- "$(dirname -- "$0")/.." && pwd)
out=$1
mkdir -p "$out"
out=$(CDPATH= cd -- "$out" && pwd)
# The copy sits in OUT_DIR/src, the same place at every build, so that a
# compiler cache (CMAKE_CXX_COMPILER_LAUNCHER=ccache in the environment)
# finds the previous build's objects.
work="$out/src"
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
tree="$work/bexo-$version"
mkdir -p "$tree"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$root" ls-files -z --cached --others --exclude-standard \
        | tar -C "$root" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$tree" -xf -
else
    tar -C "$root" --exclude=./build --exclude=./.git -cf - . | tar -C "$tree" -xf -
fi

: "${DEB_BUILD_OPTIONS:=parallel=$(nproc)}"
export DEB_BUILD_OPTIONS
(cd "$tree" && dpkg-buildpackage -us -uc -b)
for file in "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes; do
    [ -e "$file" ] && mv "$file" "$out/"
done
echo "built: $(ls "$out"/bexo_"$version"_*.deb)"
