#!/usr/bin/python3
"""Prints the names of the controls of the window titled TITLE, one a line, read over the
accessibility bus (AT-SPI), waiting up to 30 seconds for it: the texts the user reads on its
labels, boxes, buttons and menus. The program must run with its accessibility bridge on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) on the session bus of this script.
Usage: window-captions.py TITLE"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

WINDOW_ROLES = (Atspi.Role.FRAME, Atspi.Role.DIALOG, Atspi.Role.ALERT, Atspi.Role.WINDOW)


def children(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child


def windows(node, title):
    if node.get_role() in WINDOW_ROLES and node.get_name() == title:
        yield node
        return
    for child in children(node):
        yield from windows(child, title)


def names(node):
    for child in children(node):
        if child.get_name():
            yield child.get_name()
        yield from names(child)


def main():
    title = sys.argv[1]
    for _ in range(100):
        for program in children(Atspi.get_desktop(0)):
            for window in windows(program, title):
                found = list(names(window))
                if found:
                    print("\n".join(found))
                    return 0
        time.sleep(0.3)
    print(f"no window titled {title!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
