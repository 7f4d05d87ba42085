#!/bin/bash
# A timer rings and Bexo goes while its banner is on screen: first killed,
# then quit (SIGTERM). Each time the banner stays with dunst, and the next
# start takes it back: the ringing timer's banner is replaced in place (the
# server's own id, one banner, not two), and Stop picked from dunst's menu
# of it reaches the new run, which stops the alarm and closes the banner.
#   stale-banner-on-desktop.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=stale-banner
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
trap 'stop_all $app_pid $session_pids' EXIT

start_desktop top right
seasoned_home
shown_file="$XDG_DATA_HOME/bexo/notifications.json"

ringing() { stored_slots 2>/dev/null | grep -q '^finished '; }
banners_shown() { [ "$(dunstctl count displayed 2>/dev/null)" = "$1" ]; }
# The server's id of the time's-up banner, as the app keeps it.
kept_id() {
    python3 -c 'import json, sys
for b in json.load(open(sys.argv[1]))["shown"]:
    if b["identifier"].startswith("vesk.done."): print(b["id"])' "$shown_file" 2>/dev/null
}
# The replaces_id of each Notify call so far, one per line.
replaced_ids() { grep -A3 'member=Notify$' "$work/notifications.bus" | awk '$1 == "uint32" { print $2 }'; }
stop_count() { grep -A2 'member=ActionInvoked$' "$work/notifications.bus" | grep -c 'string "vesk.stop"'; }

start_app
wait_for_tray_icon
round=0
for ending in kill quit; do
    round=$((round + 1))
    LANG=C.UTF-8 "$app" start 3s >/dev/null || fail "\`bexo start 3s\` failed ($ending)"
    wait_for 60 ringing || fail "the 3-second timer did not ring ($ending)"
    wait_for 30 banners_shown 1 || fail "dunst shows no banner ($ending)"
    has_id() { [ -n "$(kept_id)" ]; }
    wait_for 30 has_id || fail "the banner's id is not kept in $shown_file ($ending): $(cat "$shown_file" 2>&1)"
    id=$(kept_id)
    echo "$ending: banner $id on screen"

    if [ "$ending" = kill ]; then
        kill -KILL "$app_pid"
        wait "$app_pid" 2>/dev/null
        app_pid=
    else
        quit_app
    fi
    sleep 1
    banners_shown 1 || fail "the banner went with the app ($ending); nothing is left to take back"
    ringing || fail "the stored timer no longer rings after the $ending"

    start_app
    wait_for_tray_icon
    taken_back() { replaced_ids | grep -qx "$id"; }
    wait_for 30 taken_back || fail "the restarted app did not replace banner $id in place ($ending): $(replaced_ids | tr '\n' ' ')"
    banners_shown 1 || fail "$(dunstctl count displayed) banners after the restart ($ending), one expected"
    [ "$(kept_id)" = "$id" ] || fail "the taken-back banner is kept as $(kept_id), not $id ($ending)"
    screenshot "$scenario-$ending"

    # Stop from the old banner's menu reaches the new run.
    dunstctl context
    stopped_here() { [ "$(stop_count)" -ge "$round" ]; }
    wait_for 30 stopped_here || fail "Stop from the banner's menu sent no ActionInvoked ($ending)"
    stopped() { ! ringing; }
    wait_for 30 stopped || fail "the timer still rings after Stop from the taken-back banner ($ending): $(stored_slots)"
    wait_for 30 banners_shown 0 || fail "the banner stayed after Stop ($ending)"
    none_kept() { [ -z "$(kept_id)" ]; }
    wait_for 30 none_kept || fail "the stopped banner is still kept ($ending): $(cat "$shown_file")"
done
echo "ok"
