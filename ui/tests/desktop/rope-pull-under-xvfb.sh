#!/bin/bash
# Pulls the status chip down under Xvfb with xdotool and checks the rope is
# drawn from the chip to the pointer with its knob, and that the pulled timer
# was started and stored. Skips (77) without Xvfb or xdotool.
#   rope-pull-under-xvfb.sh <bexo> <bexo-screen-grab> <out-dir>
set -u
app=$1 grab=$2 out=$3
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }
mkdir -p "$out"
work=$(mktemp -d)
xvfb_pid= app_pid=
. "$(dirname "$0")/xvfb-common.sh"
trap 'stop_all $app_pid' EXIT

start_xvfb || fail "Xvfb did not start"

# A user who has seen the welcome, with the rope on and no confirm step.
private_home '"vesk.welcomeSeen": true, "vesk.rope.on": true, "vesk.confirmOnRelease": false,
 "vesk.whatsNew.021": true, "vesk.whatsNew.soft": true'
export BEXO_STATUS_CHIP=1 QT_QPA_PLATFORM=xcb
start_private_bus || fail "the private session bus did not start"
launch_app || fail "the app quit or showed no status chip"
eval "$(xdotool getwindowgeometry --shell "$chip")"
cx=$((X + WIDTH / 2)) cy=$((Y + HEIGHT / 2))
sleep 0.5

xdotool mousemove "$cx" "$cy"
sleep 0.2
xdotool mousedown 1
for _ in $(seq 20); do
    xdotool mousemove_relative 0 10
    sleep 0.03
done
knob_y=$((cy + 200))
mid_y=$((Y + HEIGHT + (knob_y - Y - HEIGHT) / 2))
# A loaded machine may take a moment to draw the first frames.
drawn=
for _ in $(seq 30); do
    sleep 0.2
    probe=$("$grab" "$out/rope-pull.png" "$cx,$knob_y" "$cx,$mid_y" "$((cx + 40)),$mid_y") || fail "no screenshot"
    knob=$(echo "$probe" | sed -n 1p | cut -d' ' -f2)
    rope=$(echo "$probe" | sed -n 2p | cut -d' ' -f2)
    beside=$(echo "$probe" | sed -n 3p | cut -d' ' -f2)
    if [ "$knob" != "$beside" ] && [ "$rope" != "$beside" ]; then drawn=1; break; fi
done
xdotool mouseup 1
echo "$probe"
[ -n "$drawn" ] || fail "no rope with its knob between the chip and the pointer"

# The pulled timer runs and is stored.
stored=
for _ in $(seq 30); do
    sleep 0.1
    stored=$(with_stored_slots 'running = [s for s in slots if s.get("phase") == "running" and s.get("armed", 0) > 10]
print(running[0]["armed"], len(slots)) if running else print("")')
    [ -n "$stored" ] && break
done
[ -n "$stored" ] || fail "no running pulled timer in vesk.timers"
echo "running pulled timer of ${stored% *} s"
slots_before=${stored#* }

# Escape during a second pull drops it: the stored slots stay as they were.
sleep 1.2
xdotool mousemove "$cx" "$cy"
sleep 0.2
xdotool mousedown 1
for _ in $(seq 10); do
    xdotool mousemove_relative 0 15
    sleep 0.03
done
sleep 0.3
xdotool key Escape
sleep 0.2
xdotool mouseup 1
sleep 0.8
after=$(with_stored_slots 'print(len(slots))')
[ "$after" = "$slots_before" ] || fail "Escape left $after slots, not $slots_before"
echo "escape kept $after slot(s)"
exit 0
