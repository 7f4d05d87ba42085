#!/bin/bash
# The floating pill on a real X server (Xvfb) driven by xdotool: a running
# timer brings it up under the top of the screen, a drag moves it and the
# place is stored, and after a relaunch the pill comes back where it was
# left. Skips (77) without Xvfb, xdotool or python3.
#   pill-drag-under-xvfb.sh <bexo>
set -u
app=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v python3 >/dev/null \
    || { echo "no Xvfb, xdotool or python3"; exit 77; }
work=$(mktemp -d)
xvfb_pid= app_pid=
. "$(dirname "$0")/xvfb-common.sh"
trap 'stop_all $app_pid' EXIT

start_xvfb || fail "Xvfb did not start"

private_home '"vesk.welcomeSeen": true, "vesk.whatsNew.021": true, "vesk.whatsNew.soft": true'
export BEXO_STATUS_CHIP=1 QT_QPA_PLATFORM=xcb
start_private_bus || fail "the private session bus did not start"

# The pill's window, once it shows (up to $1 seconds, default 20).
pill_window() { wait_for "${1:-20}" pill_shown; }
pill_shown() {
    pill=$(xdotool search --onlyvisible --name '^Bexo timer$' 2>/dev/null | head -1)
    [ -n "$pill" ]
}
# Reads the pill's geometry until the test $1 holds (a loaded machine may
# take a while to move the window) or 20 s pass.
geometry_until() { wait_for 20 geometry_holds "$1"; }
geometry_holds() {
    eval "$(xdotool getwindowgeometry --shell "$pill")"
    eval "$1"
}
stored_origin() {
    python3 - "$work/config/bexo/preferences.json" <<'PY'
import json, sys
origin = json.load(open(sys.argv[1]))["values"].get("vesk.pill.origin")
print(" ".join(str(round(v)) for v in origin) if isinstance(origin, list) else "")
PY
}
# Waits until the stored origin is $1 (the save is coalesced) or 20 s pass.
origin_until() {
    origin=
    wait_for 20 origin_is "$1"
}
origin_is() {
    origin=$(stored_origin)
    [ "$origin" = "$1" ]
}

launch_app || fail "no status chip appeared"
pill_window 5 && fail "a pill showed with no timer running"
# Ctrl+Alt+P starts the focused timer.
xdotool key ctrl+alt+p
pill_window || fail "no pill while a timer runs"
# 280 × 40, centred, 10 points under the top of the 1280 × 800 screen.
geometry_until '[ "$WIDTH" = 280 ] && [ "$HEIGHT" = 40 ] && [ "$X" = 500 ] && [ "$Y" = 10 ]' \
    || fail "the pill is ${WIDTH}x$HEIGHT at $X,$Y"

# Drag it down and to the left in small steps; the drag takes hold after
# the first few points.
xdotool mousemove $((X + 140)) $((Y + 20))
sleep 0.2
xdotool mousedown 1
xdotool mousemove_relative -- -4 0
sleep 0.05
for _ in $(seq 20); do
    xdotool mousemove_relative -- -15 12
    sleep 0.03
done
sleep 0.2
xdotool mouseup 1
geometry_until '[ "$X" = 200 ] && [ "$Y" = 250 ]' || fail "the drag left the pill at $X,$Y, not 200,250"
dragged="$X $Y"
# Stored in y-up desktop points: x, and 800 − 250 − 40 from the bottom.
origin_until "200 510" || fail "stored origin '$origin', not '200 510'"

# A drag off the bottom of the screen stops at its edge.
xdotool mousemove 340 270
sleep 0.2
xdotool mousedown 1
xdotool mousemove_relative -- 0 4
sleep 0.05
for _ in $(seq 20); do
    xdotool mousemove_relative -- 0 40
    sleep 0.03
done
sleep 0.2
xdotool mouseup 1
geometry_until '[ "$Y" = 760 ]' || fail "the pill left the screen: y $Y"
dragged="$X $Y"
# The place is stored before the app quits: the bottom edge is 0 in y-up.
origin_until "$X 0" || fail "stored origin '$origin', not '$X 0'"

# Quit (the timers are saved) and start again: the timer runs on and the
# pill comes back where it was left.
kill "$app_pid" && wait "$app_pid" 2>/dev/null
app_pid=
launch_app || fail "no status chip after the relaunch"
pill_window || fail "no pill after the relaunch"
geometry_until '[ "$X $Y" = "$dragged" ]' || fail "after the relaunch the pill is at $X $Y, not $dragged"
echo "the pill was dragged to $dragged and is there after a relaunch"
exit 0
