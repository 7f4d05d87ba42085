# Shared by the desktop tests: a private Xvfb, a private home for the app,
# and reading the stored timers. Source it after setting `work` to a
# temporary folder; the caller's EXIT trap calls stop_processes.

# Starts Xvfb on whatever display number is free and exports DISPLAY.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || return 1
    export DISPLAY=":$(cat "$work/display")"
}

# A home of its own with the given preferences values (a JSON object body).
private_home() {
    mkdir -p "$work/config/bexo" "$work/data" "$work/runtime"
    chmod 700 "$work/runtime"
    printf '{"values": {%s}, "version": 1}\n' "$1" >"$work/config/bexo/preferences.json"
    export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
}

# Prints the stored timer slots as JSON lines: phase and armed length.
stored_slots() {
    python3 - "$work/config/bexo/preferences.json" <<'PY'
import base64, json, sys
values = json.load(open(sys.argv[1]))["values"]
timers = values.get("vesk.timers")
if isinstance(timers, dict) and "$data" in timers:
    timers = json.loads(base64.b64decode(timers["$data"]))
elif isinstance(timers, str):
    timers = json.loads(timers)
for s in (timers or {}).get("slots", []):
    print(s.get("phase"), s.get("armed", 0))
PY
}
