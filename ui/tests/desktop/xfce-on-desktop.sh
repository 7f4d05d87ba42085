#!/bin/bash
# The app on Xfce 4.18 as a user has it: xfwm4, xfce4-panel with its status
# tray, xfce4-notifyd and xfce4-power-manager on Xvfb, a private session bus
# and home. Keep-awake (Ctrl+Alt+K) holds an inhibitor that the power
# manager lists, and lets it go again; with the power manager gone it
# suspends the X server's own screen saver, which then stays off past its
# timeout (it comes on without the hold). A popover opened by `bexo` lies in
# the work area and, the compositor turned off, is cut to its rounded
# corners; and the time's-up banner names the app's icon.
#   xfce-on-desktop.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=xfce
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
trap 'stop_all $app_pid $session_pids' EXIT

notifyd=/usr/lib/x86_64-linux-gnu/xfce4/notifyd/xfce4-notifyd
for tool in Xvfb xfwm4 xfce4-panel xfce4-power-manager xfconf-query dbus-daemon dbus-send dbus-monitor xdotool xprop xset \
    xsetroot import python3; do
    command -v "$tool" >/dev/null || fail "missing $tool (the packages are in scripts/packages.txt)"
done
[ -x "$notifyd" ] || fail "missing $notifyd (xfce4-notifyd)"

start_xvfb -screen 0 "${screen_width}x${screen_height}x24" || fail "Xvfb did not start"
seasoned_home
export XDG_CURRENT_DESKTOP=XFCE XDG_SESSION_TYPE=x11 XDG_SESSION_DESKTOP=xfce DESKTOP_SESSION=xfce
unset WAYLAND_DISPLAY
panel_config="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
mkdir -p "$panel_config"
cp /etc/xdg/xfce4/panel/default.xml "$panel_config/xfce4-panel.xml"
# xfconfd, which holds the panel's settings, is the one service of the
# machine's that the bus may start for this desktop (from the test's own
# service folder); the rest the test starts itself.
mkdir -p "$work/bus-services"
cp /usr/share/dbus-1/services/org.xfce.Xfconf.service "$work/bus-services/" || fail "no org.xfce.Xfconf.service (xfconf)"
start_session_bus
dbus-update-activation-environment DISPLAY XDG_CURRENT_DESKTOP >/dev/null 2>&1

xfwm4 >>"$work/xfwm4.log" 2>&1 &
own $!
wait_for 30 window_manager_running || fail "xfwm4 did not start: no window manager on $DISPLAY"
xfce4-panel >>"$work/panel.log" 2>&1 &
own $!
watcher_up() { [ -n "$(bus_owner_pid org.kde.StatusNotifierWatcher)" ]; }
wait_for 60 watcher_up || fail "xfce4-panel's status tray did not start (no org.kde.StatusNotifierWatcher)"
"$notifyd" >>"$work/notifyd.log" 2>&1 &
notifyd_pid=$!
own $notifyd_pid
notifications_up() { [ "$(bus_owner_pid org.freedesktop.Notifications)" = "$notifyd_pid" ]; }
wait_for 30 notifications_up || fail "xfce4-notifyd did not take org.freedesktop.Notifications"
xfce4-power-manager --no-daemon >>"$work/power.log" 2>&1 &
power_pid=$!
own $power_pid
power_up() { [ "$(bus_owner_pid org.freedesktop.PowerManagement)" = "$power_pid" ]; }
wait_for 30 power_up || fail "xfce4-power-manager did not take org.freedesktop.PowerManagement"
watch_notification_bus

start_app
screenshot "$scenario-started"

# What the power manager says holds it off.
inhibitors() {
    dbus-send --session --print-reply --dest=org.freedesktop.PowerManagement /org/freedesktop/PowerManagement/Inhibit \
        org.freedesktop.PowerManagement.Inhibit.GetInhibitors 2>/dev/null | sed -n 's/^ *string "\(.*\)"$/\1/p'
}
# The power manager lists the desktop id the app gives its holds.
inhibited_by_bexo() { inhibitors | grep -qx app.bexo.Bexo; }
not_inhibited() { [ -z "$(inhibitors)" ]; }
said() { grep -q "$1" "$work/app.log"; }
# The app holds Ctrl+Alt+K once another client's grab of it is refused.
keep_awake_key_taken() {
    python3 - <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int]
