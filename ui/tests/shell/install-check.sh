#!/bin/sh
# Installs the build into a temporary prefix and checks that the desktop
# entry, the icons it names, the AppStream entry, the D-Bus activation
# file, the manual page, shell completion and the executable land where
# desktops, shells and man look.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $* (installed under $prefix)"; exit 1; }
cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/bexo" || fail "no bin/bexo"
entry="$prefix/share/applications/app.bexo.Bexo.desktop"
test -f "$entry" || fail "no desktop entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
test -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable $icon"
test -f "$prefix/share/icons/hicolor/symbolic/apps/$icon-symbolic.svg" || fail "no symbolic $icon"
for size in 16 22 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    test -f "$png" || fail "no ${size} px $icon"
    # Drawn at its size: the PNG's own width and height are the folder's.
    dimensions=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')
    [ "$dimensions" = "${size}x${size}" ] || fail "the ${size} px icon is $dimensions"
done
test -f "$prefix/share/bexo/icons/NotificationIcon.png" || fail "no notification icon"
test ! -e "$prefix/share/bexo/app.bexo.Bexo.desktop" || fail "the desktop entry is also among the resources"
test -f "$prefix/share/metainfo/app.bexo.Bexo.metainfo.xml" || fail "no AppStream entry"
grep -qx "Exec=$prefix/bin/bexo" "$prefix/share/dbus-1/services/app.bexo.Bexo.service" || fail "no D-Bus service file running bin/bexo"
test -f "$prefix/share/man/man1/bexo.1" || fail "no manual page"
test -f "$prefix/share/bash-completion/completions/bexo" || fail "no bash completion"
test -f "$prefix/share/zsh/site-functions/_bexo" || fail "no zsh completion"
test -f "$prefix/share/fish/vendor_completions.d/bexo.fish" || fail "no fish completion"
echo "installed entry, icons $icon, AppStream entry, D-Bus service, manual, completion and executable"
