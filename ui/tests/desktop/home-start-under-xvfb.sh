#!/bin/bash
# As a user would, on a private X server and session bus with a stand-in
# tray host: click the tray icon, type a length into the home page's
# composer and press Return. The timer runs and is stored, the screenshot
# shows the running card where the composer was, and the tray icon's image
# and tooltip count down. Skips (77) without Xvfb, xdotool or dbus-send.
#   home-start-under-xvfb.sh <bexo> <tray-watcher> <screen-grab> <out-dir>
set -u
app=$1 watcher=$2 grab=$3 out=$4
for tool in Xvfb xdotool dbus-send; do command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }; done
mkdir -p "$out"
work=$(mktemp -d)
xvfb_pid= app_pid= watcher_pid=
. "$(dirname "$0")/xvfb-common.sh"
trap 'stop_all $app_pid $watcher_pid' EXIT

start_xvfb || fail "Xvfb did not start"

# A user past the welcome who chose "Just once", with the time in the tray.
private_home '"vesk.welcomeSeen": true, "vesk.welcomeV2Seen": true, "vesk.whatsNew.021": true,
 "vesk.whatsNew.soft": true, "vesk.idle.once": true, "vesk.menuBar.display": "timer"'
export QT_QPA_PLATFORM=xcb BEXO_STATUS_CHIP=0

"$watcher" >"$work/watcher.log" 2>&1 &
watcher_pid=$!
for _ in $(seq 100); do grep -q watching "$work/watcher.log" && break; sleep 0.1; done
"$app" >"$work/app.log" 2>&1 &
app_pid=$!
service=
for _ in $(seq 200); do
    service=$(awk '/^registered/ { print $2; exit }' "$work/watcher.log")
    [ -n "$service" ] && break
    sleep 0.1
done
[ -n "$service" ] || fail "no tray icon registered"
sleep 0.5

# A click on the tray icon at the top of the screen: the pointer is there
# and the tray host sends Activate.
xdotool mousemove 640 2
sni() { dbus-send --session --print-reply --dest="$service" /StatusNotifierItem "$@"; }
sni org.kde.StatusNotifierItem.Activate int32:640 int32:0 >/dev/null || fail "Activate was refused"
panel=
for _ in $(seq 100); do
    panel=$(xdotool search --onlyvisible --name '^Bexo$' 2>/dev/null | head -1)
    [ -n "$panel" ] && break
    sleep 0.1
done
[ -n "$panel" ] || fail "the popover did not open"
sleep 0.6
eval "$(xdotool getwindowgeometry --shell "$panel")"
# The running card stands where the composer was: down the card's left
# side a tall run of the card's face (the clock inside it included), where
# the composer had only its short mode switch and the clock's strokes.
card_run() {
    eval "$(xdotool getwindowgeometry --shell "$panel")"
    local points=()
    for ((y = Y + 40; y < Y + HEIGHT && y < 798; y += 2)); do points+=("$((X + 30)),$y"); done
    "$grab" "$1" "$((X + 4)),$((Y + 40))" "${points[@]}" | python3 -c '
import sys
lines = sys.stdin.read().split("\n")
paper = lines[0].split()[1]
best = run = 0
for line in lines[1:]:
    if not line:
        continue
    run = run + 2 if line.split()[1] != paper else 0
    best = max(best, run)
print(best)
'
}
before=$(card_run "$out/home-composer.png") || fail "no screenshot"

# A click on the composer's clock opens its field; type and start. The
# clock is the first thick run of ink down the card's left side (rows above
# it, such as a notification warning, hold only thin text).
column=()
for ((y = Y + 2; y < Y + HEIGHT && y < 798; y += 2)); do column+=("$((X + 50)),$y"); done
clock_y=$("$grab" "$work/column.png" "${column[@]}" | python3 -c '
import sys
run, start = 0, None
for line in sys.stdin:
    point, colour = line.split()
    y = int(point.split(",")[1])
    dark = sum(int(colour[i:i + 2], 16) for i in (1, 3, 5)) < 240
    run = run + 1 if dark else 0
    if run == 1:
        start = y
    if run >= 6:
        print(start + 6)
        break
')
[ -n "$clock_y" ] || fail "no clock found on the home page"
xdotool mousemove $((X + 50)) "$clock_y" click 1
sleep 0.4
xdotool type --delay 60 25
xdotool mousemove 640 2
xdotool key Return

stored=
for _ in $(seq 40); do
    sleep 0.1
    stored=$(stored_slots | awk '$1 == "running" && $2 == 1500 { print; exit }')
    [ -n "$stored" ] && break
done
[ -n "$stored" ] || { stored_slots; fail "no running 25-minute timer in vesk.timers"; }
echo "stored: $stored"

drawn=
for _ in $(seq 30); do
    sleep 0.2
    after=$(card_run "$out/home-running.png")
    if [ "$after" -ge 150 ] && [ "$before" -lt 150 ]; then drawn=1; break; fi
done
echo "tallest card run down the left side: before $before px, after $after px"
[ -n "$drawn" ] || fail "the running card is not where the composer was"

# The tray icon counts down: its tooltip names the time left and its image
# changes from one second to the next.
tip=$(sni org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:ToolTip)
echo "$tip" | grep -Eq 'Bexo 2[45]:[0-9][0-9]' || fail "the tray tooltip shows no countdown: $tip"
first=$(sni org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:IconPixmap | md5sum)
changed=
for _ in $(seq 30); do
    sleep 0.2
    now=$(sni org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierItem string:IconPixmap | md5sum)
    [ "$now" != "$first" ] && { changed=1; break; }
done
[ -n "$changed" ] || fail "the tray image did not change as the timer counted down"
echo "tray icon counts down: $(echo "$tip" | grep -Eo 'Bexo 2[45]:[0-9][0-9]' | head -1)"
exit 0
