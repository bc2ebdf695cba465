#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Takes a name on the session bus and waits; the test then stops it, so that the name's
owner answers nothing, as a hung program does. Usage: bus-name-squatter.py NAME"""
import sys
import time

from gi.repository import Gio, GLib

bus = Gio.bus_get_sync(Gio.BusType.SESSION)
# 4: DBUS_NAME_FLAG_DO_NOT_QUEUE; the answer 1 is "primary owner".
(answer,) = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "RequestName", GLib.Variant("(su)", (sys.argv[1], 4)), GLib.VariantType("(u)"),
                          Gio.DBusCallFlags.NONE, -1).unpack()
if answer != 1:
    sys.exit(f"{sys.argv[1]} not taken: {answer}")
while True:
    time.sleep(3600)
