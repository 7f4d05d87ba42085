#!/bin/bash
# On GNOME Shell (Wayland) without the AppIndicator extension, with another
# app holding the focus: no StatusNotifierItem host runs, so the status chip
# stands in, below the top bar and clear of it; a click on it opens the
# popover, which says once that the extension puts Bexo in the top bar and
# stays open; the next popover does not say it again; a ringing timer's pill
# keeps out of the top centre, where the Shell's banners slide in; the
# Shell's log gains no error from Bexo. Real pointer input, through mutter.
#   chip-on-gnome.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=gnome-chip
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
. "$(dirname "$0")/gnome-common.sh"
app_pid= other_pid=
trap 'kill $app_pid $other_pid 2>/dev/null; stop_gnome; stop_all' EXIT
need_gnome

start_gnome
seasoned_home
start_keyboard_holder
start_app
bus_has org.kde.StatusNotifierWatcher && fail "a StatusNotifierWatcher runs without the extension"

wait_for 60 chip_shown || fail "no status chip without the extension"
# Placed once the Shell has told the work area: the same frame a moment apart.
chip_settled() { local a; a=$(chip_frame); sleep 0.5; [ -n "$a" ] && [ "$(chip_frame)" = "$a" ]; }
wait_for 30 chip_settled || fail "the chip did not settle"
read -r _ cx cy cw ch <<<"$(chip_frame)"
echo "chip ${cw}x$ch at $cx,$cy"
gnome_shot chip
# Below the Shell's 32-pixel top bar, inside the 1600 x 1000 screen.
[ "$cy" -ge 32 ] || fail "the chip's top is at $cy, inside the top bar"
[ "$cx" -ge 0 ] && [ $((cx + cw)) -le 1600 ] && [ $((cy + ch)) -le 1000 ] || fail "the chip runs off the screen"

# The other app takes the focus back; then a click on the chip.
input at 500 500 click
input at $((cx + cw / 2)) $((cy + ch / 2)) click
wait_for 30 popover_open || fail "a click on the chip opened no popover"
read -r _ x y w h <<<"$(popover_frame)"
echo "popover ${w}x$h at $x,$y"
told() { grep -c "told that GNOME's AppIndicator extension" "$work/app.log"; }
wait_for 10 test "$(told)" = 1 || fail "the popover did not tell of the AppIndicator extension"
remembered() { grep -q '"bexo.topBarNote.told": *true' "$XDG_CONFIG_HOME/bexo/preferences.json" 2>/dev/null; }
wait_for 30 remembered || fail "the note being told was not stored"
gnome_shot note
[ "$y" -ge 32 ] || fail "the popover's top is at $y, inside the top bar"
[ "$x" -ge 0 ] && [ $((x + w)) -le 1600 ] && [ $((y + h)) -le 1000 ] || fail "the popover runs off the screen"
sleep 10
[ "$(popover_frame | cut -d' ' -f2-3)" = "$x $y" ] || fail "the popover closed or moved with another app focused"

# The chip again closes it; the next popover tells nothing more.
input at $((cx + cw / 2)) $((cy + ch / 2)) click
wait_for 30 popover_closed || fail "the chip again left the popover open"
input wait 1 at $((cx + cw / 2)) $((cy + ch / 2)) click
wait_for 30 popover_open || fail "a second click on the chip opened no popover"
sleep 1
[ "$(told)" = 1 ] || fail "the note was told again"
input at $((cx + cw / 2)) $((cy + ch / 2)) click
wait_for 30 popover_closed || fail "the chip again left the popover open"

# A timer rings: its pill is beside the banners' place (the middle 520 of
# the 1600 pixels, in the top 160 under the bar), not over it.
answer=$(LANG=C.UTF-8 "$app" start 2s) || fail "\`bexo start 2s\` failed: $answer"
pill_frame() {
    local id
    for id in $(xwininfo -root -tree 2>/dev/null | awk '/"Bexo timer": \("/ { print $1 }'); do
        xwininfo -id "$id" 2>/dev/null | awk '
            /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
            /Width/ { w = $NF } /Height/ { h = $NF } /Map State/ { m = $NF }
            END { if (m == "IsViewable") print x, y, w, h }'
    done | head -1
}
pill_shown() { [ -n "$(pill_frame)" ]; }
wait_for 30 pill_shown || fail "no pill while the timer runs"
sleep 3
gnome_shot ringing
read -r px py pw ph <<<"$(pill_frame)"
echo "pill ${pw}x$ph at $px,$py"
if [ "$py" -lt $((32 + 160)) ] && [ $((px + pw)) -gt 540 ] && [ "$px" -lt 1060 ]; then
    fail "the pill at $px,$py covers the banners' place"
fi
LANG=C.UTF-8 "$app" stop-alarm >/dev/null 2>&1

[ -n "$out" ] && mkdir -p "$out" && cp "$work/shell.log" "$out/$scenario-shell.log"
# mutter names each window whose transient parent it does not manage.
invalid=$(grep -c "Invalid WM_TRANSIENT_FOR" "$work/shell.log")
[ "$invalid" = 0 ] || fail "mutter logged $invalid transient parents that do not exist: $(grep -m1 'Invalid WM_TRANSIENT_FOR' "$work/shell.log")"
if grep -E "JS ERROR|JS WARNING|CRITICAL" "$work/shell.log" | grep -qi "bexo"; then
    fail "the Shell logged errors about Bexo: $(grep -E 'JS ERROR|CRITICAL' "$work/shell.log" | head -3)"
fi
echo "ok"
