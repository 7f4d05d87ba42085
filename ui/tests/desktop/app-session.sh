# The desktop of the whole-app suite, on top of xvfb-common.sh's Xvfb: a
# private session bus, the openbox window manager, a trayer tray, dunst for
# notifications, the accessibility bus (how the suite reads what the app
# shows) and a watch on the notification traffic; and the app itself in a
# private home. Every part of the desktop that does not come up fails the
# test with a message that names it: a desktop test never passes, nor
# skips, without its desktop.
#
# Source it after xvfb-common.sh, with `work` a temporary folder, `app` the
# bexo binary, `out` the screenshot folder and `scenario` the test's short
# name, then set the trap:
#   trap 'stop_all $app_pid $session_pids' EXIT
# Everything waits for an event (a window, a property, a bus name, a line
# in a log) up to a deadline long enough for a loaded machine.

app_pid= session_pids= tray_pid= tray_icon= popover=
# The suite's reader of the accessibility tree is beside this file.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
screen_width=1600 screen_height=1000

# Adds a process to those the trap stops; the last started stops first.
own() { session_pids="$1 $session_pids"; }

# A failure leaves a screenshot of what was on the screen beside the others.
fail() {
    echo "FAIL: $* $(where_run)"
    [ -n "${DISPLAY:-}" ] && screenshot "$scenario-failed"
    [ -n "$app_pid" ] && read_app >"$work/accessible.log" 2>&1
    show_logs
    exit 1
}

# Runs the command until it succeeds, every 0.1 s, for at most $1 seconds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

need_tools() {
    local tool missing=
    for tool in Xvfb openbox trayer dunst dunstctl dbus-daemon dbus-send dbus-monitor xdotool xwininfo xprop xwd import convert compare; do
        command -v "$tool" >/dev/null || missing="$missing $tool"
    done
    /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || missing="$missing python3-pyatspi"
    [ -z "$missing" ] || fail "missing:$missing (the packages are in scripts/packages.txt: scripts/install-deps.sh installs them)"
}

# The whole screen as $out/NAME.png, as it shows: ImageMagick reads the
# root window's pixels. (xwd reads each window that has a colormap of its
# own, as Qt's have, as its whole rectangle, its shape aside: a window cut
# to rounded corners would show black squares there.)
screenshot() {
    mkdir -p "$out"
    if import -silent -window root "$out/$1.png" 2>>"$work/screenshot.log"; then
        echo "screenshot: $out/$1.png"
    else
        echo "no screenshot $1 (see screenshot.log)"
    fi
}

# The session bus of the test's own (start_private_bus), on which the
# accessibility bus's launcher is the one service that can be activated:
# dunst, the window manager and the rest the test starts itself.
start_session_bus() {
    local launcher=/usr/libexec/at-spi-bus-launcher
    [ -x "$launcher" ] || fail "no $launcher (at-spi2-core)"
    mkdir -p "$work/bus-services"
    printf '[D-BUS Service]\nName=org.a11y.Bus\nExec=%s\n' "$launcher" >"$work/bus-services/org.a11y.Bus.service"
    start_private_bus || fail "the session bus did not start"
    wait_for 30 dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames >/dev/null 2>&1 || fail "the session bus does not answer"
}

window_manager_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_window_manager() {
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    own $!
    wait_for 30 window_manager_running || fail "openbox did not start: no window manager on $DISPLAY"
}

# The process id behind a name on the session bus, or nothing.
bus_owner_pid() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" 2>/dev/null | awk '/uint32/ { print $2 }'
}

# dunst, with a context menu that picks the banner's Stop action the way a
# user picks it from the list ("dmenu" is what dunst runs for its menu).
# Another action is picked by its label in $work/menu-pick.
start_notifications() {
    echo Stop >"$work/menu-pick"
    cat >"$work/pick-stop" <<EOF
#!/bin/sh
tee -a "$work/menu.log" | grep -m1 "^#\$(cat "$work/menu-pick")"
EOF
    chmod +x "$work/pick-stop"
    cat >"$work/dunstrc" <<EOF
[global]
    dmenu = $work/pick-stop
    origin = bottom-right
    offset = 60x60
    timeout = 0
EOF
    dunst -config "$work/dunstrc" >>"$work/dunst.log" 2>&1 &
    local dunst=$!
    own $dunst
    notifications_up() { [ "$(bus_owner_pid org.freedesktop.Notifications)" = "$dunst" ]; }
    wait_for 30 notifications_up || fail "dunst did not start: no notification server on the session bus"
}

# The accessibility bus the app reports to; the suite reads the app from it.
start_accessibility_bus() {
    wait_for 30 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 || fail "the accessibility bus (at-spi2-core) did not start"
}

