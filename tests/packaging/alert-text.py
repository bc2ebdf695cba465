#!/usr/bin/python3
"""Prints the text of the message box titled TITLE, read over the accessibility bus (AT-SPI),
waiting up to 30 seconds for it. The program must run with its accessibility bridge on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) on the session bus of this script.
Usage: alert-text.py TITLE"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def alerts(node):
    """The alerts under node: message boxes have that role."""
    if node.get_role() == Atspi.Role.ALERT:
        yield node
        return
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from alerts(child)


def labels(alert):
    return [child.get_name() for child in (alert.get_child_at_index(i) for i in range(alert.get_child_count()))
            if child is not None and child.get_role() == Atspi.Role.LABEL and child.get_name()]


def main():
    title = sys.argv[1]
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            program = desktop.get_child_at_index(index)
            for alert in alerts(program) if program is not None else []:
                if alert.get_name() == title:
                    print("\n".join(labels(alert)))
                    return 0
        time.sleep(0.3)
    print(f"no message box titled {title!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
