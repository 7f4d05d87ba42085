#!/bin/bash
# A first run on a new desktop: the app starts on an empty home, its icon
# shows in the tray and the welcome opens by itself, on screen. It goes
# through all nine steps with Next; Settings → Replay intro opens it again
# and it goes through them with Return. Each step stays on the screen.
# Then the app idles: under 1 % of a core over 10 s, and the notification
# server is asked for its capabilities a few times at most. A screenshot of
# each step of the first pass is kept beside the one of the end.
#   welcome-first-run-on-desktop.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=welcome-first-run
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
trap 'stop_all $app_pid $session_pids' EXIT

start_desktop top right
new_home
start_app
wait_for_tray_icon

step_shown() { app_shows label "Step $1 of 9"; }
panel_on_screen() { find_popover && popover_on_screen >"$work/frame"; }
# Waits for step $1 of the welcome, on screen.
on_step() {
    wait_for 30 step_shown "$1" || fail "the welcome did not reach step $1 of 9 ($2)"
    find_popover || fail "the welcome's panel is gone on step $1"
    # The panel may still be easing to the step's size.
    wait_for 10 panel_on_screen || fail "the welcome runs off the screen on step $1: $(cat "$work/frame")"
}
welcome_gone() { ! app_shows label 'Step [0-9] of 9' && app_shows "push button" "Settings"; }
welcome_seen() { grep -q '"vesk.welcomeSeen": *true' "$XDG_CONFIG_HOME/bexo/preferences.json" 2>/dev/null; }

# The welcome opens by itself once the icon is in the tray.
wait_for_popover "with the welcome"
on_step 1 "it opened"
popover_on_screen

# Through the steps with Next (on the water step it reads "Save my goal").
for step in 1 2 3 4 5 6 7 8; do
    on_step "$step" "Next"
    screenshot "$scenario-step-$step"
    click_on "push button" "Next|Save my goal"
done
on_step 9 "Next"
screenshot "$scenario-step-9"
app_shows "push button" "Next" && fail "the last step still offers Next"
click_on "push button" "Not now"
wait_for 30 welcome_gone || fail "\"Not now\" on the last step did not end the welcome"
wait_for 30 welcome_seen || fail "the finished welcome is not stored as seen"
echo "through the welcome with Next"

# Again from the settings, and through it with Return.
click_on "push button" "Settings"
wait_for 30 app_shows "push button" "Replay intro" || fail "no \"Replay intro\" in the settings"
click_on "push button" "Replay intro"
on_step 1 "Replay intro"
for step in 1 2 3 4 5 6 7 8; do
    on_step "$step" "Return"
    xdotool key Return
done
on_step 9 "Return"
click_on "push button" "Not now"
wait_for 30 welcome_gone || fail "\"Not now\" did not end the replayed welcome"
echo "through the welcome with Return"

# Idle: what the app does on its own, once what the last click started
# has settled.
sleep 2
asked_before=$(calls_of GetCapabilities)
ticks_before=$(cpu_ticks "$app_pid")
sleep 10
ticks=$(($(cpu_ticks "$app_pid") - ticks_before))
asked_idle=$(($(calls_of GetCapabilities) - asked_before))
asked_all=$(calls_of GetCapabilities)
per_second=$(getconf CLK_TCK)
echo "idle: $ticks ticks of $((10 * per_second)) in 10 s; GetCapabilities $asked_idle times idle, $asked_all in all"
screenshot "$scenario"
[ $((ticks * 100)) -lt $((10 * per_second)) ] || fail "the app used $ticks clock ticks in 10 idle seconds (1 % is $((per_second / 10)))"
[ "$asked_idle" -le 2 ] || fail "the app asked the notification server for its capabilities $asked_idle times in 10 idle seconds"
[ "$asked_all" -le 20 ] || fail "the app asked the notification server for its capabilities $asked_all times over two welcomes"
echo "ok"
