# Shared by the desktop tests: a private Xvfb, a private home for the app,
# launching the app, and reading the stored timers. Source it after setting
# `work` to a temporary folder and emptying the process ids, then set the
# EXIT trap to stop_all with the test's own processes:
#   trap 'stop_all $app_pid' EXIT

# The EXIT trap: stops the given processes, then Xvfb and the session bus,
# and removes the work folder. Empty ids are skipped.
stop_all() {
    local pid
    for pid in "$@" ${xvfb_pid:-} ${bus_pid:-}; do
        stop_child "$pid"
    done
    rm -rf "$work"
}

# Stops a process this shell started, and waits for it. A child that already
# ended was reaped by bash, and on a busy machine its number soon belongs to
# someone else (another test's X server, say): only a process whose parent
# is still this shell is signalled.
stop_child() {
    is_child "${1:-}" || return 0
    kill "$1" 2>/dev/null && wait "$1" 2>/dev/null
}
is_child() {
    [ -n "$1" ] && [ "$(ps -o ppid= -p "$1" 2>/dev/null | tr -d ' ')" = "$$" ]
}

fail() { echo "FAIL: $* $(where_run)"; show_logs; exit 1; }

# The display and bus the test ran on, for its failure message.
where_run() { echo "(X display ${DISPLAY:-none}, session bus ${DBUS_SESSION_BUS_ADDRESS:-none})"; }

# Runs the command until it succeeds, every tenth of a second, for at most
# the given seconds; answers whether it did. A deadline, not a pause: a quick
# machine goes on at once, a loaded one gets the time it needs.
#   wait_for 20 xdotool search --name '^Bexo timer$'
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Starts Xvfb and exports DISPLAY. The arguments are the screens (default
# one 1280 × 800 screen). The display number is drawn at random from 200 up:
# servers that take the first free number (-displayfd alone) crowd the low
# ones, and one of them going away as ours takes its number removes our
# socket with its own. The server names its display once it listens; then
# it must take a client. One that names none within 30 s, dies (the number
# was taken), or takes no client within 20 s (as on a stale lock) is stopped
# and another one started, up to five times. The deadlines are for a loaded
# machine; a quiet one starts in a fraction of a second. The server never
# resets (-noreset): by default it resets whenever its last client leaves,
# and a client that connects meanwhile (the app just after the readiness
# check's xdotool left, or a relaunch) is dropped: "could not connect".
start_xvfb() {
    [ $# -gt 0 ] || set -- -screen 0 1280x800x24
    local attempt
    for attempt in 1 2 3 4 5; do
        rm -f "$work/display"
        Xvfb ":$((200 + RANDOM % 800))" -displayfd 3 "$@" -nolisten tcp -noreset 3>"$work/display" >>"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        if wait_for 30 xvfb_named_display && [ -s "$work/display" ]; then
            export DISPLAY=":$(head -1 "$work/display")"
            wait_for 20 xvfb_answers && kill -0 "$xvfb_pid" 2>/dev/null && return 0
        fi
        echo "Xvfb attempt $attempt on ${DISPLAY:-no display} did not answer" >>"$work/xvfb.log"
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    done
    return 1
}
# The server wrote its display number, or died (then waiting is over).
xvfb_named_display() { [ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; }
# The server takes a client, or died.
xvfb_answers() {
    xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
    kill -0 "$xvfb_pid" 2>/dev/null || return 0
    return 1
}

# Starts a session bus of the test's own and exports its address. Its
# configuration is the suite's (cmake/test-bus.conf: the standard session
# policy) with one service folder, $work/bus-services, which holds only the
# service files the test puts there: nothing the machine has installed (a
# desktop portal, a notification server) is started on it. Sets bus_pid,
# which stop_all stops.
test_bus_config="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../cmake" && pwd)/test-bus.conf"
start_private_bus() {
    mkdir -p "$work/bus-services"
    cat >"$work/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <include>$test_bus_config</include>
  <servicedir>$work/bus-services</servicedir>
</busconfig>
EOF
    rm -f "$work/bus.address"
    dbus-daemon --config-file="$work/bus.conf" --nofork --print-address=5 5>"$work/bus.address" >>"$work/bus.log" 2>&1 &
    bus_pid=$!
    wait_for 30 bus_named_address && [ -s "$work/bus.address" ] || return 1
    export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus.address")
}
# The bus wrote its address, or died (then waiting is over).
bus_named_address() { [ -s "$work/bus.address" ] || ! kill -0 "$bus_pid" 2>/dev/null; }

# Prints every log of the run, for a failure's report.
show_logs() {
    local log
    for log in "$work"/*.log; do
        [ -f "$log" ] || continue
        echo "--- $(basename "$log")"
        cat "$log"
    done
}

# Starts the app ("$app", its output added to app.log) and waits up to 30
# seconds (a sanitizer build on a loaded machine starts slowly) for its
# status chip. Sets app_pid, and chip to the chip's window.
launch_app() {
    "$app" >>"$work/app.log" 2>&1 &
    app_pid=$!
    chip=
    wait_for 30 app_chip_or_gone
    [ -n "$chip" ]
}
app_chip_or_gone() {
    chip=$(xdotool search --onlyvisible --name '^Bexo status$' 2>/dev/null | head -1)
    [ -n "$chip" ] || ! kill -0 "$app_pid" 2>/dev/null
}

# A home of its own with the given preferences values (a JSON object body).
private_home() {
    mkdir -p "$work/config/bexo" "$work/data" "$work/runtime"
    chmod 700 "$work/runtime"
    printf '{"values": {%s}, "version": 1}\n' "$1" >"$work/config/bexo/preferences.json"
    export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
}

# Runs the Python code $1 with `slots`, the stored timer slots (a list of
# dicts, empty when none are stored), read from the private home.
with_stored_slots() {
    python3 -c 'import base64, json, sys
values = json.load(open(sys.argv[1]))["values"]
timers = values.get("vesk.timers")
if isinstance(timers, dict) and "$data" in timers:
    timers = json.loads(base64.b64decode(timers["$data"]))
elif isinstance(timers, str):
    timers = json.loads(timers)
slots = (timers or {}).get("slots", [])
'"$1" "$work/config/bexo/preferences.json"
}

# Prints the stored timer slots, one a line: phase and armed length.
stored_slots() {
    with_stored_slots 'for s in slots: print(s.get("phase"), s.get("armed", 0))'
}
