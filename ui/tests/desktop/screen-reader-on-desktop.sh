#!/bin/bash
# The popover as a screen reader reads it, over the accessibility bus
# (AT-SPI): on the home page, in the composer, on the settings page and on
# a ringing card each control has the role, name, value, state and actions
# a reader needs. The length dial reads "Length" and "5:30"; its Increase
# and Decrease actions, run as a reader runs them, change the stored
# length. A timer that ends is announced as a notification that shows.
#   screen-reader-on-desktop.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=screen-reader
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
trap 'stop_all $app_pid $session_pids' EXIT

# One idle timer of 5 minutes 30 seconds, so that the dial reads "5:30".
idle_timer() {
    local id=6F1C2A5E-3B7D-4C8E-9A10-2B3C4D5E6F70 doc
    doc=$(printf '{"slots":[{"id":"%s","name":"","armed":330,"phase":"idle","remaining":330,"runLength":330,"pomodoroActive":false,"pomodoroPhase":"work","pomodoroRound":1,"alarming":false,"phaseIndex":0}],"focusedID":"%s","tombstones":[]}' "$id" "$id")
    printf '"vesk.timers": {"$data": "%s"}' "$(printf '%s' "$doc" | base64 -w0)"
}

start_desktop top right
new_home '"vesk.welcomeSeen": true, "vesk.welcomeV2Seen": true, "vesk.whatsNew.021": true,
 "vesk.whatsNew.soft": true, "vesk.idle.once": true, '"$(idle_timer)"
start_app
wait_for_tray_icon

# The reader's view of one element: the fields after role and name
# (description, extents, states, value, actions) of the first shown one.
element() { read_app 2>/dev/null | awk -F'|' -v role="$1" -v name="$2" '$2 == role && $3 == name { print; exit }'; }
field() { awk -F'|' -v n="$1" '{ print $n }'; }
value_of() { element "$1" "$2" | field 7; }
states_of() { element "$1" "$2" | field 6; }
actions_of() { element "$1" "$2" | field 8; }
# Fails unless the element is on show with that value (a regular expression).
expect_value() {
    local got
    wait_for 20 value_is "$@" || { got=$(value_of "$1" "$2"); fail "$1 \"$2\" reads \"$got\", not \"$3\" ($4)"; }
}
value_is() { [[ "$(value_of "$1" "$2")" =~ ^($3)$ ]]; }
# Fails unless the element offers the action.
expect_action() {
    [[ ",$(actions_of "$1" "$2")," == *",$3,"* ]] || fail "$1 \"$2\" offers no $3 (it offers \"$(actions_of "$1" "$2")\")"
}
expect_shown() { wait_for 20 app_shows "$1" "$2" || fail "no $1 \"$2\" on show ($3)"; }
# Runs an action as a reader does.
act() { /usr/bin/python3 "$here/accessible-tree.py" "$app_pid" --do "$1" "$2" "$3" || fail "could not $3 $1 \"$2\""; }
stored_armed() { stored_slots 2>/dev/null | awk '$1 == "idle" { print $2; exit }'; }
armed_is() { [ "$(stored_armed)" = "$1" ]; }

# What a reader hears of its own accord: the notifications that show.
/usr/bin/python3 "$here/accessible-tree.py" --notifications >"$work/notifications.heard" 2>>"$work/listener.log" &
own $!
wait_for 20 grep -q '^listening' "$work/notifications.heard" || fail "the notification listener did not start"

xdotool mousemove $((icon_x + icon_w / 2)) $((icon_y + icon_h / 2)) click 1
wait_for_popover "from the tray icon"

# Home page and composer, in a window a reader can track.
expect_shown frame "Bexo" "the popover"
expect_shown "spin button" "Length" "the composer's dial"
expect_value "spin button" "Length" "5:30" "an idle timer of 330 s"
expect_action "spin button" "Length" Increase
expect_action "spin button" "Length" Decrease
expect_shown panel "Mode" "the composer's mode switch"
expect_shown "push button" "Just once" "the composer's mode switch"
[[ ",$(states_of "push button" "Just once")," == *",selected,"* ]] \
    || fail "the chosen side of the mode switch is not selected: $(element "push button" "Just once")"
[[ ",$(states_of "push button" "Pomodoro")," == *",selected,"* ]] \
    && fail "the other side of the mode switch is selected too: $(element "push button" "Pomodoro")"
# The card's clock is painted; a click on it opens the field to type in.
expect_shown "push button" "Timer length, editable" "the composer card's clock"
expect_action "push button" "Timer length, editable" Press
expect_shown "push button" "Settings" "the footer"
expect_action "push button" "Settings" Press
screenshot "$scenario-home"

act "spin button" "Length" Increase
expect_value "spin button" "Length" "6:00" "after Increase"
wait_for 20 armed_is 360 || fail "after Increase the stored length is $(stored_armed), not 360"
act "spin button" "Length" Decrease
act "spin button" "Length" Decrease
expect_value "spin button" "Length" "4:45" "after Increase and two Decreases"
wait_for 20 armed_is 285 || fail "after two Decreases the stored length is $(stored_armed), not 285"
echo "dial: 5:30, Increase 6:00, Decrease twice 4:45 (stored $(stored_armed) s)"

# The settings' main page: sections open with headings, the lengths are
# spin boxes, switches are check boxes that say whether they are on, and a
# row that opens a page says its value.
act "push button" "Settings" Press
expect_shown heading "Pomodoro" "the settings' first section"
expect_shown heading "General" "the settings' last sections"
expect_value "spin button" "Focus minutes" "25" "the focus length"
expect_action "spin button" "Focus minutes" Increase
expect_shown "check box" "Notifications" "the notifications switch"
[[ ",$(states_of "check box" "Notifications")," == *",checked,"* ]] \
    || fail "the notifications switch is on but not checked: $(element "check box" "Notifications")"
expect_action "check box" "Rope sound" Toggle
[[ ",$(states_of "check box" "Rope sound")," == *",checked,"* ]] || fail "the rope sound is not on at first"
act "check box" "Rope sound" Toggle
rope_sound_off() { [[ ",$(states_of "check box" "Rope sound")," != *",checked,"* ]]; }
wait_for 20 rope_sound_off || fail "Toggle, run as a reader runs it, left the rope sound on"
expect_value "push button" "Volume & Do Not Disturb" "[0-9]+%" "the volume row"
screenshot "$scenario-settings"
act "push button" "Back" Press
expect_shown "spin button" "Length" "back on the home page"

# A ringing card: started from the command line, it ends in 3 s.
answer=$(LANG=C.UTF-8 "$app" start 3s) || fail "\`bexo start 3s\` failed: $answer"
ringing() { stored_slots 2>/dev/null | grep -q '^finished '; }
wait_for 60 ringing || fail "the 3-second timer did not finish: $(stored_slots)"
wait_for 20 grep -q '^notification|Timer finished$' "$work/notifications.heard" \
    || fail "the end was not announced as a notification: $(cat "$work/notifications.heard")"
find_popover || { xdotool mousemove $((icon_x + icon_w / 2)) $((icon_y + icon_h / 2)) click 1; wait_for_popover "to the ringing card"; }
expect_shown "push button" "Stop" "the ringing card"
expect_action "push button" "Stop" Press
screenshot "$scenario-ringing"
act "push button" "Stop" Press
stopped() { ! ringing; }
wait_for 30 stopped || fail "Stop, pressed as a reader presses it, did not stop the alarm: $(stored_slots)"
echo "ok"
