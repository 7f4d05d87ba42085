#!/bin/bash
# The Pomodoro break screen on GNOME Shell (Wayland, the app on XWayland),
# with another app holding the keyboard when it comes: a Pomodoro of
# one-minute phases, started from the command line, ends focus 1 in
# "Take a break." over the whole screen, the top bar too, with the pill
# set aside; the overview, opened and closed over it, gives the keyboard
# back to it, and Escape closes it and brings the pill back. The screen at
# the break's end ("Back to it.") closes on a click on Continue. Real keys and pointer,
# through mutter.
#   break-screen-on-gnome.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=gnome-break-screen
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
. "$(dirname "$0")/gnome-common.sh"
app_pid= other_pid=
trap 'stop_child "$app_pid"; stop_child "$other_pid"; stop_gnome; stop_all' EXIT
need_gnome

start_gnome
new_home '"vesk.welcomeSeen": true, "vesk.welcomeV2Seen": true, "vesk.whatsNew.021": true,
 "vesk.whatsNew.soft": true, "vesk.idle.once": true,
 "vesk.pomodoro.workMinutes": 1, "vesk.pomodoro.breakMinutes": 1, "vesk.pomodoro.rounds": 2, "vesk.pomodoro.fixedOneMinuteDefault": true, "vesk.pomodoro.autoStart": true,
 "vesk.breakScreen": true'
start_keyboard_holder
start_app
input wait 1 at 800 500 click

# A viewable window of the app's named $1 ("NAME X Y W H" lines).
frames_of() {
    local id
    for id in $(xwininfo -root -tree 2>/dev/null | awk -v name="\"$1\": (" 'index($0, name) { print $1 }'); do
        xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
            /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
            /Width/ { w = $NF } /Height/ { h = $NF } /Map State/ { m = $NF }
            END { if (m == "IsViewable") print id, x, y, w, h }'
    done
}
# The break screen covers the 1600 x 1000 screen: its own window or the
# wash under it.
break_up() { { frames_of Bexo; frames_of "Bexo wash"; } | grep -q " 0 0 1600 1000$"; }
break_gone() { ! break_up; }
pill_shown() { [ -n "$(frames_of "Bexo timer")" ]; }

# A pixel's colour in a picture of the screen.
pixel() { convert "$work/shots/$1.png" -format "%[pixel:p{$2,$3}]" info:; }

answer=$(LANG=C.UTF-8 "$app" pomodoro) || fail "\`bexo pomodoro\` failed: $answer"
wait_for 30 pill_shown || fail "no pill while focus 1 runs"
read -r _ px py pw ph <<<"$(frames_of "Bexo timer" | head -1)"
wait_for 120 break_up || fail "no break screen when focus 1 ended"
grep -q "break screen phase=shortBreak" "$work/app.log" || fail "no short break announced"
sleep 1
gnome_shot break
# The pill's place shows the break screen's wash, as the top bar's does.
wash=$(pixel break 800 980)
[ "$(pixel break $((px + pw / 2)) $((py + ph / 2)))" = "$wash" ] || fail "the pill shows over the break screen"
[ "$(pixel break 800 8)" = "$wash" ] || fail "the top bar shows over the break screen"

# The overview and back: the break screen has the keyboard again.
input key super wait 1.5
gnome_shot overview
input key Escape wait 1.5
break_up || fail "closing the overview closed the break screen"
input key Escape
wait_for 10 break_gone || { gnome_shot escape; fail "Escape left the break screen up"; }
wait_for 10 pill_shown || fail "the pill did not come back after the break screen"
echo "Escape closed the short break's screen"

# The break's end shows "Back to it."; a click on its Continue closes it.
wait_for 120 break_up || fail "no break screen when the break ended"
grep -q "break screen phase=work" "$work/app.log" || fail "no end of the break announced"
sleep 1
gnome_shot back-to-it
# Continue, under the headline at the left (as drawn at 1600 x 1000).
input at 190 622 click
wait_for 10 break_gone || { gnome_shot click; fail "a click on Continue left the break screen up"; }
echo "a click on Continue closed the screen at the break's end"

[ -n "$out" ] && mkdir -p "$out" && cp "$work/shell.log" "$out/$scenario-shell.log"
if grep -E "JS ERROR|JS WARNING|CRITICAL" "$work/shell.log" | grep -qi "bexo"; then
    fail "the Shell logged errors about Bexo: $(grep -E 'JS ERROR|CRITICAL' "$work/shell.log" | head -3)"
fi
echo "ok"
