#!/bin/sh
# Builds the Debian package from a clean copy of the tree, as `make deb`
# does, then: lintian reports no error and no warning; its files, unpacked
# into a scratch root, are where desktops, D-Bus, man and the shells look;
# the desktop entry, the AppStream entry and the manual pass their checkers.
# WORK_DIR is emptied first and removed at the end; it is the same folder
# at every run, so that a compiler cache (CMAKE_CXX_COMPILER_LAUNCHER=ccache
# in the environment) finds the previous build's objects.
#   packaging/check-deb.sh SOURCE_DIR WORK_DIR
set -eu
root=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

started=$(date +%s)
sh "$root/scripts/build-deb.sh" "$work/out" >"$work/build.log" 2>&1 || { tail -60 "$work/build.log"; fail "the package did not build"; }
deb=$(ls "$work"/out/bexo_*_amd64.deb)
# One version everywhere: the build's, the package's and the AppStream
# entry's newest release.
version=$(dpkg-deb -f "$deb" Version)
grep -q "^project(Bexo VERSION $version " "$root/CMakeLists.txt" || fail "the package is $version, the build is not"
grep -q "<release version=\"$version\"" "$root/packaging/app.bexo.Bexo.metainfo.xml" || fail "AppStream has no release $version"
echo "built $(basename "$deb") in $(($(date +%s) - started)) s"

# Every tag but the informational ones fails: an error or a warning is
# something to mend in debian/ or in what the build installs.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log"; fail "lintian does not accept the package"; }
cat "$work/lintian.log"

dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6" || fail "Depends lacks the Qt libraries: $(dpkg-deb -f "$deb" Depends)"
dpkg -x "$deb" "$work/root"
r="$work/root/usr"
test -x "$r/bin/bexo" || fail "no /usr/bin/bexo"
desktop-file-validate "$r/share/applications/app.bexo.Bexo.desktop" || fail "the desktop entry does not validate"
for size in 16 22 24 32 48 64 128 256; do
    test -f "$r/share/icons/hicolor/${size}x${size}/apps/app.bexo.Bexo.png" || fail "no ${size} px icon"
done
test -f "$r/share/icons/hicolor/scalable/apps/app.bexo.Bexo.svg" || fail "no scalable icon"
# The sound and dictation modules lie where the installed program looks
# (lib/<triplet>/bexo beside bin/), load with every symbol bound, and the
# libraries they need are in Depends: the program itself links neither.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
for module in bexo-sound:bexo_sound_library bexo-dictation:bexo_dictation_engines; do
    file="$r/lib/$multiarch/bexo/${module%%:*}.so"
    test -f "$file" || fail "no ${module%%:*} module at $file"
    python3 -c 'import ctypes, sys; getattr(ctypes.CDLL(sys.argv[1], mode=ctypes.RTLD_LOCAL), sys.argv[2])' \
        "$file" "${module#*:}" || fail "${module%%:*} does not load"
done
for lib in libqt6multimedia6 libpocketsphinx3; do
    dpkg-deb -f "$deb" Depends | grep -q "$lib" || fail "Depends lacks $lib, which a module needs"
done
if readelf -d "$r/bin/bexo" | grep -E "NEEDED.*(Multimedia|pocketsphinx)"; then fail "bexo links what its modules hold"; fi
test -f "$r/share/icons/hicolor/symbolic/apps/app.bexo.Bexo-symbolic.svg" || fail "no symbolic icon"
appstreamcli validate --pedantic --no-net "$r/share/metainfo/app.bexo.Bexo.metainfo.xml" || fail "the AppStream entry does not validate"
grep -qx "Exec=/usr/bin/bexo" "$r/share/dbus-1/services/app.bexo.Bexo.service" || fail "the D-Bus service does not run /usr/bin/bexo"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$r/share/man/man1/bexo.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual renders with warnings: $warnings"
test -f "$r/share/bash-completion/completions/bexo" || fail "no bash completion"
test -f "$r/share/zsh/vendor-completions/_bexo" || fail "no zsh completion"
test -f "$r/share/fish/vendor_completions.d/bexo.fish" || fail "no fish completion"
test -f "$r/share/locale/es/LC_MESSAGES/bexo.mo" || fail "no Spanish catalogue"
test -f "$r/share/bexo/fonts/BricolageGrotesque-Regular.ttf" || fail "no fonts under /usr/share/bexo"
# Inter comes from fonts-inter, which the package depends on.
case $(readlink "$r/share/bexo/fonts/Inter-Regular.otf") in
*/fonts/opentype/inter/Inter-Regular.otf) ;;
*) fail "Inter is not fonts-inter's" ;;
esac
dpkg-deb -f "$deb" Depends | grep -q "fonts-inter" || fail "Depends lacks fonts-inter"
echo "the package installs the app, its entry, icons, AppStream entry, D-Bus service, manual and completion"
