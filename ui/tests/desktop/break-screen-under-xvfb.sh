#!/bin/bash
# The Pomodoro break screen on a real X server (Xvfb, two screens side by
# side) driven by xdotool: a one-minute Pomodoro, started with its hot key
# while the break screen is on, ends in "Take a break." on every screen,
# and Escape closes them all. Skips (77) without Xvfb, xdotool or python3.
#   break-screen-under-xvfb.sh <bexo>
set -u
app=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v python3 >/dev/null \
    || { echo "no Xvfb, xdotool or python3"; exit 77; }
work=$(mktemp -d)
xvfb_pid= app_pid=
. "$(dirname "$0")/xvfb-common.sh"
trap 'stop_all $app_pid' EXIT

# Two 1280 × 800 screens (two X screens: Xvfb lays no Xinerama heads side
# by side, and Qt reads a screen per X screen).
start_xvfb -screen 0 1280x800x24 -screen 1 1280x800x24 || fail "Xvfb did not start"

# One-minute focus (kept as set: the old one-minute fix has run), the
# break screen on, and Ctrl+Alt+O to start a Pomodoro.
private_home '"vesk.welcomeSeen": true, "vesk.whatsNew.021": true, "vesk.whatsNew.soft": true,
 "vesk.pomodoro.workMinutes": 1, "vesk.pomodoro.fixedOneMinuteDefault": true, "vesk.breakScreen": true,
 "vesk.hotkeyPomodoro": "31,6144", "vesk.notifications": false'
export BEXO_STATUS_CHIP=1 QT_QPA_PLATFORM=xcb LANG=C LC_ALL=C
unset LANGUAGE
start_private_bus || fail "the private session bus did not start"
launch_app || fail "no status chip appeared"
sleep 0.5

xdotool key ctrl+alt+o
started=
for _ in $(seq 30); do
    sleep 0.1
    started=$(stored_slots | grep "^running 60" || true)
    [ -n "$started" ] && break
done
[ -n "$started" ] || fail "Ctrl+Alt+O did not start a one-minute Pomodoro"

# The work phase ends after a minute: the short break ("Take a break.") is
# announced, one break screen per screen.
screens=
for _ in $(seq 90); do
    sleep 1
    screens=$(xdotool search --onlyvisible --name '^Bexo$' 2>/dev/null | sort -u)
    [ "$(echo "$screens" | grep -c .)" -ge 2 ] && break
done
grep -q "break screen phase=shortBreak" "$work/app.log" || fail "no short break announced"
[ "$(echo "$screens" | grep -c .)" = 2 ] || fail "$(echo "$screens" | grep -c .) break screens, not 2"
# Each covers its screen: the app's window, or the wash the X server fills
# under a window that holds only the texts and the mascot.
covered=
for w in $(xdotool search --onlyvisible --name '^Bexo( wash)?$' 2>/dev/null | sort -u); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 800 ] && [ "$X" = 0 ] && [ "$Y" = 0 ] || continue
    covered="$covered $SCREEN"
done
[ "$(echo $covered | tr ' ' '\n' | sort -nu | tr '\n' ' ')" = "0 1 " ] || fail "break screens on screens$covered"

xdotool key Escape
gone=
for _ in $(seq 30); do
    sleep 0.1
    [ -z "$(xdotool search --onlyvisible --name '^Bexo$' 2>/dev/null)" ] && gone=1 && break
done
[ -n "$gone" ] || fail "Escape left a break screen up"
echo "a one-minute Pomodoro ended in 'Take a break.' on both screens; Escape closed them"
exit 0
