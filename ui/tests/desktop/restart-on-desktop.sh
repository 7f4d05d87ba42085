#!/bin/bash
# What a restart keeps: a 3-second timer rings and is stopped from its
# banner, so the journal holds its run; a 25-minute timer is left running.
# After SIGTERM and a new start the timer runs on where it was (less time
# left, not started over), and the journal holds the same run and its page
# looks as it did.
#   restart-on-desktop.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=restart
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
trap 'stop_all $app_pid $session_pids' EXIT

start_desktop top right
seasoned_home
journal="$XDG_DATA_HOME/bexo/Journal/journal.json"

# The identifiers of the journal's entries, one per line.
journal_entries() {
    python3 - "$journal" <<'PY' 2>/dev/null
import json, sys
for entry in json.load(open(sys.argv[1]))["snapshot"]["entries"]:
    print(entry["kind"], entry["plannedSeconds"], entry["id"])
PY
}
ringing() { stored_slots 2>/dev/null | grep -q '^finished '; }
# The seconds left that the running card says ("24 minutes 57 seconds left").
seconds_left() {
    read_app 2>/dev/null | awk -F'|' '$2 == "filler" && $3 ~ /seconds? left$/ {
        minutes = 0; seconds = 0; n = split($3, w, " ")
        for (i = 1; i < n; i++) { if (w[i + 1] ~ /^minute/) minutes = w[i]; if (w[i + 1] ~ /^second/) seconds = w[i] }
        print minutes * 60 + seconds; exit }'
}
card_shown() { [ -n "$(seconds_left)" ]; }
open_popover() {
    xdotool mousemove $((icon_x + icon_w / 2)) $((icon_y + icon_h / 2)) click 1
    wait_for_popover "$1"
}
# The popover's picture once two in a row are the same, as $1.png in work.
settled_popover() {
    find_popover || return 1
    xwd -id "$popover" -silent | convert xwd:- "$work/$1.png" || return 1
    local last=
    for _ in $(seq 50); do
        sleep 0.2
        find_popover || return 1
        xwd -id "$popover" -silent | convert xwd:- "$work/$1-next.png" || return 1
        last=$(compare -metric AE "$work/$1.png" "$work/$1-next.png" null: 2>&1)
        mv "$work/$1-next.png" "$work/$1.png"
        [ "$last" = 0 ] && return 0
    done
    return 1
}
show_journal() {
    click_on "push button" "Open the journal"
    wait_for 30 app_shows heading "Journal\\." || fail "the journal page did not open ($1)"
    settled_popover "$1" || fail "the journal page did not settle ($1)"
}

start_app
wait_for_tray_icon

# A short run for the journal, stopped from its banner.
LANG=C.UTF-8 "$app" start 3s >/dev/null || fail "\`bexo start 3s\` failed"
wait_for 60 ringing || fail "the 3-second timer did not ring"
dunstctl context
stopped() { ! ringing; }
wait_for 30 stopped || fail "Stop from the banner did not end the ring"
has_run() { journal_entries | grep -q '^timer 3 '; }
wait_for 30 has_run || fail "the journal holds no run of the 3-second timer: $(journal_entries)"
before=$(journal_entries)

# A long one left running.
LANG=C.UTF-8 "$app" start 25 >/dev/null || fail "\`bexo start 25\` failed"
open_popover "before the restart"
wait_for 30 card_shown || fail "no running card in the popover"
show_journal journal-before
click_on "push button" "Back"
# Long enough into the run that one started over would show.
ran_a_while() { local left; left=$(seconds_left); [ -n "$left" ] && [ "$left" -le 1494 ]; }
wait_for 60 ran_a_while || fail "the running card does not count down: $(seconds_left) s left"
left_before=$(seconds_left) read_before=$(date +%s)
echo "before the restart: $left_before s left; journal: $before"

quit_app
start_app
wait_for_tray_icon
runs_again() { stored_slots | grep -q '^running 1500$'; }
wait_for 30 runs_again || fail "the stored timer is not running after the restart: $(stored_slots)"
open_popover "after the restart"
wait_for 30 card_shown || fail "no running card after the restart"
left_after=$(seconds_left) expected=$((left_before - ($(date +%s) - read_before)))
echo "after the restart: $left_after s left, $expected expected"
[ "$left_after" -ge $((expected - 3)) ] && [ "$left_after" -le $((expected + 3)) ] \
    || fail "the timer did not run on across the restart: $left_before s left before, $left_after after, $expected expected"
show_journal journal-after
after=$(journal_entries)
[ "$after" = "$before" ] || fail "the journal changed across the restart: before \"$before\", after \"$after\""
changed=$(compare -metric AE -fuzz 5% "$work/journal-before.png" "$work/journal-after.png" null: 2>&1)
echo "journal page: $changed pixels differ"
screenshot "$scenario"
[ "$changed" -le 200 ] 2>/dev/null || fail "the journal page differs after the restart ($changed pixels)"
echo "ok"
