#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Works one control of a running program over the accessibility bus (AT-SPI), the way a
screen reader does, where no key press can reach a window (a compositor without a seat).
Plain D-Bus calls, each with a timeout, and only into that program's own tree: walking
another program's tree, a browser's, can block for good. Waits up to a minute for the
control to appear. The program must run with its accessibility bridge on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) on the session bus of this script.
Usage: atspi-press.py PROGRAM ROLE NAME [TEXT]
       atspi-press.py PROGRAM ROLE NAME --until ROLE NAME
  Runs the control's first action (press, click, toggle), or with TEXT sets its text; with
  --until, presses again every two seconds until that other control shows (a program busy
  with the last press may ignore the next, as a user's second click would be).
  ROLE is AT-SPI's role name ("push button", "menu item", "text"), NAME the control's. Only
  windows on the screen count: a closed dialog stays in the tree."""
import sys
import time

from gi.repository import Gio, GLib

TIMEOUT_MS = 15000  # a loaded machine answers late, a hung program never
ACCESSIBLE = "org.a11y.atspi.Accessible"
STATE_SHOWING = 25


class Bus:
    def __init__(self):
        session = Gio.bus_get_sync(Gio.BusType.SESSION)
        address = self._call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, "(s)")[0]
        self.connection = Gio.DBusConnection.new_for_address_sync(
            address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None)

    @staticmethod
    def _call(connection, name, path, interface, method, args, reply):
        return connection.call_sync(name, path, interface, method, args,
                                    GLib.VariantType(reply) if reply else None,
                                    Gio.DBusCallFlags.NONE, TIMEOUT_MS).unpack()

    def call(self, node, interface, method, args=None, reply=None):
        return self._call(self.connection, node[0], node[1], interface, method, args, reply)

    def name(self, node):
        return self.call(node, "org.freedesktop.DBus.Properties", "Get",
                         GLib.Variant("(ss)", (ACCESSIBLE, "Name")), "(v)")[0]

    def role(self, node):
        return self.call(node, ACCESSIBLE, "GetRoleName", None, "(s)")[0]

    def showing(self, node):
        return bool(self.call(node, ACCESSIBLE, "GetState", None, "(au)")[0][0] & (1 << STATE_SHOWING))

    def children(self, node):
        return [tuple(child) for child in self.call(node, ACCESSIBLE, "GetChildren", None, "(a(so))")[0]]


def find(bus, node, role, name):
    if bus.role(node) == role and bus.name(node) == name:
        return node
    for child in bus.children(node):
        found = find(bus, child, role, name)
        if found:
            return found
    return None


def find_in_program(bus, program, role, name):
    for application in bus.children(("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")):
        try:
            if bus.name(application) != program:
                continue
            for window in bus.children(application):
                if bus.showing(window) and (found := find(bus, window, role, name)):
                    return found
        except GLib.Error:
            continue  # a program that has gone, or that does not answer in time
    return None


def wait_for(bus, program, role, name, seconds):
    deadline = time.monotonic() + seconds
    while (control := find_in_program(bus, program, role, name)) is None:
        if time.monotonic() > deadline:
            return None
        time.sleep(0.2)
    return control


def press(bus, control):
    """Runs the control's first action; true when the program took it."""
    return bus.call(control, "org.a11y.atspi.Action", "DoAction", GLib.Variant("(i)", (0,)), "(b)")[0]


def main():
    program, role, name = sys.argv[1:4]
    bus = Bus()
    control = wait_for(bus, program, role, name, 60)
    if control is None:
        print(f"{program} shows no {role} {name!r}", file=sys.stderr)
        return 1
    if sys.argv[4:5] == ["--until"]:
        deadline = time.monotonic() + 60
        while press(bus, control) and wait_for(bus, program, *sys.argv[5:7], 2) is None:
            if time.monotonic() > deadline:
                print(f"{program} shows no {sys.argv[5]} {sys.argv[6]!r} after pressing {name!r}", file=sys.stderr)
                return 1
    elif len(sys.argv) > 4:
        bus.call(control, "org.a11y.atspi.EditableText", "SetTextContents", GLib.Variant("(s)", (sys.argv[4],)), "(b)")
    else:
        press(bus, control)
    return 0


if __name__ == "__main__":
    sys.exit(main())