x.XUngrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
refused = []
handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: refused.append(1) or 0)
x.XSetErrorHandler(handler)
d = x.XOpenDisplay(None)
root = x.XDefaultRootWindow(d)
code = x.XKeysymToKeycode(d, 0x6b)  # k
x.XGrabKey(d, code, 0x4 | 0x8, root, 1, 1, 1)  # Control | Mod1
x.XSync(d, 0)
x.XUngrabKey(d, code, 0x4 | 0x8, root)
x.XSync(d, 0)
sys.exit(0 if refused else 1)
PY
}
wait_for 60 keep_awake_key_taken || fail "the app did not take Ctrl+Alt+K"

xdotool key ctrl+alt+k
wait_for 30 inhibited_by_bexo || fail "Ctrl+Alt+K: xfce4-power-manager lists no hold of Bexo's ($(inhibitors))"
said 'keeping the display awake with power-manager' || fail "the app does not say it holds with the power manager"
echo "keep-awake on: xfce4-power-manager lists $(inhibitors)"
xdotool key ctrl+alt+k
wait_for 30 not_inhibited || fail "Ctrl+Alt+K again: the power manager still lists $(inhibitors)"

# Without the power manager, the X server's own screen saver is what holds.
# Control first: with a 2-second timeout the saver comes on by itself.
kill "$power_pid" && wait "$power_pid" 2>/dev/null
power_gone() { [ -z "$(bus_owner_pid org.freedesktop.PowerManagement)" ]; }
wait_for 30 power_gone || fail "xfce4-power-manager did not go"
saver() {
    python3 - <<'PY'
import ctypes
x = ctypes.cdll.LoadLibrary("libX11.so.6")
xss = ctypes.cdll.LoadLibrary("libXss.so.1")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
class Info(ctypes.Structure):
    _fields_ = [("window", ctypes.c_ulong), ("state", ctypes.c_int), ("kind", ctypes.c_int),
                ("til_or_since", ctypes.c_ulong), ("idle", ctypes.c_ulong), ("eventMask", ctypes.c_ulong)]
xss.XScreenSaverQueryInfo.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(Info)]
d = x.XOpenDisplay(None)
info = Info()
xss.XScreenSaverQueryInfo(d, x.XDefaultRootWindow(d), ctypes.byref(info))
print(("off", "on", "disabled")[info.state] if info.state in (0, 1, 2) else info.state, info.idle)
PY
}
saver_on() { [ "$(saver | cut -d' ' -f1)" = on ]; }
# Off although the idle time is well past the timeout.
saver_off_past_timeout() {
    local state idle
    read -r state idle <<<"$(saver)"
    [ "$idle" -ge 4000 ] || return 1
    [ "$state" = off ] || fail "the X screen saver came on while keep-awake held it ($state after $idle ms idle)"
}
xset s 2 2
wait_for 30 saver_on || fail "the X screen saver did not come on by itself after 2 s: $(saver)"
xset s reset
xdotool key ctrl+alt+k
held_by_x() { said 'keeping the display awake with x-screensaver'; }
wait_for 30 held_by_x || fail "Ctrl+Alt+K without the power manager: the app does not hold the X screen saver"
xset s reset
wait_for 60 saver_off_past_timeout || fail "the idle time did not pass 4 s: $(saver)"
echo "keep-awake without the power manager: the X screen saver stays off ($(saver))"
xdotool key ctrl+alt+k
xset s reset
wait_for 30 saver_on || fail "the X screen saver did not come on again once keep-awake was off: $(saver)"
xset s 600 600
xset s reset