# Records every call to and signal of the notification server.
watch_notification_bus() {
    dbus-monitor --session "type='method_call',interface='org.freedesktop.Notifications'" \
        "type='method_return'" "type='signal',interface='org.freedesktop.Notifications'" \
        >"$work/notifications.bus" 2>>"$work/monitor.log" &
    own $!
    wait_for 30 test -s "$work/notifications.bus" || fail "dbus-monitor did not start"
}
calls_of() { grep -c "member=$1\$" "$work/notifications.bus"; }

# The work area the window manager leaves beside the panels: X Y W H.
work_area() { xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p'; }

# trayer on the given edge (top, bottom) at the given end (left, right).
# Up once its panel shows and the window manager has set the work area
# beside it.
start_tray() {
    local edge=$1 align=$2
    trayer --edge "$edge" --align "$align" --widthtype request --height 28 --SetDockType true \
        --SetPartialStrut true --expand true >>"$work/trayer.log" 2>&1 &
    tray_pid=$!
    own $tray_pid
    tray_shown() {
        tray_panel=$(xdotool search --onlyvisible --classname '^panel$' 2>/dev/null | head -1)
        [ -n "$tray_panel" ] || return 1
        local area
        read -r -a area <<<"$(work_area)"
        [ "${#area[@]}" = 4 ] && [ "$((area[2] * area[3]))" -lt $((screen_width * screen_height)) ]
    }
    wait_for 30 tray_shown || fail "trayer did not start on the $edge $align: no tray (see trayer.log)"
}

stop_tray() {
    [ -n "$tray_pid" ] || return 0
    stop_child "$tray_pid"
    tray_pid=
    tray_gone() { ! xdotool search --onlyvisible --classname '^panel$' >/dev/null 2>&1; }
    wait_for 30 tray_gone || fail "trayer did not stop"
}

# The whole desktop, with the tray on the given edge and end, or with none.
start_desktop() {
    need_tools
    start_xvfb -screen 0 "${screen_width}x${screen_height}x24" || fail "Xvfb did not start"
    start_session_bus
    start_window_manager
    start_notifications
    start_accessibility_bus
    watch_notification_bus
    [ "${1:-}" = none ] || start_tray "${1:-top}" "${2:-right}"
}

# An empty home; the app makes everything in it. Then, optionally, its
# preferences (a JSON object body) as a user who has used it would have.
# The settings and data folders are where stored_slots reads.
new_home() {
    mkdir -p "$work/home" "$work/runtime"
    chmod 700 "$work/runtime"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime"
    if [ -n "${1:-}" ]; then
        mkdir -p "$XDG_CONFIG_HOME/bexo"
        printf '{"values": {%s}, "version": 1}\n' "$1" >"$XDG_CONFIG_HOME/bexo/preferences.json"
    fi
}
# Past the welcome and the what's-new notes.
seasoned_home() {
    new_home '"vesk.welcomeSeen": true, "vesk.welcomeV2Seen": true, "vesk.whatsNew.021": true,
 "vesk.whatsNew.soft": true, "vesk.idle.once": true'
}

# Starts the app in English with the desktop's services; Qt reports to the
# accessibility bus. Up once it answers on the session bus.
start_app() {
    LANG=C.UTF-8 LC_ALL= LANGUAGE= QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$app" >>"$work/app.log" 2>&1 &
    app_pid=$!
    app_answers() {
        kill -0 "$app_pid" 2>/dev/null || fail "bexo ended at start"
        [ "$(bus_owner_pid app.bexo.Bexo)" = "$app_pid" ]
    }
    wait_for 60 app_answers || fail "bexo did not take its name on the session bus"
}

# SIGTERM, as a session's end sends it; the app saves on the way out.
quit_app() {
    [ -n "$app_pid" ] || return 0
    kill -TERM "$app_pid"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" = 0 ] || fail "bexo ended with $status after SIGTERM"
}

# What the app shows, read over the accessibility bus (accessible-tree.py).
read_app() { /usr/bin/python3 "$here/accessible-tree.py" "$app_pid"; }
# Whether the shown elements include one whose role and name match the
# extended regular expressions ("push button", "Next").
app_shows() { read_app 2>/dev/null | awk -F'|' -v role="^($1)\$" -v name="^($2)\$" '$2 ~ role && $3 ~ name { found = 1 } END { exit !found }'; }
# The centre of the first such element: "X Y".
centre_of() {
    read_app 2>/dev/null | awk -F'|' -v role="^($1)\$" -v name="^($2)\$" '$2 ~ role && $3 ~ name {
        split($5, b, ","); if (b[3] > 0 && b[4] > 0) { print int(b[1] + b[3] / 2), int(b[2] + b[4] / 2); exit } }'
}
# Clicks the element as a user does: the pointer goes there and presses.
# One that a scrolling page holds beyond the popover's frame is scrolled to
# first, with the wheel over the popover.
click_on() {
    local at x y _
    for _ in $(seq 60); do
        at=$(centre_of "$1" "$2")
        [ -n "$at" ] || fail "no $1 \"$2\" on show"
        read -r x y <<<"$at"
        find_popover || break
        if [ "$y" -ge $((pop_y + pop_h - 4)) ]; then
            xdotool mousemove $((pop_x + pop_w / 2)) $((pop_y + pop_h / 2)) click 5
        elif [ "$y" -lt $((pop_y + 4)) ]; then
            xdotool mousemove $((pop_x + pop_w / 2)) $((pop_y + pop_h / 2)) click 4
        else
            break
        fi
        sleep 0.1
    done
    xdotool mousemove "$x" "$y" click 1
}

