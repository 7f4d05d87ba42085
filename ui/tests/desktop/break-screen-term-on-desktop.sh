#!/bin/bash
# SIGTERM while a break screen is up, as a session's end sends it: a
# one-minute Pomodoro started with `bexo pomodoro` keeps going into its
# break, whose break screen covers the screen; then SIGTERM. The app ends
# with status 0 within a bounded wait (it neither runs on behind the break
# screen, which refuses to close, nor crashes closing its windows), logs
# "ended", and leaves on disk the focus run in the journal and the break it
# was in among the stored timers.
#   break-screen-term-on-desktop.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=break-screen-term
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
trap 'stop_all $app_pid $session_pids' EXIT

start_desktop top right
new_home '"vesk.welcomeSeen": true, "vesk.welcomeV2Seen": true, "vesk.whatsNew.021": true,
 "vesk.whatsNew.soft": true, "vesk.idle.once": true,
 "vesk.pomodoro.workMinutes": 1, "vesk.pomodoro.fixedOneMinuteDefault": true,
 "vesk.pomodoro.autoStart": true, "vesk.breakScreen": true, "vesk.notifications": false'
journal="$XDG_DATA_HOME/bexo/Journal/journal.json"
start_app
wait_for_tray_icon

# The stored Pomodoro: "phase pomodoroPhase round".
pomodoro_state() {
    with_stored_slots 'for s in [s for s in slots if s.get("pomodoroActive")]:
    print(s.get("phase"), s.get("pomodoroPhase"), s.get("pomodoroRound"))'
}
state_matches() { pomodoro_state 2>/dev/null | grep -Eq "^$1\$"; }
# The journal's entries, one a line: kind and planned seconds.
journal_entries() {
    python3 - "$journal" <<'PY' 2>/dev/null
import json, sys
for entry in json.load(open(sys.argv[1]))["snapshot"]["entries"]:
    print(entry["kind"], entry["plannedSeconds"])
PY
}
# A window of the app's (the break screen, or the wash under it) that
# covers the whole screen.
break_screen_up() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Bexo( wash)?$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
        [ "$X" = 0 ] && [ "$Y" = 0 ] && [ "$WIDTH" = "$screen_width" ] && [ "$HEIGHT" = "$screen_height" ] && return 0
    done
    return 1
}

LANG=C.UTF-8 "$app" pomodoro >/dev/null || fail "\`bexo pomodoro\` failed"
wait_for 30 state_matches 'running work 1' || fail "\`bexo pomodoro\` did not start a Pomodoro: $(pomodoro_state)"
wait_for 150 break_screen_up || fail "no break screen covers the screen after the one-minute focus: $(pomodoro_state)"
grep -q "break screen phase=shortBreak" "$work/app.log" || fail "the break screen is not the short break's"
screenshot "$scenario-break-screen"

pid=$app_pid
app_pid=
kill -TERM "$pid"
ended() { ! kill -0 "$pid" 2>/dev/null || [ "$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)" = Z ]; }
if ! wait_for 60 ended; then
    screenshot "$scenario-still-running"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    fail "bexo still ran 60 s after SIGTERM with the break screen up"
fi
status=0
wait "$pid" || status=$?
[ "$status" = 0 ] || fail "bexo ended with $status after SIGTERM with the break screen up"
grep -q "info: ended$" "$work/app.log" || fail "bexo did not log its end"

journal_entries | grep -q '^pomodoro 60$' || fail "the journal holds no focus run: $(journal_entries)"
state_matches 'running shortBreak 1' || fail "the stored timers do not hold the running break: $(pomodoro_state)"
echo "SIGTERM with the break screen up: status 0; journal: $(journal_entries | tr '\n' ';') stored: $(pomodoro_state)"
echo "ok"
