#!/bin/sh
# `bexo start 1` with Bexo not running, as an installed Bexo has it: the
# build is installed into a scratch prefix, and a private session bus whose
# one service folder is that prefix's share/dbus-1/services starts the
# installed app for the call, which starts the timer. A bus without the
# file still says Bexo is not running (exit 3).
# usage: activation-e2e.sh BUILD_DIR TEST_BUS_CONFIG
set -eu
build=$1
config=$2
work=$(mktemp -d)
bus= app=
cleanup() {
    [ -z "$app" ] || kill "$app" 2>/dev/null || true
    [ -z "$bus" ] || kill "$bus" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $* (session bus ${DBUS_SESSION_BUS_ADDRESS:-none}, service folder $work/prefix/share/dbus-1/services)" >&2
    for log in "$work"/*.log; do [ -f "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }; done
    exit 1
}

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || fail "cmake --install failed"
service="$work/prefix/share/dbus-1/services/app.bexo.Bexo.service"
[ -f "$service" ] || fail "no $service"
grep -qx "Exec=$work/prefix/bin/bexo" "$service" || fail "the service file does not run the installed bexo: $(cat "$service")"

# The bus, and so the app it starts, runs in a home of its own, off screen.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES WAYLAND_DISPLAY DISPLAY
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
start_bus() {
    cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <include>$config</include>
  $1
</busconfig>
CONF
    rm -f "$work/bus.address"
    dbus-daemon --config-file="$work/bus.conf" --nofork --print-address=3 3>"$work/bus.address" >>"$work/bus.log" 2>&1 &
    bus=$!
    n=0
    until [ -s "$work/bus.address" ]; do
        n=$((n + 1))
        [ "$n" -le 300 ] && kill -0 "$bus" 2>/dev/null || fail "the session bus did not start"
        sleep 0.1
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
}
stop_bus() { kill "$bus" 2>/dev/null || true; bus=; }

# Without the service file nothing can start Bexo.
start_bus ""
status=0
out=$("$work/prefix/bin/bexo" pause 2>&1) || status=$?
[ "$status" -eq 3 ] || fail "pause without the service file: exit $status, not 3 (said: $out)"
echo "$out" | grep -q "^Bexo is not running\." || fail "pause without the service file said \"$out\""
stop_bus

start_bus "<servicedir>$work/prefix/share/dbus-1/services</servicedir>"
status=0
out=$("$work/prefix/bin/bexo" start 1 2>"$work/client.log") || status=$?
[ "$status" -eq 0 ] || fail "start 1 with Bexo not running: exit $status, not 0 (said: $out)"
[ "$out" = "Started 1:00." ] || fail "start 1 said \"$out\""
app=$(dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID string:app.bexo.Bexo 2>/dev/null | awk '/uint32/ { print $2 }')
[ -n "$app" ] || fail "nothing owns app.bexo.Bexo after start"
[ "$(readlink "/proc/$app/exe")" = "$work/prefix/bin/bexo" ] || fail "app.bexo.Bexo is owned by $(readlink "/proc/$app/exe")"
# The started app is the one that runs the timer.
status=0
out=$("$work/prefix/bin/bexo" pause 2>>"$work/client.log") || status=$?
[ "$status" -eq 0 ] || fail "pause after the bus started Bexo: exit $status (said: $out)"
echo "$out" | grep -Eq "^Paused, (1:00|0:[0-5][0-9]) left\.$" || fail "pause said \"$out\""

kill -TERM "$app"
n=0
while kill -0 "$app" 2>/dev/null; do
    n=$((n + 1))
    [ "$n" -le 300 ] || fail "the started app did not end on SIGTERM"
    sleep 0.1
done
app=
echo "the bus started $work/prefix/bin/bexo for bexo start 1"
