#!/bin/bash
# On GNOME Shell (Wayland, with the AppIndicator extension), with another
# app holding the focus: a double click on Bexo's icon in the top bar (the
# extension's activation; a single click opens the item's menu, whose first
# entry is "Open Bexo") opens the popover under the top bar at the icon,
# and it stays open while that app has the focus again; the Focus stepper
# in the settings keeps it open; the icon again closes it; the Shell's log
# gains no error from Bexo's item, nor mutter a transient parent that does
# not exist. Real pointer input, through mutter.
#   popover-on-gnome.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=gnome-popover
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
. "$(dirname "$0")/gnome-common.sh"
app_pid= other_pid=
trap 'stop_child "$app_pid"; stop_child "$other_pid"; stop_gnome; stop_all' EXIT
need_gnome

start_gnome appindicator
seasoned_home
# Another app, a Wayland client of the Shell's own, holds the focus.
start_keyboard_holder
start_app
item_shown() {
    gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
        -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems 2>/dev/null \
        | grep -q "StatusNotifierItem-$app_pid-"
}
wait_for 60 item_shown || fail "Bexo's item did not register with the extension's watcher"
icon=
icon_drawn() { icon=$(find_bar_icon); [ -n "$icon" ]; }
wait_for 60 icon_drawn || fail "no Bexo icon in the top bar"
read -r icon_x icon_y <<<"$icon"
echo "icon at $icon_x,$icon_y"
# The other app takes the focus back.
input at 500 500 click

# The Shell tells a double click from two clicks by their times, which a
# loaded machine can stretch: then the item's menu opens on the first click
# and closes on the second, and the next try starts from where this one did.
# Double-clicks the icon until the condition holds.
double_click_icon_until() {
    local attempt
    for attempt in 1 2 3; do
        input at "$icon_x" "$icon_y" double
        wait_for 15 "$@" && return 0
        echo "double click $attempt on the icon: not yet $*; again"
    done
    return 1
}
double_click_icon_until popover_open || fail "a double click on the icon opened no popover"
read -r _ x y w h <<<"$(popover_frame)"
echo "popover ${w}x$h at $x,$y"
gnome_shot open
# Under the 32-pixel top bar, inside the 1600 x 1000 screen, the icon above it.
[ "$y" -ge 32 ] && [ "$y" -le 60 ] || fail "the popover's top is at $y, not under the top bar"
[ "$x" -ge 0 ] && [ $((x + w)) -le 1600 ] && [ $((y + h)) -le 1000 ] || fail "the popover runs off the screen"
[ "$icon_x" -ge "$x" ] && [ "$icon_x" -le $((x + w)) ] || fail "the popover is not under the icon at $icon_x"

# Another app focused: the popover stays, and stays where it is.
input at 500 500 click
sleep 10
[ "$(popover_frame | cut -d' ' -f2-3)" = "$x $y" ] || fail "the popover closed or moved with another app focused"

# The settings' Focus stepper: each step keeps the popover open.
input at $((x + w - 35)) $((y + h - 33)) click
# Open and done growing: the same frame twice, a moment apart.
settings_open() {
    local before
    before=$(popover_frame)
    read -r _ _ _ _ sh <<<"$before"
    [ "${sh:-0}" -gt "$h" ] && sleep 0.5 && [ "$(popover_frame)" = "$before" ]
}
wait_for 30 settings_open || fail "the gear opened no settings"
# The Focus well turns into a stepper, whose + goes up a minute a click.
input at $((x + 65)) $((y + 112)) click wait 1 at $((x + 89)) $((y + 112)) click wait 0.5 click
gnome_shot stepper
sleep 2
[ "$(popover_frame | cut -d' ' -f2-3)" = "$x $y" ] || fail "the Focus stepper closed or moved the popover"
saved_work_minutes() { grep -q '"vesk.pomodoro.workMinutes": *27' "$XDG_CONFIG_HOME/bexo/preferences.json" 2>/dev/null; }
wait_for 30 saved_work_minutes || fail "two steps up did not make Focus 27 minutes"

# The icon again closes it.
double_click_icon_until popover_closed || fail "the icon again left the popover open"

# mutter names each window whose transient parent it does not manage.
invalid=$(grep -c "Invalid WM_TRANSIENT_FOR" "$work/shell.log")
[ "$invalid" = 0 ] || fail "mutter logged $invalid transient parents that do not exist: $(grep -m1 'Invalid WM_TRANSIENT_FOR' "$work/shell.log")"
# No error from Bexo's item in the Shell's log (the extension names the
# item by its bus name).
if grep -E "JS ERROR|JS WARNING|CRITICAL" "$work/shell.log" | grep -qiE "bexo|StatusNotifierItem-$app_pid"; then
    fail "the Shell logged errors about Bexo: $(grep -E 'JS ERROR|CRITICAL' "$work/shell.log" | head -3)"
fi
echo "ok"
