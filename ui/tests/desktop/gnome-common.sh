# Shared by the GNOME desktop tests: GNOME Shell on Wayland, headless, as
# Debian's default session, with XWayland for the app, on a session bus of
# the test's own (a configuration whose only service folder is the test's
# empty one: what answers there is what the test started) and a private
# system bus with python3-dbusmock's logind. Keys and pointer go through
# mutter's RemoteDesktop API (gnome-input.py), pictures through
# gnome-screenshot. Source it after xvfb-common.sh's helpers are in (fail,
# wait_for), with `work` set to a temporary folder; stop with stop_gnome.

gnome_pids=
here=$(dirname "${BASH_SOURCE[0]}")

# Skips the test (77) where GNOME Shell is not installed.
need_gnome() {
    local tool
    for tool in gnome-shell gnome-screenshot /usr/libexec/dconf-service convert; do
        command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
    done
    /usr/bin/python3 -c 'import dbus, dbusmock' 2>/dev/null || { echo "SKIP: python3-dbusmock is not installed"; exit 77; }
    # GNOME Shell runs without XWayland, so its absence would show only as
    # an app that cannot open its display.
    command -v Xwayland >/dev/null || fail "missing Xwayland (the packages are in scripts/packages.txt)"
}

# A bus of the test's own: nothing is started on demand.
private_bus() {
    local name=$1
    mkdir -p "$work/$name.services"
    cat >"$work/$name.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <servicedir>$work/$name.services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
    dbus-daemon --config-file="$work/$name.conf" --nofork --print-address=3 3>"$work/$name.addr" >/dev/null 2>&1 &
    gnome_pids="$gnome_pids $!"
    wait_for 20 test -s "$work/$name.addr" || fail "the $name bus did not start"
}

# Starts the session: `start_gnome appindicator` with the AppIndicator
# extension, `start_gnome` without. Exports the session's environment.
start_gnome() {
    mkdir -p "$work/home" "$work/runtime" "$work/config" "$work/data" "$work/shots"
    chmod 700 "$work/runtime"
    export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_CURRENT_DESKTOP=GNOME XDG_SESSION_TYPE=wayland XDG_SESSION_DESKTOP=gnome DESKTOP_SESSION=gnome
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY GSETTINGS_BACKEND
    private_bus session
    export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/session.addr")
    private_bus system
    export DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$work/system.addr")
    /usr/bin/python3 -m dbusmock --system --template logind >>"$work/logind.log" 2>&1 &
    gnome_pids="$gnome_pids $!"
    # Settings through dconf, as on a desktop.
    /usr/libexec/dconf-service >>"$work/dconf.log" 2>&1 &
    gnome_pids="$gnome_pids $!"
    wait_for 20 bus_has ca.desrt.dconf || fail "dconf did not start"
    wait_for 20 system_bus_has org.freedesktop.login1 || fail "the logind mock did not start"
    if [ "${1:-}" = appindicator ]; then
        gsettings set org.gnome.shell enabled-extensions "['ubuntu-appindicators@ubuntu.com']"
        gsettings set org.gnome.shell disable-user-extensions false
    fi
    # The pointer is placed from the top-left corner: no overview there.
    gsettings set org.gnome.desktop.interface enable-hot-corners false
    gnome-shell --headless --wayland --virtual-monitor 1600x1000 --wayland-display wayland-bexo-test \
        >>"$work/shell.log" 2>&1 &
    shell_pid=$!
    gnome_pids="$gnome_pids $shell_pid"
    shell_up() {
        kill -0 "$shell_pid" 2>/dev/null || fail "gnome-shell ended at start"
        [ -S "$XDG_RUNTIME_DIR/wayland-bexo-test" ] && grep -q "public X11 display" "$work/shell.log" \
            && bus_has org.gnome.Mutter.RemoteDesktop
    }
    wait_for 90 shell_up || fail "gnome-shell did not start"
    export WAYLAND_DISPLAY=wayland-bexo-test
    export DISPLAY=$(grep -o "public X11 display :[0-9]*" "$work/shell.log" | grep -o ":[0-9]*")
    export XAUTHORITY=$(ls "$XDG_RUNTIME_DIR"/.mutter-Xwaylandauth.* | head -1)
    # One input session for the whole test: the Shell shows an indicator
    # while one lasts, which would move the icons as sessions come and go.
    mkfifo "$work/input"
    /usr/bin/python3 "$here/gnome-input.py" --serve "$work/input" >>"$work/input.log" 2>&1 &
    gnome_pids="$gnome_pids $!"
    wait_for 20 test -s "$work/input.answer" || fail "no RemoteDesktop input session"
    # The Shell starts in the overview.
    input key Escape
}

bus_has() {
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner "$1" \
        2>/dev/null | grep -q true
}
system_bus_has() {
    gdbus call --system -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner "$1" \
        2>/dev/null | grep -q true
}

# Sends input steps (see gnome-input.py) and waits until they were sent.
input() {
    local before
    before=$(wc -l <"$work/input.answer")
    echo "$*" >"$work/input"
    input_sent() { [ "$(wc -l <"$work/input.answer")" -gt "$before" ]; }
    wait_for 30 input_sent || fail "the input steps '$*' were not sent"
}

# A picture of the screen, kept under the test's shots folder.
gnome_shot() {
    gnome-screenshot -f "$work/shots/$1.png" 2>>"$work/screenshot.log"
    [ -n "${out:-}" ] && mkdir -p "$out" && cp "$work/shots/$1.png" "$out/$scenario-$1.png"
    return 0
}

# The middle of the coral smile in the top bar ("X Y"), from a picture:
# the Shell tells no client where its indicators are.
find_bar_icon() {
    gnome_shot bar
    convert "$work/shots/bar.png" -crop 1600x32+0+0 txt:- 2>/dev/null | awk -F'[:,() ]+' '
        NR > 1 && $3 > 180 && $4 > 90 && $4 < 170 && $5 > 70 && $5 < 150 { sx += $1; sy += $2; n++ }
        END { if (n >= 8) printf "%d %d\n", sx / n, sy / n; else exit 1 }'
}

# The popover's window: "ID X Y W H" when it is mapped, else nothing.
# The first viewable top-level window of that exact name: "ID X Y W H".
viewable_frame() {
    local id name=$1
    for id in $(xwininfo -root -tree 2>/dev/null | awk -v n="\"$name\": (\"" 'index($0, n) { print $1 }'); do
        xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
            /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
            /Width/ { w = $NF } /Height/ { h = $NF } /Map State/ { m = $NF }
            END { if (m == "IsViewable") print id, x, y, w, h }'
    done | head -1
}
popover_frame() { viewable_frame Bexo; }
# The status chip, shown where no tray extension takes the icon.
chip_frame() { viewable_frame "Bexo status"; }
chip_shown() { [ -n "$(chip_frame)" ]; }
popover_open() { [ -n "$(popover_frame)" ]; }
popover_closed() { [ -z "$(popover_frame)" ]; }

# Another app, a Wayland client of the Shell's own, holds the keyboard:
# its pid in other_pid.
start_keyboard_holder() {
    GDK_BACKEND=wayland gnome-clocks >>"$work/clocks.log" 2>&1 &
    other_pid=$!
    wait_for 60 bus_has org.gnome.clocks || fail "gnome-clocks did not start"
}

stop_gnome() {
    local pid
    [ -p "$work/input" ] && { echo quit >"$work/input" & }
    for pid in $gnome_pids; do
        stop_child "$pid"
    done
    gnome_pids=
}
