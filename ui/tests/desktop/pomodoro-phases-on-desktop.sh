#!/bin/bash
# A Pomodoro of one-minute phases, started with its hot key, with "Keep
# going on its own" off ("waits") or on ("keeps-going"). When focus 1 ends
# the banner "Focus done. Break: 1 min." reaches the notification server,
# in place of none before.
#   waits:       the break waits, paused at its whole minute, and the
#                banner offers "Start break"; picked from dunst's menu it
#                starts the break, which then ends in "Break over. Focus
#                round 2 of 2." with "Start focus", focus 2 waiting.
#   keeps-going: the break runs at once and the banner offers only
#                "Skip"; picked, it skips the break and focus 2 runs.
#   pomodoro-phases-on-desktop.sh <bexo> <screenshot-dir> waits|keeps-going
set -u
app=$1 out=$2 mode=${3:-waits} scenario=pomodoro-$mode
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
trap 'stop_all $app_pid $session_pids' EXIT

case $mode in
waits) keep_going=false ;;
keeps-going) keep_going=true ;;
*) echo "unknown mode $mode"; exit 2 ;;
esac

start_desktop top right
new_home '"vesk.welcomeSeen": true, "vesk.welcomeV2Seen": true, "vesk.whatsNew.021": true,
 "vesk.whatsNew.soft": true, "vesk.idle.once": true,
 "vesk.pomodoro.workMinutes": 1, "vesk.pomodoro.breakMinutes": 1, "vesk.pomodoro.rounds": 2,
 "vesk.pomodoro.fixedOneMinuteDefault": true, "vesk.pomodoro.autoStart": '$keep_going',
 "vesk.breakScreen": false, "vesk.hotkeyPomodoro": "31,6144"'
start_app
wait_for_tray_icon

# The stored Pomodoro: "phase pomodoroPhase round remaining".
pomodoro_state() {
    with_stored_slots 'for s in [s for s in slots if s.get("pomodoroActive")]:
    print(s.get("phase"), s.get("pomodoroPhase"), s.get("pomodoroRound"), round(s.get("remaining", 0)))'
}
state_is() { [ "$(pomodoro_state 2>/dev/null)" = "$1" ]; }
state_matches() { pomodoro_state 2>/dev/null | grep -Eq "^$1\$"; }
# The Notify call to the server whose summary is $1, with what follows it.
notify_of() { grep -A16 'member=Notify$' "$work/notifications.bus" | grep -A12 -F "string \"$1\""; }
posted() { [ -n "$(notify_of "$1")" ]; }
invoked() { grep -A2 'member=ActionInvoked$' "$work/notifications.bus" | grep -q "string \"$1\""; }
banners_shown() { [ "$(dunstctl count displayed 2>/dev/null)" = "$1" ]; }
# Picks the action of that label from dunst's menu of the banner.
pick() {
    echo "$1" >"$work/menu-pick"
    dunstctl context
}

xdotool key ctrl+alt+o
wait_for 30 state_matches 'running work 1 (59|60)' || fail "Ctrl+Alt+O did not start a one-minute Pomodoro: $(pomodoro_state)"

wait_for 120 posted "Focus done. Break: 1 min." \
    || fail "no banner when focus 1 ended: $(grep -A8 'member=Notify$' "$work/notifications.bus")"
wait_for 30 banners_shown 1 || fail "dunst shows no banner at the end of focus 1"
echo "focus 1 ended: $(pomodoro_state)"
screenshot "$scenario-focus-done"

if [ "$mode" = waits ]; then
    notify_of "Focus done. Break: 1 min." | grep -q 'string "Start break"' \
        || fail "the banner offers no Start break: $(notify_of "Focus done. Break: 1 min.")"
    wait_for 30 state_is "paused shortBreak 1 60" || fail "the break did not wait at its whole minute: $(pomodoro_state)"
    screenshot "$scenario-break-waits"
    pick "Start break"
    wait_for 30 invoked vesk.startPhase || fail "Start break sent no ActionInvoked (menu: $(cat "$work/menu.log"))"
    # The click on the banner is listed by what it does, not as a blank entry.
    grep -q '^#Open Bexo' "$work/menu.log" || fail "dunst's menu names no Open Bexo: $(cat "$work/menu.log")"
    wait_for 30 state_matches 'running shortBreak 1 [0-9]+' || fail "Start break did not start the break: $(pomodoro_state)"
    echo "Start break: $(pomodoro_state)"
    wait_for 120 posted "Break over. Focus round 2 of 2." || fail "no banner when the break ended"
    notify_of "Break over. Focus round 2 of 2." | grep -q 'string "Start focus"' \
        || fail "the banner offers no Start focus: $(notify_of "Break over. Focus round 2 of 2.")"
    wait_for 30 state_is "paused work 2 60" || fail "focus 2 did not wait: $(pomodoro_state)"
    # Replaced in place: one banner on show, not two.
    wait_for 30 banners_shown 1 || fail "$(dunstctl count displayed) banners on show, not the one replaced"
else
    notify_of "Focus done. Break: 1 min." | grep -q 'string "Start break"' \
        && fail "a banner of a break that already runs offers Start break"
    notify_of "Focus done. Break: 1 min." | grep -q 'string "vesk.skip"' || fail "the banner offers no Skip"
    wait_for 30 state_matches 'running shortBreak 1 [0-9]+' || fail "the break did not run on its own: $(pomodoro_state)"
    pick Skip
    wait_for 30 invoked vesk.skip || fail "Skip sent no ActionInvoked (menu: $(cat "$work/menu.log"))"
    wait_for 30 state_matches 'running work 2 [0-9]+' || fail "Skip did not start focus 2: $(pomodoro_state)"
fi
echo "then: $(pomodoro_state)"
screenshot "$scenario"
echo "ok"
