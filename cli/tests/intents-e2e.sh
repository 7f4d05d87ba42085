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
    echo "FAIL: $* (X display ${DISPLAY:-none}, session bus ${DBUS_SESSION_BUS_ADDRESS:-none})" >&2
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
# The same, for what it says on standard error.
askErr() {
    status=0
    out=$("$bexo" "$@" 2>&1 >/dev/null) || status=$?
}
expect() { # STATUS PATTERN WHAT
    [ "$status" -eq "$1" ] || fail "$3: exit $status, not $1 (said: $out)"
    echo "$out" | grep -Eq "$2" || fail "$3: said \"$out\""
}
owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:app.bexo.Bexo 2>/dev/null | grep -q "boolean true"
}

notRunning='^Bexo is not running\. Start it from your applications menu, or run bexo without a command\.$'
askErr pause
expect 3 "$notRunning" "pause with no app"
status=0
LANG=es_ES.UTF-8 "$bexo" pause >"$work/out" 2>&1 || status=$?
[ "$status" -eq 3 ] && grep -q "^Bexo no está en marcha\." "$work/out" || fail "pause with no app in Spanish: $(cat "$work/out")"
# A mistyped command is refused before any app is asked or started.
for typo in strat --verbose; do
    status=0
    "$bexo" "$typo" 5 >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 2 ] || fail "$typo: exit $status, not 2"
    grep -q "^bexo: unknown" "$work/err" || fail "$typo said: $(cat "$work/err")"
done
ask --version
expect 0 "^bexo [0-9]+\.[0-9]+" "--version"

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
ask stop
expect 1 '^No alarm is ringing\.$' "stop with nothing ringing"
# A one-second timer rings; stop silences it, and then nothing rings.
ask add 1s Egg
expect 0 "^Added Egg, 0:01\.$" "add 1s Egg"
n=0
until ask stop && [ "$status" -eq 0 ]; do
    [ "$status" -eq 1 ] || fail "stop while the egg timer ends: exit $status (said: $out)"
    n=$((n + 1))
    [ "$n" -le 300 ] || fail "the one-second timer never rang: $out"
    sleep 0.1
done
expect 0 "^Alarm stopped\.$" "stop the ringing timer"
ask stop
expect 1 '^No alarm is ringing\.$' "stop after the alarm stopped"
# The caller's language, not the app's.
status=0
out=$(LANGUAGE= LANG=es_ES.UTF-8 "$bexo" add 10s Huevos 2>"$work/err") || status=$?
expect 0 "^Añadido Huevos, 0:10\.$" "add in Spanish"
ask --json start 0
expect 1 '^\{"dialog":"Pick a time between 0:01 and 12:00:00\.","outcome":"range"\}$' "start 0 as JSON"

# A second copy on another session's bus finds the data owned and ends.
# That bus offers no service at all: nothing of the machine's is started.
cat >"$work/bare-bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <policy context="default"><allow send_destination="*"/><allow own="*"/></policy>
</busconfig>
EOF
status=0
dbus-run-session --config-file="$work/bare-bus.conf" -- "$bexo" >"$work/second.out" 2>"$work/second.err" || status=$?
[ "$status" -eq 1 ] || fail "a second copy on another bus: exit $status, not 1 ($(cat "$work/second.err"))"
grep -q "^bexo: Bexo is already running for this user (process $app)\.$" "$work/second.err" \
    || fail "a second copy on another bus said: $(cat "$work/second.err")"
# On this bus it hands over to the running one.
status=0
"$bexo" >"$work/third.out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "a second copy on the same bus: exit $status ($(cat "$work/third.out"))"
owned || fail "the first copy lost its name to a second launch"

for number in nan inf -inf 1e300; do
    reply=$(dbus-send --session --print-reply --dest=app.bexo.Bexo /app/bexo/Bexo \
        app.bexo.Bexo.Intents.StartFor "double:$number") || fail "StartFor $number got no reply"
    echo "$reply" | grep -q '"Pick a time between 0:01 and 12:00:00."' || fail "StartFor $number: $reply"
    echo "$reply" | grep -q '"range"' || fail "StartFor $number: $reply"
done
# The interface offers the intents, each also with the answer's language.
dbus-send --session --print-reply --dest=app.bexo.Bexo /app/bexo/Bexo \
    org.freedesktop.DBus.Introspectable.Introspect >"$work/introspect" || fail "no introspection"
methods=$(sed -n '/interface name="app.bexo.Bexo.Intents"/,/<\/interface>/p' "$work/introspect" \
    | grep -o 'method name="[A-Za-z]*"' | tr '\n' ' ')
[ "$methods" = 'method name="Start" method name="StartFor" method name="Pause" method name="Add" method name="Stop" method name="StartIn" method name="StartForIn" method name="PauseIn" method name="AddIn" method name="Shortcut" method name="StopIn" ' ] \
    || fail "the intents interface offers: $methods"

kill -TERM "$app"
wait "$app" || true
app=""
# Quitting flushed the journal: the two runs begun above are on disk.
journal="$XDG_DATA_HOME/bexo/Journal/journal.json"
[ -s "$journal" ] || fail "no journal on disk after SIGTERM"
# The names given on the command line are in the journal's runs.
grep -q '"Tea"' "$journal" || fail "the journal lost the name Tea: $(cat "$journal")"
grep -q '"Huevos"' "$journal" || fail "the journal lost the name Huevos"
askErr pause
expect 3 "$notRunning" "pause after the app ended"

# "done" means stored: the app killed the moment it answered keeps the timer.
"$bexo" >>"$work/app.log" 2>&1 &
app=$!
n=0
until owned; do
    n=$((n + 1))
    [ "$n" -le 100 ] || fail "the app did not take its bus name again"
    sleep 0.1
done
# Ten at once, as a script sends them; the kill follows the last answer.
askers=""
for i in 0 1 2 3 4 5 6 7 8 9; do
    "$bexo" add "$((40 + i))m" "Kept $i" >"$work/kept$i" 2>&1 &
    askers="$askers $!"
done
wait $askers
kill -KILL "$app"
for i in 0 1 2 3 4 5 6 7 8 9; do
    grep -q "^Added Kept $i, $((40 + i)):00\.$" "$work/kept$i" || fail "add before a kill said: $(cat "$work/kept$i")"
done
wait "$app" 2>/dev/null || true
app=""
kept=$(python3 - "$XDG_CONFIG_HOME/bexo/preferences.json" <<'PY'
import base64, json, sys
timers = json.load(open(sys.argv[1]))["values"].get("vesk.timers")
if isinstance(timers, dict) and "$data" in timers:
    timers = json.loads(base64.b64decode(timers["$data"]))
print(sum(1 for s in (timers or {}).get("slots", []) if s.get("name", "").startswith("Kept ")))
PY
)
[ "$kept" = 10 ] || fail "killed right after its answers, the app had stored $kept of the 10 timers it answered done"
echo "intents over the bus and the command line: ok"
