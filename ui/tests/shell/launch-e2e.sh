#!/bin/sh
# Launches Bexo on a private X server (Xvfb) and a private session bus (run
# this under dbus-run-session) with a stand-in tray host, then checks:
# the tray icon registers; a second launch exits 0 at once and leaves one
# running; SIGTERM saves "vesk.timers" (the settings file is replaced).
# usage: launch-e2e.sh BEXO TRAY_WATCHER
set -eu
bexo=$1
watcher=$2
work=$(mktemp -d)
pids=""
cleanup() {
    # Only those still ours: an ended child's number may be another test's now.
    # (One may end of itself meanwhile, as the app does once its X server is gone.)
    for pid in $pids; do
        [ "$(ps -o ppid= -p "$pid" 2>/dev/null | tr -d ' ')" = "$$" ] && kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $* (X display ${DISPLAY:-none}, session bus ${DBUS_SESSION_BUS_ADDRESS:-none})" >&2
    for log in "$work"/*.log; do echo "--- $log" >&2; cat "$log" >&2; done
    exit 1
}
# Waits up to $2 tenths of a second for the file $1 to hold the text $3.
await() {
    n=0
    while ! grep -q "$3" "$1" 2>/dev/null; do
        n=$((n + 1))
        [ "$n" -le "$2" ] || return 1
        sleep 0.1
    done
}

export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE

# A display number drawn from 200 up, away from the low ones that servers
# taking the first free number crowd; one already taken quits the server at
# once, and another is drawn. No reset when the last client leaves: a
# client connecting meanwhile (the relaunch) would be dropped.
for attempt in 1 2 3 4 5; do
    Xvfb ":$(shuf -i 200-999 -n 1)" -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset \
        3>"$work/display" >>"$work/xvfb.log" 2>&1 &
    xvfb=$!
    await "$work/display" 100 . && break
    kill "$xvfb" 2>/dev/null || true
    xvfb=
done
[ -n "$xvfb" ] || fail "Xvfb did not start"
pids="$pids $xvfb"
DISPLAY=":$(cat "$work/display")"
export DISPLAY

"$watcher" >"$work/watcher.log" 2>&1 &
pids="$pids $!"
await "$work/watcher.log" 100 watching || fail "the tray watcher did not start"

"$bexo" >"$work/first.log" 2>&1 &
first=$!
pids="$pids $first"
await "$work/watcher.log" 200 registered || fail "no tray icon registered"
settings="$XDG_CONFIG_HOME/bexo/preferences.json"
await "$settings" 50 . || fail "no settings file after launch"

timeout 10 "$bexo" >"$work/second.log" 2>&1 || fail "a second launch did not exit 0"
kill -0 "$first" 2>/dev/null || fail "the first Bexo is gone after the second launch"
[ "$(grep -c registered "$work/watcher.log")" -eq 1 ] || fail "the second launch showed a tray icon"

before=$(ls -i "$settings" | cut -d' ' -f1)
kill -TERM "$first"
status=0
wait "$first" || status=$?
[ "$status" -eq 0 ] || fail "Bexo ended with $status after SIGTERM"
after=$(ls -i "$settings" | cut -d' ' -f1)
[ "$before" != "$after" ] || fail "SIGTERM did not rewrite the settings"
grep -q '"vesk.timers"' "$settings" || fail "SIGTERM did not save vesk.timers"
grep -q "terminated" "$work/first.log" || fail "the termination list did not run"
echo "tray icon, single instance and termination save: ok"

# Something else in the data lock's place: the app still starts, unguarded,
# and says so where the user looks (standard error and a notification).
lock="$XDG_DATA_HOME/bexo/bexo.lock"
rm -f "$lock" && mkfifo "$lock"
LANG=C.UTF-8 LANGUAGE= LC_ALL= "$bexo" >"$work/unlocked.log" 2>&1 &
unlocked=$!
pids="$pids $unlocked"
await "$work/unlocked.log" 200 "couldn't lock its data folder.*bexo.lock" \
    || fail "a launch that could not lock its data said nothing"
kill -0 "$unlocked" 2>/dev/null || fail "a launch that could not lock its data did not start"
echo "a launch that cannot lock its data starts and says so: ok"

# A settings file that is there but cannot be read (here a folder in its
# place): the app starts on its defaults, says so, and leaves it as it is.
kill -TERM "$unlocked" 2>/dev/null || true
wait "$unlocked" || true
mkdir -p "$work/config2/bexo/preferences.json"
XDG_CONFIG_HOME="$work/config2" LANG=C.UTF-8 LANGUAGE= LC_ALL= "$bexo" >"$work/unreadable.log" 2>&1 &
unreadable=$!
pids="$pids $unreadable"
await "$work/unreadable.log" 200 "settings couldn.*read: Bexo started with its defaults and leaves .*preferences.json as it is (a folder)" \
    || fail "a launch whose settings could not be read said nothing"
kill -0 "$unreadable" 2>/dev/null || fail "a launch whose settings could not be read did not start"
[ -d "$work/config2/bexo/preferences.json" ] && [ -z "$(ls -A "$work/config2/bexo/preferences.json")" ] \
    || fail "the unreadable settings were not left as they are"
echo "a launch that cannot read its settings starts and says so: ok"
