#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the text of the message box titled TITLE, read over the accessibility bus (AT-SPI),
waiting up to 30 seconds for it. The program must run with its accessibility bridge on
(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) on the session bus of this script.
Usage: alert-text.py TITLE"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from atspi_tree import Atspi, children, highest, programs, wait_for  # noqa: E402


def text_of(title):
    """The labels of the message box titled title: message boxes have the alert role."""
    for program in programs():
        for alert in highest(program, lambda node: node.get_role() == Atspi.Role.ALERT):
            if alert.get_name() == title:
                return [child.get_name() for child in children(alert)
                        if child.get_role() == Atspi.Role.LABEL and child.get_name()]
    return None


def main():
    title = sys.argv[1]
    labels = wait_for(lambda: text_of(title), f"message box titled {title!r}")
    if labels is None:
        return 1
    print("\n".join(labels))
    return 0


if __name__ == "__main__":
    sys.exit(main())
