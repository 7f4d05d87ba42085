#!/bin/bash
# Shows the notch panel over a window under Xvfb, on a screen the size of
# the simulated laptop, and clicks with xdotool: while the panel ignores
# the mouse a click beside the shape reaches the window below, a click on
# an ear reaches it too and pins the card, and from then on a click on the
# card reaches the panel. Skips (77) without Xvfb or xdotool.
#   notch-clicks-under-xvfb.sh <bexo-notch-desktop-probe>
set -u
probe=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "no Xvfb or xdotool"; exit 77; }
work=$(mktemp -d)
xvfb_pid= probe_pid=
. "$(dirname "$0")/xvfb-common.sh"
trap 'stop_all $probe_pid' EXIT

start_xvfb -screen 0 1512x982x24 || fail "Xvfb did not start"
export QT_QPA_PLATFORM=xcb
start_private_bus || fail "the private session bus did not start"
"$probe" >"$work/probe.log" 2>&1 &
probe_pid=$!
for _ in $(seq 150); do grep -q '^ready' "$work/probe.log" && break; sleep 0.1; done
grep -q '^ready' "$work/probe.log" || fail "the ears never showed"
sleep 0.5

count() { grep -c "^$1 press" "$work/probe.log"; }
click() {
    xdotool mousemove "$1" "$2"
    sleep 0.3
    xdotool click 1
    sleep 0.5
}

# Inside the panel's frame, beside the shape: the window below gets it.
click 930 200
[ "$(count backdrop)" = 1 ] || fail "a click beside the ears did not pass through"
[ "$(count panel)" = 0 ] || fail "the panel took a click while ignoring the mouse"

# On the left ear: it passes through and pins the card.
click 638 16
[ "$(count backdrop)" = 2 ] || fail "a click on the ear did not pass through"
sleep 1

# On the card, now open: the panel takes it.
click 756 120
[ "$(count panel)" = 1 ] || fail "the open card did not take a click"
[ "$(count backdrop)" = 2 ] || fail "a click on the card reached the window below"
echo "ok"