# A popover opened by `bexo` lies in the work area beside the panel.
open_popover() {
    LANG=C.UTF-8 "$app" >>"$work/second.log" 2>&1 || fail "a second bexo did not hand over: $(cat "$work/second.log")"
    wait_for_popover "after \`bexo\`"
}
close_popover() {
    xdotool key Escape
    wait_for 30 popover_closed || fail "Escape did not close the popover"
}
# Where the popover lies as the app itself reads it, once it has risen into
# place (it moves while it rises): two readings in a row agree.
last_frame=
popover_settled() {
    local frame
    frame=$(read_app 2>/dev/null | awk -F'|' '$2 == "frame" && $3 == "Bexo" { split($5, b, ","); print b[1], b[2]; exit }')
    [ -n "$frame" ] && [ "$frame" = "$last_frame" ] && read -r abs_x abs_y <<<"$frame" && return 0
    last_frame=$frame
    return 1
}
open_popover
wait_for 30 popover_settled || fail "the popover did not settle (last at ${last_frame:-nowhere})"
pop_x=$abs_x pop_y=$abs_y
screenshot "$scenario-popover"
if [ "${BEXO_XFCE_PLACEMENT_CHECK:-1}" = 1 ]; then
    popover_on_screen || fail "the popover opened by \`bexo\` runs outside the work area"
fi
close_popover

# The compositor turned off, the popover made while it ran is cut to its
# rounded outline: its corner shows the desktop behind it, not a black
# square.
xsetroot -solid '#3070c0'
compositing() {
    python3 - <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XInternAtom.restype = ctypes.c_ulong
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
d = x.XOpenDisplay(None)
sys.exit(0 if x.XGetSelectionOwner(d, x.XInternAtom(d, b"_NET_WM_CM_S0", 0)) else 1)
PY
}
not_compositing() { ! compositing; }
compositing || fail "xfwm4 does not composite"
xfconf-query -c xfwm4 -p /general/use_compositing -n -t bool -s false || fail "xfconf-query could not turn compositing off"
wait_for 30 not_compositing || fail "xfwm4 still composites"
# Two pixels of one picture of the screen as it shows (see screenshot in
# app-session.sh): "RRGGBB RRGGBB".
pixels() {
    import -silent -window root miff:- 2>/dev/null \
        | convert - -depth 8 -format "%[hex:p{$1,$2}] %[hex:p{$3,$4}]" info: 2>/dev/null | tr a-f A-F
}
open_popover
last_frame=
wait_for 30 popover_settled || fail "the popover did not settle (last at ${last_frame:-nowhere})"
# The corner, judged in a picture where the face beside it is drawn.
corner_beside_face() {
    read -r face corner <<<"$(pixels $((abs_x + 30)) $((abs_y + 3)) "$abs_x" "$abs_y")"
    [ -n "$face" ] && [ "$face" != 3070C0 ] && [ "$face" != 000000 ]
}
wait_for 30 corner_beside_face || fail "the popover drew nothing at $((abs_x + 30)),$((abs_y + 3))"
echo "popover corner at $abs_x,$abs_y without a compositor: #$corner (its face beside: #$face)"
screenshot "$scenario-popover-without-compositor"
[ "$corner" = 3070C0 ] || fail "the popover's corner shows #$corner, not the desktop behind it: its outline was not cut"
close_popover

# The time's-up banner names the app's icon.
answer=$(LANG=C.UTF-8 "$app" start 2s) || fail "\`bexo start 2s\` failed: $answer"
notified() { grep -q 'member=Notify$' "$work/notifications.bus"; }
wait_for 60 notified || fail "no banner reached xfce4-notifyd"
icon=$(grep -A3 'member=Notify$' "$work/notifications.bus" | sed -n '4s/^ *string "\(.*\)"$/\1/p')
echo "banner icon: \"$icon\""
screenshot "$scenario-banner"
if [ "${BEXO_XFCE_ICON_CHECK:-1}" = 1 ]; then
    [ -n "$icon" ] || fail "the banner names no icon"
fi
"$app" stop >/dev/null 2>&1
quit_app
echo "ok"