# The app's icon inside the tray: sets tray_icon and its frame icon_x,
# icon_y, icon_w, icon_h. The tray lays a new icon out in steps (first at
# its own size where it was docked, then in its slot), so the frame counts
# once it lies inside the screen and two readings in a row agree.
icon_last_frame=
find_tray_icon() {
    local line frame
    line=$(xwininfo -id "$tray_panel" -tree 2>/dev/null | grep -m1 -E '\("[^"]*" "Bexo"\)')
    [ -n "$line" ] || return 1
    tray_icon=$(awk '{ print $1 }' <<<"$line")
    read -r icon_w icon_h icon_x icon_y <<<"$(sed -n 's/.* \([0-9]*\)x\([0-9]*\)+-\{0,1\}[0-9]*+-\{0,1\}[0-9]* *+\(-\{0,1\}[0-9]*\)+\(-\{0,1\}[0-9]*\).*/\1 \2 \3 \4/p' <<<"$line")"
    [ -n "$icon_w" ] && [ "$icon_w" -gt 1 ] || return 1
    [ "$icon_x" -ge 0 ] && [ "$icon_y" -ge 0 ] && [ $((icon_x + icon_w)) -le "$screen_width" ] \
        && [ $((icon_y + icon_h)) -le "$screen_height" ] || return 1
    frame="$tray_icon $icon_w $icon_h $icon_x $icon_y"
    [ "$frame" = "$icon_last_frame" ] && return 0
    icon_last_frame=$frame
    return 1
}
wait_for_tray_icon() { wait_for 60 find_tray_icon || fail "the app's icon did not show in the tray"; }

# The popover: the app's shown window of that name that is neither the
# tray icon nor a tool tip. Sets popover and its frame pop_x, pop_y,
# pop_w, pop_h.
find_popover() {
    local id
    popover=
    for id in $(xdotool search --onlyvisible --name '^Bexo$' 2>/dev/null); do
        xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q TOOLTIP && continue
        eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
        [ "$WIDTH" -ge 200 ] || continue
        popover=$id pop_x=$X pop_y=$Y pop_w=$WIDTH pop_h=$HEIGHT
        return 0
    done
    return 1
}
wait_for_popover() { wait_for 30 find_popover || fail "the popover did not open${1:+ $1}"; }
popover_closed() { ! find_popover; }

# The popover lies in the work area, and at least 8 pixels from its left
# and right edges. Prints the frames it compared.
popover_on_screen() {
    local area
    read -r -a area <<<"$(work_area)"
    echo "popover ${pop_w}x${pop_h} at $pop_x,$pop_y in the work area ${area[2]}x${area[3]} at ${area[0]},${area[1]}"
    [ "$pop_x" -ge $((area[0] + 8)) ] && [ $((pop_x + pop_w)) -le $((area[0] + area[2] - 8)) ] \
        && [ "$pop_y" -ge "${area[1]}" ] && [ $((pop_y + pop_h)) -le $((area[1] + area[3])) ]
}

# Reads the tray icon's tool tip into `tooltip`, as the pointer resting on
# the icon shows it (the pointer leaves first, so the tip is a fresh one).
read_tooltip() {
    tooltip=
    xdotool mousemove $((screen_width / 2)) $((screen_height / 2))
    wait_for 10 tooltip_gone || return 1
    xdotool mousemove $((icon_x + icon_w / 2)) $((icon_y + icon_h / 2))
    wait_for 20 tooltip_text
}
tooltip_text() {
    tooltip=$(read_app 2>/dev/null | awk -F'|' '$2 == "tool tip" { print $3; exit }')
    [ -n "$tooltip" ]
}
tooltip_gone() { ! tooltip_text; }

# The app's processor time so far, in clock ticks (user and system).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
