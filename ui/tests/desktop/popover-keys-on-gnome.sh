#!/bin/bash
# On GNOME Shell (Wayland, the app on XWayland) without the AppIndicator
# extension, with another app holding the keyboard: the popover takes the
# keys. On a first start the welcome opens by itself, and the Shell keeps the
# keyboard with the other app; a click on the status chip hands it to the
# popover, where Return goes to the welcome's next step. Past the welcome, a
# click on the chip opens the popover; a click on the clock, a typed
# sentence and Return start that timer; opened again, Escape closes it.
# Real keys and pointer, through mutter.
#   popover-keys-on-gnome.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=gnome-popover-keys
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
. "$(dirname "$0")/gnome-common.sh"
app_pid= other_pid=
trap 'stop_child "$app_pid"; stop_child "$other_pid"; stop_gnome; stop_all' EXIT
need_gnome

start_gnome
new_home
start_keyboard_holder
start_app

# The same frame a moment apart.
settled() { local a; a=$($1); sleep 0.5; [ -n "$a" ] && [ "$($1)" = "$a" ]; }
chip_settled() { settled chip_frame; }
popover_settled() { settled popover_frame; }
# Whether the X focus is on the popover's window.
popover_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($(popover_frame | cut -d' ' -f1)))" ]; }
click_chip() {
    wait_for 60 chip_shown || fail "no status chip without the extension"
    wait_for 30 chip_settled || fail "the chip did not settle"
    read -r _ cx cy cw ch <<<"$(chip_frame)"
    input at $((cx + cw / 2)) $((cy + ch / 2)) click
}

# The welcome opens by itself; the other app keeps the keyboard.
wait_for 60 popover_open || fail "the welcome did not open on a first start"
wait_for 30 popover_settled || fail "the welcome did not settle"
read -r _ _ _ _ welcome_h <<<"$(popover_frame)"
input at 100 300 click
sleep 1
click_chip
wait_for 10 popover_focused || { gnome_shot welcome-unfocused; fail "a click on the chip left the welcome without the keyboard"; }
popover_open || fail "a click on the chip closed the welcome"
input key Return
next_step() { read -r _ _ _ _ hh <<<"$(popover_frame)"; [ "${hh:-$welcome_h}" != "$welcome_h" ]; }
wait_for 10 next_step || { gnome_shot welcome-return; fail "Return did not go to the welcome's next step"; }
gnome_shot welcome-step-2
echo "the chip gave the welcome the keyboard; Return went to its next step"

# Past the welcome.
stop_child "$app_pid"
app_pid=
seasoned_home
start_app
input at 100 300 click
click_chip
wait_for 30 popover_open || fail "a click on the chip opened no popover"
wait_for 30 popover_settled || fail "the popover did not settle"
read -r _ x y w h <<<"$(popover_frame)"
echo "popover ${w}x$h at $x,$y"
wait_for 10 popover_focused || fail "the popover opened from the chip has no keyboard"
# The clock, 349 pixels above the popover's bottom edge.
input at $((x + 150)) $((y + h - 349)) click wait 1
input key t key e key a key space key 7 wait 0.5
gnome_shot typed
input key Return
runs_tea() { stored_slots 2>/dev/null | grep -q "^running 420"; }
wait_for 30 runs_tea || { gnome_shot return; fail "\"tea 7\" and Return started no 7-minute timer: $(stored_slots 2>&1)"; }
echo "a typed sentence started its timer"

wait_for 10 popover_closed || { popover_open && input at $((cx + cw / 2)) $((cy + ch / 2)) click; }
wait_for 10 popover_closed || fail "the popover stayed open"
input at 100 300 click
click_chip
wait_for 30 popover_open || fail "a second click on the chip opened no popover"
wait_for 30 popover_settled || fail "the popover did not settle"
input key Escape
wait_for 10 popover_closed || { gnome_shot escape; fail "Escape left the popover open"; }
echo "Escape closed the popover"

[ -n "$out" ] && mkdir -p "$out" && cp "$work/shell.log" "$out/$scenario-shell.log"
if grep -E "JS ERROR|JS WARNING|CRITICAL" "$work/shell.log" | grep -qi "bexo"; then
    fail "the Shell logged errors about Bexo: $(grep -E 'JS ERROR|CRITICAL' "$work/shell.log" | head -3)"
fi
echo "ok"
