#!/bin/bash
# A 3-second timer, started with `bexo start 3s`, rings: the time's-up
# banner reaches the notification server with a Stop action, the stored
# timer has finished, and the tray icon is drawn (not an empty square)
# all the while. Stop, picked from dunst's menu of the banner as a user
# picks it, reaches the app as ActionInvoked; the alarm stops and the
# banner goes.
#   ringing-timer-on-desktop.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=ringing-timer
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
trap 'stop_all $app_pid $session_pids' EXIT

start_desktop top right
seasoned_home
start_app
wait_for_tray_icon

# The colours in the tray icon's window: an empty square has one or two.
icon_colours() { xwd -id "$tray_icon" -silent 2>/dev/null | convert xwd:- -format %k info: 2>/dev/null; }
# Embedded is not yet drawn: a busy machine paints the first frame later.
icon_drawn() { drawn=$(icon_colours); [ "${drawn:-0}" -gt 4 ]; }
wait_for 20 icon_drawn || fail "the tray icon is still blank 20 s after it was embedded, before any timer runs ($drawn colours)"

answer=$(LANG=C.UTF-8 "$app" start 3s) || fail "\`bexo start 3s\` failed: $answer"
echo "bexo start 3s: $answer"
notified() { grep -q 'member=Notify$' "$work/notifications.bus"; }
wait_for 60 notified || fail "no banner reached the notification server"
grep -A12 'member=Notify$' "$work/notifications.bus" | grep -q 'string "vesk.stop"' \
    || fail "the banner has no Stop action: $(grep -A12 'member=Notify$' "$work/notifications.bus")"
ringing() { stored_slots 2>/dev/null | grep -q '^finished '; }
wait_for 30 ringing || fail "the stored timer did not finish: $(stored_slots)"
banners_shown() { [ "$(dunstctl count displayed 2>/dev/null)" = "$1" ]; }
wait_for 30 banners_shown 1 || fail "dunst shows no banner"

# The icon while it rings, sampled over two seconds.
fewest=999
for _ in $(seq 10); do
    colours=$(icon_colours)
    [ "${colours:-0}" -lt "$fewest" ] && fewest=${colours:-0}
    sleep 0.2
done
echo "tray icon while ringing: at least $fewest colours"
screenshot "$scenario-ringing"
[ "$fewest" -gt 4 ] || fail "the tray icon went blank while the timer rang ($fewest colours)"
ringing || fail "the timer stopped ringing by itself before Stop"

# dunst's menu of the banner; its picker (the "dmenu" of dunstrc) takes Stop.
dunstctl context
invoked() { grep -A2 'member=ActionInvoked$' "$work/notifications.bus" | grep -q 'string "vesk.stop"'; }
wait_for 30 invoked || fail "Stop from the banner's menu sent no ActionInvoked (menu: $(cat "$work/menu.log" 2>/dev/null))"
stopped() { ! ringing; }
wait_for 30 stopped || fail "the timer still rings after Stop: $(stored_slots)"
wait_for 30 banners_shown 0 || fail "the banner stayed after Stop"
echo "Stop: $(stored_slots | tr '\n' ' ')"
screenshot "$scenario"
echo "ok"
