#!/bin/bash
# Timers typed into the popover: a click on the tray icon, a click on the
# clock, "25" and Return start one 25-minute timer, and the icon's tool tip
# counts it down. With it running, "New timer", a click on the new clock,
# "10" and Return start a second: two run, and the tool tip says two. Then
# "New timer" once more and "tea 3 and pasta 11": the preview names both
# while it is typed, and Return starts both beside the other two.
#   typed-timers-on-desktop.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=typed-timers
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
trap 'stop_all $app_pid $session_pids' EXIT

start_desktop top right
seasoned_home
start_app
wait_for_tray_icon
xdotool mousemove $((icon_x + icon_w / 2)) $((icon_y + icon_h / 2)) click 1
wait_for_popover "from the tray icon"

# Types a length or a sentence into the composer's clock (between the mode
# switch and the length ruler); then Return, unless told "no-return".
type_length() {
    wait_for 30 app_shows "spin button" "Length" || fail "no composer on the home page ($1)"
    local mode length
    mode=$(read_app | awk -F'|' '$2 == "panel" && $3 == "Mode" { print $5; exit }')
    length=$(read_app | awk -F'|' '$2 == "spin button" && $3 == "Length" { print $5; exit }')
    IFS=, read -r mx my mw mh <<<"$mode"
    IFS=, read -r lx ly _ _ <<<"$length"
    [ -n "$mh" ] && [ -n "$ly" ] || fail "the composer's clock is not on show ($1)"
    xdotool mousemove $((lx + 50)) $(((my + mh + ly) / 2)) click 1
    wait_for 30 app_shows text "Timer length, editable" || fail "a click on the clock opened no field to type in ($1)"
    xdotool type --delay 80 "$1"
    [ "${2:-}" = no-return ] || xdotool key Return
}
running_lengths() { stored_running | sort -n | tr '\n' ' ' | sed 's/ $//'; }
stored_running() { stored_slots 2>/dev/null | awk '$1 == "running" { print $2 }'; }
runs() { [ "$(running_lengths)" = "$1" ]; }
tooltip_matches() { read_tooltip && grep -Eq "$1" <<<"$tooltip"; }

type_length 25
wait_for 30 runs 1500 || fail "after \"25\" and Return the stored running timers are: $(running_lengths)"
wait_for 30 tooltip_matches '^Bexo 2[45]:[0-9][0-9]$' || fail "the tool tip does not show one timer counting down: \"$tooltip\""
echo "one timer: stored $(running_lengths) s, tool tip \"$tooltip\""

# The tool tip took the pointer over the icon; the popover is still open.
find_popover || fail "the popover closed while the tool tip showed"
wait_for 30 app_shows "push button" "New timer" || fail "no \"New timer\" while a timer runs"
click_on "push button" "New timer"
type_length 10
wait_for 30 runs "600 1500" || fail "after \"New timer\", \"10\" and Return the stored running timers are: $(running_lengths)"
wait_for 30 tooltip_matches '^Bexo [0-9]+:[0-9][0-9] · 2$' || fail "the tool tip does not count two timers: \"$tooltip\""
echo "two timers: stored $(running_lengths) s, tool tip \"$tooltip\""

find_popover || fail "the popover closed after the second timer"
wait_for 30 app_shows "push button" "New timer" || fail "no \"New timer\" while two timers run"
click_on "push button" "New timer"
type_length "tea 3 and pasta 11" no-return
wait_for 30 app_shows "[a-z ]+" "3 minutes, Tea.*11 minutes, Pasta.*" \
    || fail "no preview of the tea and the pasta while \"tea 3 and pasta 11\" is typed"
screenshot "$scenario-preview"
xdotool key Return
wait_for 30 runs "180 600 660 1500" || fail "after \"tea 3 and pasta 11\" and Return the stored running timers are: $(running_lengths)"
echo "a sentence: stored $(running_lengths) s"
xdotool mousemove $((screen_width / 2)) $((screen_height / 2))
screenshot "$scenario"
echo "ok"
