#!/bin/bash
# A click on the app's icon opens the popover inside the screen's work
# area, 8 pixels or more from its sides, wherever the tray is: at each
# corner of the screen in turn (the app started afresh beside each tray);
# and with no tray at all, a click on the status chip at the top does.
# A second click on the icon closes it again. A tray that starts later
# takes over from the chip.
#   tray-click-on-desktop.sh <bexo> <screenshot-dir>
set -u
app=$1 out=$2 scenario=tray-click
work=$(mktemp -d)
xvfb_pid=
. "$(dirname "$0")/xvfb-common.sh"
. "$(dirname "$0")/app-session.sh"
trap 'stop_all $app_pid $session_pids' EXIT

start_desktop none
seasoned_home

# Clicks the centre of the frame X Y W H and waits for the popover.
click_and_open() {
    xdotool mousemove $(($1 + $3 / 2)) $(($2 + $4 / 2)) click 1
    wait_for_popover "$5"
    popover_on_screen >"$work/frame" || fail "the popover from $5 is off the screen: $(cat "$work/frame")"
    cat "$work/frame"
}

for corner in "top left" "top right" "bottom left" "bottom right"; do
    # shellcheck disable=SC2086
    start_tray $corner
    start_app
    wait_for_tray_icon
    echo "tray at the $corner: icon ${icon_w}x$icon_h at $icon_x,$icon_y"
    click_and_open "$icon_x" "$icon_y" "$icon_w" "$icon_h" "the icon in a tray at the $corner"
    screenshot "$scenario-${corner/ /-}"
    xdotool mousemove $((icon_x + icon_w / 2)) $((icon_y + icon_h / 2)) click 1
    wait_for 30 popover_closed || fail "a second click on the icon at the $corner left the popover open"
    quit_app
    stop_tray
done

# No tray: the chip at the top of the screen stands in.
start_app
chip_shown() { chip=$(xdotool search --onlyvisible --name '^Bexo status$' 2>/dev/null | head -1); [ -n "$chip" ]; }
wait_for 60 chip_shown || fail "no status chip with no tray on the desktop"
eval "$(xdotool getwindowgeometry --shell "$chip")"
echo "chip ${WIDTH}x$HEIGHT at $X,$Y"
click_and_open "$X" "$Y" "$WIDTH" "$HEIGHT" "the status chip"

# A tray that comes later takes the icon, and the chip goes: one status
# item, never two.
start_tray top right
wait_for_tray_icon
chip_gone() { ! chip_shown; }
wait_for 30 chip_gone || fail "the status chip stayed beside the icon in a tray that came after the start"
screenshot "$scenario"
echo "ok"
