#!/usr/bin/python3
# Keys and pointer on a GNOME Shell session, sent as a user's input arrives:
# through mutter's RemoteDesktop D-Bus API (a virtual keyboard and pointer).
#   gnome-input.py STEP...          runs the steps in one session
#   gnome-input.py --serve FIFO     keeps one session (the Shell shows its
#                                   indicator while one lasts) and runs the
#                                   steps of each line written to FIFO, then
#                                   writes "done" to FIFO.answer
# Steps: "at X Y" (the pointer to a screen position: to the top-left corner,
# then moved by X, Y), "move DX DY" (by so much), "scroll N" (wheel clicks down), "click" / "right-click" (press and release at the
# pointer), "double" (two clicks at once), "key COMBO" ("Escape", "ctrl+alt+t", "Return", a letter or
# digit), "wait SECONDS".
import sys
import time

import dbus

KEYSYMS = {'escape': 0xff1b, 'ctrl': 0xffe3, 'alt': 0xffe9, 'shift': 0xffe1, 'super': 0xffeb,
           'return': 0xff0d, 'tab': 0xff09, 'space': 0x20, 'comma': 0x2c, 'period': 0x2e,
           'backspace': 0xff08, 'down': 0xff54, 'up': 0xff52, 'left': 0xff51, 'right': 0xff53}
BUTTONS = {'click': 0x110, 'right-click': 0x111}


def keysym(name):
    low = name.lower()
    if low in KEYSYMS:
        return KEYSYMS[low]
    if len(name) == 1:
        return ord(name)
    sys.exit(f'gnome-input: unknown key {name}')


def open_session():
    bus = dbus.SessionBus()
    desk = dbus.Interface(bus.get_object('org.gnome.Mutter.RemoteDesktop', '/org/gnome/Mutter/RemoteDesktop'),
                          'org.gnome.Mutter.RemoteDesktop')
    session = dbus.Interface(bus.get_object('org.gnome.Mutter.RemoteDesktop', desk.CreateSession()),
                             'org.gnome.Mutter.RemoteDesktop.Session')
    session.Start()
    return session


def run(session, steps):
    i = 0
    while i < len(steps):
        step = steps[i]
        if step == 'at':
            # Relative motion needs no screen-cast stream: the top-left
            # corner first (hot corners off), then the position.
            session.NotifyPointerMotionRelative(-20000.0, -20000.0)
            session.NotifyPointerMotionRelative(float(steps[i + 1]), float(steps[i + 2]))
            i += 3
        elif step == 'move':
            session.NotifyPointerMotionRelative(float(steps[i + 1]), float(steps[i + 2]))
            i += 3
        elif step == 'scroll':
            # Wheel clicks down (negative: up) at the pointer.
            session.NotifyPointerAxisDiscrete(dbus.UInt32(0), dbus.Int32(int(steps[i + 1])))
            i += 2
        elif step == 'double':
            # Both clicks well inside the double-click time, even on a
            # loaded machine: none of the pauses the single steps take.
            for _ in range(2):
                session.NotifyPointerButton(BUTTONS['click'], True)
                time.sleep(0.02)
                session.NotifyPointerButton(BUTTONS['click'], False)
            i += 1
        elif step in BUTTONS:
            session.NotifyPointerButton(BUTTONS[step], True)
            time.sleep(0.05)
            session.NotifyPointerButton(BUTTONS[step], False)
            i += 1
        elif step == 'key':
            keys = [keysym(k) for k in steps[i + 1].split('+')]
            for k in keys:
                session.NotifyKeyboardKeysym(dbus.UInt32(k), True)
            for k in reversed(keys):
                session.NotifyKeyboardKeysym(dbus.UInt32(k), False)
            i += 2
        elif step == 'wait':
            time.sleep(float(steps[i + 1]))
            i += 2
        else:
            sys.exit(f'gnome-input: unknown step {step}')
        time.sleep(0.1)


def serve(fifo):
    session = open_session()
    with open(fifo + '.answer', 'w') as answer:
        answer.write('ready\n')
    while True:
        with open(fifo) as lines:
            for line in lines:
                if line.strip() == 'quit':
                    session.Stop()
                    return
                run(session, line.split())
                with open(fifo + '.answer', 'a') as answer:
                    answer.write('done\n')


if __name__ == '__main__':
    if sys.argv[1:2] == ['--serve']:
        serve(sys.argv[2])
    else:
        s = open_session()
        run(s, sys.argv[1:])
        s.Stop()
