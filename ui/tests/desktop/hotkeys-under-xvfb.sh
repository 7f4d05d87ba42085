#!/bin/bash
# The global hot keys on a real X server (Xvfb) driven by xdotool: Ctrl+Alt+T
# reaches "open" with Num Lock off and on, Ctrl+Alt+P starts the focused
# timer, and a combination another X client grabbed first is reported taken.
# Skips (77) without Xvfb, xdotool or python3.
#   hotkeys-under-xvfb.sh <bexo>
set -u
app=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v python3 >/dev/null \
    || { echo "no Xvfb, xdotool or python3"; exit 77; }
work=$(mktemp -d)
xvfb_pid= app_pid= holder_pid=
. "$(dirname "$0")/xvfb-common.sh"
trap 'stop_all $app_pid $holder_pid' EXIT

start_xvfb || fail "Xvfb did not start"

# Another client holds Ctrl+Alt+K (the keep-awake key) before the app starts.
python3 - >"$work/holder.log" 2>&1 <<'PY' &
import ctypes, time
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
d = x.XOpenDisplay(None)
root = x.XDefaultRootWindow(d)
code = x.XKeysymToKeycode(d, 0x6b)  # k
x.XGrabKey(d, code, 0x4 | 0x8, root, 1, 1, 1)  # Control | Mod1
x.XSync(d, 0)
print("held", flush=True)
time.sleep(60)
PY
holder_pid=$!
wait_for 20 grep -q held "$work/holder.log" || fail "the other client did not grab its key"

private_home '"vesk.welcomeSeen": true, "vesk.whatsNew.021": true, "vesk.whatsNew.soft": true'
export BEXO_STATUS_CHIP=1 QT_QPA_PLATFORM=xcb
start_private_bus || fail "the private session bus did not start"
launch_app || fail "no status chip appeared"

wait_for 20 grep -q "hotkey taken keepAwake" "$work/app.log" || fail "the held key was not reported taken"
presses() { grep -c "hotkey pressed $1" "$work/app.log"; }
# The app has handled as many presses of $1 as $2 (or 20 s passed).
pressed() { wait_for 20 pressed_now "$1" "$2"; }
pressed_now() { [ "$(presses "$1")" = "$2" ]; }

xdotool key ctrl+alt+t
pressed open 1 || fail "Ctrl+Alt+T did not reach open with Num Lock off"
xdotool key ctrl+alt+t  # closes the popover again
pressed open 2 || fail "the second Ctrl+Alt+T did not reach open"
xdotool key Num_Lock
xdotool key ctrl+alt+t
pressed open 3 || fail "Ctrl+Alt+T did not reach open with Num Lock on"
xdotool key Num_Lock

xdotool key ctrl+alt+p
timer_running() { stored_slots | grep -q "^running "; }
wait_for 20 timer_running || fail "Ctrl+Alt+P did not start the focused timer"
echo "open reached $(presses open) times, toggle started a timer, the held key is taken"
exit 0
