#!/bin/bash
# A full disk under the settings folder (a small tmpfs): timers added with
# the `bexo` command are made, but each answer says they are not saved
# (exit 1 with the reason); the home page shows the one warning row and the
# tray icon's tool tip says the same. Room again: within the save back-off,
# with no other change, every timer is on disk and the warning goes. Full
# once more and quit: quitting tries for a few seconds, then says so in a
# notification and ends with status 1.
#   full-disk-on-desktop.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=full-disk
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
disk="$work/config"
trap 'umount -l "$disk" 2>/dev/null; stop_all $app_pid $session_pids' EXIT

# The settings folder gets a file system of its own, a small one.
mkdir -p "$disk"
if ! mount -t tmpfs -o size=256k,mode=0700 tmpfs "$disk" 2>"$work/mount.log"; then
    echo "SKIP: no tmpfs could be mounted for the settings folder: $(cat "$work/mount.log")"
    exit 77
fi
fill_disk() { dd if=/dev/zero of="$disk/.ballast" bs=4k 2>/dev/null; dd if=/dev/zero of="$disk/.ballast" bs=1 oflag=append conv=notrunc 2>/dev/null; true; }
make_room() { rm -f "$disk/.ballast"; }

start_desktop top right
seasoned_home
start_app
wait_for_tray_icon

# Runs `bexo ARGS...` as a user does; sets $said and $status.
ask() {
    status=0
    said=$(LANG=C.UTF-8 LC_ALL= LANGUAGE= "$app" "$@" 2>&1) || status=$?
}
stored_lengths() { stored_slots 2>/dev/null | awk '{ print $2 }' | sort -n | tr '\n' ' ' | sed 's/ $//'; }
stored_are() { [ "$(stored_lengths)" = "$1" ]; }

ask add 20m Soup
[ "$status" = 0 ] || fail "add with room on the disk: exit $status ($said)"
has_soup() { grep -qw 1200 <<<"$(stored_lengths)"; }
wait_for 30 has_soup || fail "the first timer is not on disk: $(stored_lengths)"
before=$(stored_lengths)
expected=$(printf '%s\n' $before 600 660 720 | sort -n | tr '\n' ' ' | sed 's/ $//')

fill_disk
for length in 10m 11m 12m; do
    ask add "$length" Tea
    [ "$status" = 1 ] || fail "add $length on a full disk: exit $status, not 1 ($said)"
    grep -Eq "Not saved: No space left on device\.$" <<<"$said" || fail "add $length on a full disk said: $said"
done
echo "on a full disk the command says: $said"
[ "$(stored_lengths)" = "$before" ] || fail "the file changed on a full disk: $(stored_lengths)"

warning="Bexo could not save your changes: No space left on device\\. It keeps trying\\."
tooltip_warns() { read_tooltip && grep -Eq "$warning" <<<"$tooltip"; }
wait_for 30 tooltip_warns || fail "the tool tip does not warn: \"$tooltip\""
echo "tool tip: $tooltip"
xdotool mousemove $((icon_x + icon_w / 2)) $((icon_y + icon_h / 2)) click 1
wait_for_popover "from the tray icon"
wait_for 30 app_shows "push button" "$warning" || fail "the home page shows no warning row"
rows=$(read_app | awk -F'|' -v w="^($warning)\$" '$2 == "push button" && $3 ~ w' | wc -l)
[ "$rows" = 1 ] || fail "the home page shows $rows warning rows, not one"
screenshot "$scenario-warning"

# Room again: nothing else changes, and the back-off writes it all.
make_room
wait_for 120 stored_are "$expected" || fail "with room again the stored timers are: $(stored_lengths)"
no_warning() { ! app_shows "push button" "$warning"; }
wait_for 30 no_warning || fail "the warning row stayed after the save landed"
echo "room again: stored $(stored_lengths) s"
screenshot "$scenario-saved"

# Full at quit: quit tries a few seconds, then tells the user and fails.
fill_disk
ask add 13m Egg
[ "$status" = 1 ] || fail "add 13m on a full disk: exit $status ($said)"
kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" = 1 ] || fail "quit with a save failing ended with $status, not 1"
told_at_quit() {
    grep -q "Bexo could not save your timers: No space left on device. They are kept until the disk has room." \
        "$work/notifications.bus"
}
wait_for 30 told_at_quit || fail "no notification of the unsaved timers at quit"
grep -q "quit with changes not saved" "$work/app.log" || fail "the log does not say what quit left unsaved"
echo "ok"
