#!/usr/bin/python3
"""Toggles the check boxes with these names in the program PROGRAM through their accessible
action, as a screen reader or switch access does, over the accessibility bus (AT-SPI): no click
reaches the program. Waits up to 30 seconds for the boxes. The program must run with its
accessibility bridge on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) on the session bus of this script.
Usage: toggle-boxes.py PROGRAM NAME..."""
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def check_boxes(node):
    if node.get_role() == Atspi.Role.CHECK_BOX:
        yield node
        return
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from check_boxes(child)


def find_boxes(program_name, names):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        program = desktop.get_child_at_index(index)
        if program is None or program.get_name() != program_name:
            continue
        found = {box.get_name(): box for box in check_boxes(program) if box.get_name() in names}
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
    for _ in range(100):
        boxes = find_boxes(program_name, names)
        if boxes is not None:
            for name in names:
                if not toggle(boxes[name]):
                    print(f"the toggle action of {name!r} failed", file=sys.stderr)
                    return 1
            return 0
        time.sleep(0.3)
    print(f"no check boxes {names!r} in {program_name!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
