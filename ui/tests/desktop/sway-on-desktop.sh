#!/bin/bash
# Keep-awake on sway 1.7 (headless, with XWayland and the machine's own
# desktop portal on a private session bus) tells the truth: the portal
# answers Inhibit there with nothing behind it, so keep-awake asks it not
# and says it cannot hold. And the app, started with a user's
# QT_QPA_PLATFORM=wayland, runs on XWayland and says why; its pill lies
# below swaybar, which XWayland's clients cannot see in any work area; and
# with no portal for global keys it says the Shortcuts page gives the
# command per action. A Pomodoro's break screen is a full-screen window
# with the keyboard, which sway draws over swaybar, and Escape closes it.
# sway refuses to run as root: run as root, the whole session runs as the
# user nobody.
#   sway-on-desktop.sh <bexo> <bexo-keep-awake-probe>
set -u
app=$1 probe=$2
work=$(mktemp -d)
session_pids=
# The session's processes: those it started, and the services the bus
# started for it (the portal and its helpers), found by their connections.
cleanup() {
    local pid name
    if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        for name in $(bus_call org.freedesktop.DBus.ListNames 2>/dev/null | sed -n 's/^ *string "\(:.*\)"$/\1/p'); do
            pid=$(bus_call org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null \
                | awk '/uint32/ { print $2 }')
            [ -n "$pid" ] && kill "$pid" 2>/dev/null
        done
    fi
    # Only those still ours: an ended child's number may be another test's now.
    for pid in $session_pids; do
        [ "$(ps -o ppid= -p "$pid" 2>/dev/null | tr -d ' ')" = "$$" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    # The document portal's mount, should it outlive its portal.
    [ -d "$work/run/doc" ] && fusermount -uz "$work/run/doc" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
show_logs() {
    local log
    for log in "$work"/*.log; do
        [ -f "$log" ] || continue
        echo "--- $(basename "$log")"
        tail -40 "$log"
    done
}
fail() { echo "FAIL: $* (X display ${DISPLAY:-none}, Wayland display ${WAYLAND_DISPLAY:-none}, session bus ${DBUS_SESSION_BUS_ADDRESS:-none})"; show_logs; exit 1; }
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
for tool in sway Xwayland dbus-daemon dbus-send gdbus wtype; do
    command -v "$tool" >/dev/null || fail "missing $tool (the packages are in scripts/packages.txt)"
done
# What runs in the session runs as its user.
as_user=()
[ "$(id -u)" = 0 ] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
bus_call() {
    "${as_user[@]}" dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus "$@"
}
mkdir -p "$work/home/.config/sway" "$work/run"
chmod 700 "$work/run"
[ "$(id -u)" = 0 ] && chown -R nobody:nogroup "$work"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
    XDG_CACHE_HOME=$work/home/.cache XDG_STATE_HOME=$work/home/.local/state XDG_RUNTIME_DIR=$work/run
export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland XDG_SESSION_DESKTOP=sway
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# The bus is the suite's (cmake/test-bus.conf) with one service folder of
# the test's own, which holds the machine's desktop portal and its back-ends,
# the services this test is about, and nothing else the machine has.
mkdir -p "$work/bus-services"
cp /usr/share/dbus-1/services/org.freedesktop.portal.*.service \
    /usr/share/dbus-1/services/org.freedesktop.impl.portal.*.service "$work/bus-services/" 2>/dev/null
cat >"$work/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <include>$(cd "$(dirname "$0")/../../../cmake" && pwd)/test-bus.conf</include>
  <servicedir>$work/bus-services</servicedir>
</busconfig>
CONF
"${as_user[@]}" dbus-daemon --config-file="$work/bus.conf" --nofork --print-address=3 3>"$work/bus.address" >>"$work/bus.log" 2>&1 &
session_pids="$! $session_pids"
wait_for 30 test -s "$work/bus.address" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus.address")
cat >"$HOME/.config/sway/config" <<C
output HEADLESS-1 resolution 1600x1000 position 0 0
xwayland enable
exec_always sh -c 'echo \$SWAYSOCK >$work/swaysock; echo \$DISPLAY >$work/display.new && mv $work/display.new $work/display; dbus-update-activation-environment DISPLAY WAYLAND_DISPLAY SWAYSOCK XDG_CURRENT_DESKTOP'
bar {
  position top
}
C
# One-minute focus rounds with the break screen on.
mkdir -p "$XDG_CONFIG_HOME/bexo"
cat >"$XDG_CONFIG_HOME/bexo/preferences.json" <<P
{"values": {"vesk.welcomeSeen": true, "vesk.welcomeV2Seen": true, "vesk.whatsNew.021": true,
 "vesk.whatsNew.soft": true, "vesk.idle.once": true, "vesk.pomodoro.workMinutes": 1,
 "vesk.pomodoro.fixedOneMinuteDefault": true, "vesk.breakScreen": true}, "version": 1}
P
[ "$(id -u)" = 0 ] && chown -R nobody:nogroup "$HOME"
"${as_user[@]}" sway >>"$work/sway.log" 2>&1 &
session_pids="$! $session_pids"
sway_up() { ls "$XDG_RUNTIME_DIR"/wayland-? >/dev/null 2>&1 && [ -s "$work/display" ]; }
wait_for 60 sway_up || fail "sway did not start headless (see sway.log)"
export WAYLAND_DISPLAY=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-? | head -1)") DISPLAY=$(cat "$work/display")
export SWAYSOCK=$(cat "$work/swaysock")
echo "sway: WAYLAND_DISPLAY=$WAYLAND_DISPLAY DISPLAY=$DISPLAY"

# The trap: the desktop portal answers Inhibit on sway, as if it held.
answer=$("${as_user[@]}" gdbus call --session --timeout 60 --dest org.freedesktop.portal.Desktop \
    --object-path /org/freedesktop/portal/desktop --method org.freedesktop.portal.Inhibit.Inhibit '' 8 '{}' 2>&1)
echo "the portal's answer to Inhibit: $answer"

said=$("${as_user[@]}" "$probe" 2>>"$work/probe.log") || fail "the keep-awake probe failed: $said"
echo "keep-awake on sway: $said"
[ "$said" = refused ] || fail "keep-awake on sway says \"$said\": nothing there keeps sway's display awake"

# A user's QT_QPA_PLATFORM=wayland: the app runs on XWayland and says why.
"${as_user[@]}" env QT_QPA_PLATFORM=wayland LANG=C.UTF-8 "$app" >>"$work/app.log" 2>&1 &
app_pid=$!
session_pids="$app_pid $session_pids"
app_answers() {
    kill -0 "$app_pid" 2>/dev/null || fail "bexo ended at start with QT_QPA_PLATFORM=wayland"
    bus_call org.freedesktop.DBus.GetNameOwner string:app.bexo.Bexo >/dev/null 2>&1
}
wait_for 60 app_answers || fail "bexo did not take its name on the session bus"
# Up, with its status item (in swaybar's tray) or the chip that stands in
# for one, and its hot keys set up.
started() { grep -q 'status chip\|tray host\|global keys' "$work/app.log"; }
wait_for 60 started || fail "bexo did not finish starting"
grep -q 'running on xcb (XWayland) in place of QT_QPA_PLATFORM=wayland' "$work/app.log" \
    || fail "the app does not say why it runs on XWayland"
grep 'in place of QT_QPA_PLATFORM' "$work/app.log"

# The hot keys' fallback: no portal takes global keys on sway, and the
# Shortcuts page says how to bind each action's command.
grep -q 'no desktop portal takes global keys here; the Shortcuts page gives a command per action' "$work/app.log" \
    || fail "the app does not fall back to the Shortcuts page's commands on sway"

# The pill of a running timer lies below swaybar: inside the workspace's
# rect, which leaves the bar's exclusive zone out.
workspace_top() {
    "${as_user[@]}" swaymsg -t get_workspaces -r 2>/dev/null \
        | python3 -c 'import json, sys; print([w for w in json.load(sys.stdin) if w["visible"]][0]["rect"]["y"])'
}
bar_up() { top=$(workspace_top) && [ "${top:-0}" -gt 0 ]; }
wait_for 30 bar_up || fail "swaybar took no room at the top"
echo "swaybar keeps the top $top pixels"
"${as_user[@]}" env LANG=C.UTF-8 "$app" start 20 >>"$work/app.log" 2>&1 || fail "bexo start 20 failed"
pill_top() {
    "${as_user[@]}" xwininfo -root -tree 2>/dev/null | awk '/"Bexo timer"/ { split($NF, a, "+"); print a[3]; exit }'
}
pill_shown() { pill=$(pill_top) && [ -n "$pill" ]; }
wait_for 30 pill_shown || fail "the pill did not show for a running timer"
pill_below() { pill=$(pill_top) && [ "$pill" -ge "$top" ]; }
wait_for 10 pill_below || fail "the pill's top $pill lies under swaybar (the bar keeps the top $top pixels)"
echo "the pill's top: $pill"

# The break screen: the focused full-screen window, which sway draws over
# its bar (a window that bypassed the window manager lay under it).
"${as_user[@]}" env LANG=C.UTF-8 "$app" pomodoro >>"$work/app.log" 2>&1 || fail "bexo pomodoro failed"
break_window() {
    "${as_user[@]}" swaymsg -t get_tree -r 2>/dev/null | python3 -c '
import json, sys
def walk(node):
    if node.get("name") == "Bexo" and node.get("shell") == "xwayland":
        print(node.get("fullscreen_mode"), node.get("focused"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
break_up() { [ -n "$(break_window)" ]; }
wait_for 120 break_up || fail "no break screen when the one-minute focus ended"
grep -q "break screen phase=shortBreak" "$work/app.log" || fail "no short break announced"
echo "the break screen's window (full-screen mode, focused): $(break_window)"
[ "$(break_window)" = "1 True" ] || fail "the break screen is not sway's focused full-screen window: $(break_window)"
# wtype's keyboard is a new one with a keymap of the keys it types (Escape
# alone keeps a real keyboard's keycode), and XWayland may drop the key that
# brings a new keymap in: the second Escape is the one a user's keyboard
# sends, should the first be dropped.
"${as_user[@]}" wtype -k Escape -s 500 -k Escape
break_gone() { ! break_up; }
wait_for 10 break_gone || fail "Escape left the break screen up"
echo "Escape closed the break screen"
kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
[ "$status" = 0 ] || fail "bexo ended with $status after SIGTERM"
echo "ok"
