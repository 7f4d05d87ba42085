#!/usr/bin/python3
# Prints what assistive technology hears of one running app, read over the
# session's accessibility bus (AT-SPI): one line per shown element,
#   depth|role|name|description|x,y,w,h|states
# with the extents in screen pixels and the states that a test asks about
# (focused, checked, selected). Elements that are not showing, and their
# children, are left out. Exits 3 when no app with the process id answers.
#   accessible-tree.py PID
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

KEPT_STATES = {
    Atspi.StateType.FOCUSED: "focused",
    Atspi.StateType.CHECKED: "checked",
    Atspi.StateType.SELECTED: "selected",
}


def clean(text):
    return (text or "").replace("|", "/").replace("\n", " ")


def walk(node, depth, out):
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
        kept = ",".join(word for state, word in KEPT_STATES.items() if states.contains(state))
        out.append(f"{depth}|{role}|{name}|{description}|{extents}|{kept}")
        for i in range(min(node.get_child_count(), 500)):
            child = node.get_child_at_index(i)
            if child is not None:
                walk(child, depth + 1, out)
    except gi.repository.GLib.Error:
        return


def main():
    pid = int(sys.argv[1])
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except gi.repository.GLib.Error:
            continue
        out = []
        walk(app, 0, out)
        print("\n".join(out))
        return 0
    return 3


if __name__ == "__main__":
    sys.exit(main())
