#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Toggles the check boxes with these names in the program PROGRAM through their accessible
action, as a screen reader or switch access does, over the accessibility bus (AT-SPI): no click
reaches the program. Waits up to 30 seconds for the boxes. The program must run with its
accessibility bridge on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) on the session bus of this script.
Usage: toggle-boxes.py PROGRAM NAME..."""
import os
import sys
import warnings

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_tree import Atspi, highest, programs, wait_for  # noqa: E402


def find_boxes(program_name, names):
    for program in programs():
        if program.get_name() != program_name:
            continue
        boxes = highest(program, lambda node: node.get_role() == Atspi.Role.CHECK_BOX)
        found = {box.get_name(): box for box in boxes if box.get_name() in names}
        if len(found) == len(names):
            return found
    return None


def toggle(box):
    # Deprecated for a form that Debian 12's bindings lack; the locale-free name is the one to match.
    warnings.filterwarnings("ignore", "Atspi.Action.get_action_name is deprecated", DeprecationWarning)
    for index in range(Atspi.Action.get_n_actions(box)):
        if Atspi.Action.get_action_name(box, index).lower() == "toggle":
            return Atspi.Action.do_action(box, index)
    raise SystemExit(f"the box {box.get_name()!r} has no toggle action")


def main():
    program_name, names = sys.argv[1], sys.argv[2:]
    boxes = wait_for(lambda: find_boxes(program_name, names), f"check boxes {names!r} in {program_name!r}")
    if boxes is None:
        return 1
    for name in names:
        if not toggle(boxes[name]):
            print(f"the toggle action of {name!r} failed", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
