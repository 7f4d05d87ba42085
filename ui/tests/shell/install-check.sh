#!/bin/sh
# Installs the build into a temporary prefix and checks that the desktop
# entry, the icon it names and the executable land where desktops look.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/bexo"
entry="$prefix/share/applications/app.bexo.Bexo.desktop"
test -f "$entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
test -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg"
test -f "$prefix/share/icons/hicolor/256x256/apps/$icon.png"
test -f "$prefix/share/bexo/icons/NotificationIcon.png"
test ! -e "$prefix/share/bexo/app.bexo.Bexo.desktop"
echo "installed entry, icon $icon and executable"
