#!/usr/bin/python3
# Prints what assistive technology hears of one running app, read over the
# session's accessibility bus (AT-SPI): one line per shown element,
#   depth|role|name|description|x,y,w,h|states|value|actions
# with the extents in screen pixels, the states that a test asks about
# (focused, checked, selected, disabled), the value a reader shows (the
# element's text, else its number) and the names of its actions. Elements
# that are not showing, and their children, are left out. Exits 3 when no
# app with the process id answers.
#   accessible-tree.py PID
# Runs an action of the first shown element with that role and name, as a
# screen reader does; exits 4 when there is no such element or action:
#   accessible-tree.py PID --do ROLE NAME ACTION
# Prints "role|name" of every notification that shows, as a screen reader
# hears them, until it is stopped:
#   accessible-tree.py --notifications
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# Some of the calls a reader makes are marked as old in this version.
warnings.filterwarnings("ignore", category=DeprecationWarning)

KEPT_STATES = {
    Atspi.StateType.FOCUSED: "focused",
    Atspi.StateType.CHECKED: "checked",
    Atspi.StateType.SELECTED: "selected",
}


def value_of(node, interfaces):
    if "Text" in interfaces:
        return clean(Atspi.Text.get_text(node, 0, -1))
    if "Value" in interfaces:
        return f"{Atspi.Value.get_current_value(node):g}"
    return ""


def actions_of(node, interfaces):
    if "Action" not in interfaces:
        return []
    return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]


def clean(text):
    return (text or "").replace("|", "/").replace("\n", " ")


def walk(node, depth, out, out_nodes=None):
    # A window can close while it is read: what is gone is simply not there.
    try:
        states = node.get_state_set()
        if depth > 0 and not states.contains(Atspi.StateType.SHOWING):
            return
        role = node.get_role_name()
        name = clean(node.get_name())
        description = clean(node.get_description())
        try:
            box = node.get_extents(Atspi.CoordType.SCREEN)
            extents = f"{box.x},{box.y},{box.width},{box.height}"
        except gi.repository.GLib.Error:
            extents = ""
        kept = [word for state, word in KEPT_STATES.items() if states.contains(state)]
        if depth > 0 and not states.contains(Atspi.StateType.ENABLED):
            kept.append("disabled")
        interfaces = node.get_interfaces()
        value = value_of(node, interfaces)
        actions = ",".join(actions_of(node, interfaces))
        out.append(f"{depth}|{role}|{name}|{description}|{extents}|{','.join(kept)}|{value}|{actions}")
        if out_nodes is not None:
            out_nodes.append(node)
        for i in range(min(node.get_child_count(), 500)):
            child = node.get_child_at_index(i)
            if child is not None:
                walk(child, depth + 1, out, out_nodes)
    except gi.repository.GLib.Error:
        return


def app_of(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except gi.repository.GLib.Error:
            continue
    return None


def do_action(app, role, name, action):
    out, nodes = [], []
    walk(app, 0, out, nodes)
    for line, node in zip(out, nodes):
        fields = line.split("|")
        if fields[1] != role or fields[2] != name:
            continue
        names = actions_of(node, node.get_interfaces())
        if action not in names:
            print(f"{role} \"{name}\" has no action {action}: {names}")
            return 4
        Atspi.Action.do_action(node, names.index(action))
        return 0
    print(f"no {role} \"{name}\" on show")
    return 4


def notifications():
    def heard(event):
        try:
            if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
                print(f"{event.source.get_role_name()}|{clean(event.source.get_name())}", flush=True)
        except gi.repository.GLib.Error:
            pass

    listener = Atspi.EventListener.new(heard)
    listener.register("object:state-changed:showing")
    print("listening", flush=True)
    Atspi.event_main()
    return 0


def main():
    if sys.argv[1] == "--notifications":
        return notifications()
    app = app_of(int(sys.argv[1]))
    if app is None:
        return 3
    if len(sys.argv) == 6 and sys.argv[2] == "--do":
        return do_action(app, *sys.argv[3:6])
    out = []
    walk(app, 0, out)
    print("\n".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
