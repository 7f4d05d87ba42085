#!/bin/sh
# Runs Bexo on the offscreen platform and a private session bus (run this
# under dbus-run-session), then drives its timer intents with the `bexo`
# command and with dbus-send.
# usage: intents-e2e.sh BEXO
set -eu
bexo=$1
work=$(mktemp -d)
app=""
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ ! -f "$work/app.log" ] || { echo "--- app" >&2; cat "$work/app.log" >&2; }
    exit 1
}
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES WAYLAND_DISPLAY DISPLAY
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Runs `bexo ARGS...`; sets $out and $status.
ask() {
    status=0
    out=$("$bexo" "$@" 2>"$work/err") || status=$?
}
expect() { # STATUS PATTERN WHAT
    [ "$status" -eq "$1" ] || fail "$3: exit $status, not $1 (said: $out)"
    echo "$out" | grep -Eq "$2" || fail "$3: said \"$out\""
}
owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:app.bexo.Bexo 2>/dev/null | grep -q "boolean true"
}

ask pause
expect 3 "^Bexo isn't ready yet\.$" "pause with no app"

"$bexo" >"$work/app.log" 2>&1 &
app=$!
n=0
until owned; do
    n=$((n + 1))
    [ "$n" -le 100 ] || fail "the app did not take its bus name"
    sleep 0.1
done

ask start 90
expect 0 "^Started 1:30:00\.$" "start 90"
ask add 90 "  Tea "
expect 0 "^Added Tea, 1:30:00\.$" "add 90 Tea"
ask pause
expect 0 "^Paused, 1:(30:00|29:5[0-9]) left\.$" "pause"
ask --json start 0
expect 1 '^\{"dialog":"Pick a time between 0:01 and 12:00:00\.","outcome":"range"\}$' "start 0 as JSON"

for number in nan inf -inf 1e300; do
    reply=$(dbus-send --session --print-reply --dest=app.bexo.Bexo /app/bexo/Bexo \
        app.bexo.Bexo.Intents.StartFor "double:$number") || fail "StartFor $number got no reply"
    echo "$reply" | grep -q '"Pick a time between 0:01 and 12:00:00."' || fail "StartFor $number: $reply"
    echo "$reply" | grep -q '"range"' || fail "StartFor $number: $reply"
done
# The interface offers the four intents only.
dbus-send --session --print-reply --dest=app.bexo.Bexo /app/bexo/Bexo \
    org.freedesktop.DBus.Introspectable.Introspect >"$work/introspect" || fail "no introspection"
methods=$(sed -n '/interface name="app.bexo.Bexo.Intents"/,/<\/interface>/p' "$work/introspect" \
    | grep -o 'method name="[A-Za-z]*"' | tr '\n' ' ')
[ "$methods" = 'method name="Start" method name="StartFor" method name="Pause" method name="Add" ' ] \
    || fail "the intents interface offers: $methods"

kill -TERM "$app"
wait "$app" || true
app=""
# Quitting flushed the journal: the two runs begun above are on disk.
journal="$XDG_DATA_HOME/bexo/Journal/journal.json"
[ -s "$journal" ] || fail "no journal on disk after SIGTERM"
ask pause
expect 3 "^Bexo isn't ready yet\.$" "pause after the app ended"
echo "intents over the bus and the command line: ok"
