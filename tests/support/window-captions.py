#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the names of the controls of the window titled TITLE, one a line, read over the
accessibility bus (AT-SPI), waiting up to 30 seconds for it: the texts the user reads on its
labels, boxes, buttons and menus. The program must run with its accessibility bridge on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) on the session bus of this script.
Usage: window-captions.py TITLE"""
import sys

from atspi_tree import Atspi, children, highest, programs, wait_for

WINDOW_ROLES = (Atspi.Role.FRAME, Atspi.Role.DIALOG, Atspi.Role.ALERT, Atspi.Role.WINDOW)


def names(node):
    for child in children(node):
        if child.get_name():
            yield child.get_name()
        yield from names(child)


def captions(title):
    for program in programs():
        for window in highest(program, lambda node: node.get_role() in WINDOW_ROLES and node.get_name() == title):
            found = list(names(window))
            if found:
                return found
    return None


def main():
    title = sys.argv[1]
    found = wait_for(lambda: captions(title), f"window titled {title!r}")
    if found is None:
        return 1
    print("\n".join(found))
    return 0


if __name__ == "__main__":
    sys.exit(main())
