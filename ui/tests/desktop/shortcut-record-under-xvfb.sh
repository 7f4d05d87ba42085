#!/bin/bash
# Recording a shortcut on a real X server (Xvfb) driven by xdotool: a click
# on the Open Bexo field of the Shortcuts page, then Ctrl+Alt+J, stores
# "38,6144"; while it records, the old Ctrl+Alt+T is captured rather than
# run; afterwards Ctrl+Alt+J fires the open action. Then the app itself,
# with those keys stored, opens its popover on Ctrl+Alt+J.
# Skips (77) without Xvfb or xdotool.
#   shortcut-record-under-xvfb.sh <bexo-shortcut-desktop-probe> <bexo>
set -u
probe=$1
app=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }
work=$(mktemp -d)
xvfb_pid= probe_pid= app_pid=
. "$(dirname "$0")/xvfb-common.sh"
trap 'stop_all $probe_pid $app_pid' EXIT

start_xvfb || fail "Xvfb did not start"
private_home '"vesk.welcomeSeen": true, "vesk.whatsNew.021": true, "vesk.whatsNew.soft": true'
export QT_QPA_PLATFORM=xcb
start_private_bus || fail "the private session bus did not start"

"$probe" >"$work/probe.log" 2>&1 &
probe_pid=$!
for _ in $(seq 100); do grep -q "^field " "$work/probe.log" 2>/dev/null && break; sleep 0.1; done
read -r _ x y < <(grep "^field " "$work/probe.log")
[ -n "${x:-}" ] || fail "the Shortcuts page did not show its field"
opens() { grep -c "^open pressed" "$work/probe.log"; }

xdotool key ctrl+alt+j
sleep 0.4
[ "$(opens)" = 0 ] || fail "Ctrl+Alt+J fired before it was recorded"

xdotool mousemove "$x" "$y" click 1
sleep 0.5
xdotool key ctrl+alt+t  # the old keys: recorded, not run
sleep 0.5
[ "$(opens)" = 0 ] || fail "the old keys ran while the field recorded"
grep -q "^stored 17,6144" "$work/probe.log" || fail "the old keys were not what the field recorded"

xdotool mousemove "$x" "$y" click 1
sleep 0.5
xdotool key ctrl+alt+j
sleep 0.5
grep -q "^stored 38,6144" "$work/probe.log" || fail "Ctrl+Alt+J was not stored as 38,6144"
xdotool key ctrl+alt+j
sleep 0.5
[ "$(opens)" = 1 ] || fail "the recorded Ctrl+Alt+J did not reach open"
xdotool key ctrl+alt+t
sleep 0.4
[ "$(opens)" = 1 ] || fail "the old Ctrl+Alt+T still reached open"
kill "$probe_pid"; wait "$probe_pid" 2>/dev/null; probe_pid=

# The app with the recorded keys stored opens its popover on them.
private_home '"vesk.welcomeSeen": true, "vesk.whatsNew.021": true, "vesk.whatsNew.soft": true, "vesk.hotkeyOpen": "38,6144"'
export BEXO_STATUS_CHIP=1
launch_app || fail "no status chip appeared"
sleep 0.5
xdotool key ctrl+alt+j
shown=
for _ in $(seq 30); do
    sleep 0.1
    xdotool search --onlyvisible --name '^Bexo$' >/dev/null 2>&1 && shown=yes && break
done
[ -n "$shown" ] || fail "Ctrl+Alt+J did not open the popover"
grep -q "hotkey pressed open" "$work/app.log" || fail "the app did not log the open press"
echo "recorded Ctrl+Alt+J as 38,6144; it reaches open and opens the popover"
exit 0
