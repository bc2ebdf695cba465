# SPDX-License-Identifier: GPL-3.0-or-later
"""The walk through the accessibility tree (AT-SPI) that the tests' readers share: the programs
on the desktop, the first nodes of a kind below a node, and the wait for what they look for."""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401  (the readers take Atspi from here)


def children(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield child


def programs():
    """The programs on the accessibility bus, read anew each time."""
    return children(Atspi.get_desktop(0))


def highest(node, matches):
    """The nodes below node (node itself too) that match, without those below a match."""
    if matches(node):
        yield node
        return
    for child in children(node):
        yield from highest(child, matches)


def wait_for(look, what):
    """look()'s first answer that is not None, asked again for up to 30 seconds: a program
    shows its windows to the bus a while after it starts. None, said on stderr, when it
    never came."""
    for _ in range(100):
        found = look()
        if found is not None:
            return found
        time.sleep(0.3)
    print(f"no {what}", file=sys.stderr)
    return None
