#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Waits until a browser's tab strip holds the expected addresses, ROUNDS times over, in their
order, and checks it then. Tabs at other addresses (a first-run page) may stand between them;
an expected address that is missing, comes twice too often or out of place fails, and so does
a second window, and so does a wait of SECONDS without one more expected tab. Firefox's
strip is read from its session file, and so is Chromium's. Prints how far it is
every ten seconds, and the strip when it fails.
Usage: tab-strip.py firefox HOME EXPECTED ROUNDS SECONDS SINCE
       tab-strip.py chromium DEVTOOLS_PORT_FILE EXPECTED ROUNDS SECONDS SINCE
  EXPECTED: a file of the addresses, one a line, in the order the tabs must stand.
  SINCE: a file made before the browser's start; a session or port file older than it is
  the last run's, which a used profile keeps."""
import os
import glob
import json
import struct
import sys
import time

import lz4.block


def firefox_windows(home, since):
    """The open windows' tabs, each tab's current address, from the session file Firefox
    rewrites while it runs (mozLz4: a magic, the size, one LZ4 block). The profiles lie in
    ~/.mozilla/firefox or, since Firefox follows the XDG folders, ~/.config/mozilla/firefox."""
    files = glob.glob(f"{home}/.mozilla/firefox/*/sessionstore-backups/recovery.jsonlz4")
    files += glob.glob(f"{home}/.config/mozilla/firefox/*/sessionstore-backups/recovery.jsonlz4")
    try:
        files = [file for file in files if os.stat(file).st_mtime_ns > since]
        if len(files) != 1:
            return [] if not files else [[f"several profiles: {files}"]]
        with open(files[0], "rb") as stream:
            data = stream.read()
    except OSError:
        return []  # Firefox moved the file aside to write the next
    if data[:8] != b"mozLz40\0":
        raise ValueError(f"{files[0]} is not a mozLz4 file")
    session = json.loads(lz4.block.decompress(data[8:]))
    windows = []
    for window in session.get("windows", []):
        tabs = []
        for tab in window.get("tabs", []):
            entries = tab.get("entries", [])
            # A tab still loading its first page has only the typed address.
            tabs.append(entries[tab.get("index", len(entries)) - 1]["url"] if entries else tab.get("userTypedValue", ""))
        windows.append(tabs)
    return windows


def chromium_windows(port_file, since):
    """The windows' tabs in their strip's order, each tab's current address, from the session
    file Chromium keeps beside its DevTools port file's profile (Default/Sessions/Session_*,
    rewritten a few seconds after each change). The DevTools list names pages by their last
    activity, which puts the selected tab of a start with several addresses out of its place.
    The file is a run of commands: "SNSS", a version, then for each a 16-bit size, an 8-bit
    kind and its data: 0 puts a tab in a window, 2 gives its index in the strip, 6 one of its
    pages (a pickle: its size, the tab, the page's index, the address), 7 the page it shows,
    16 closes it."""
    folder = os.path.join(os.path.dirname(port_file), "Default", "Sessions")
    try:
        files = [file for file in glob.glob(f"{folder}/Session_*") if os.stat(file).st_mtime_ns > since]
        if not files:
            return []
        with open(max(files, key=os.path.getmtime), "rb") as stream:
            data = stream.read()
    except OSError:
        return []  # Chromium moved the file aside to write the next
    if data[:4] != b"SNSS":
        raise ValueError(f"{folder} holds a session file that is not one")
    window_of, index_of, pages, shown, closed = {}, {}, {}, {}, set()
    at = 8
    while at + 3 <= len(data):
        (size,) = struct.unpack_from("<H", data, at)
        if size == 0 or at + 2 + size > len(data):
            break  # the last command is still being written
        kind, body = data[at + 2], data[at + 3 : at + 2 + size]
        at += 2 + size
        if kind == 0 and len(body) >= 8:
            window, tab = struct.unpack_from("<ii", body)
            window_of[tab] = window
        elif kind == 2 and len(body) >= 8:
            tab, index = struct.unpack_from("<ii", body)
            index_of[tab] = index
        elif kind == 6 and len(body) >= 16:
            tab, page, length = struct.unpack_from("<iii", body, 4)
            pages.setdefault(tab, {})[page] = body[16 : 16 + length].decode("utf-8", "replace")
        elif kind == 7 and len(body) >= 8:
            tab, page = struct.unpack_from("<ii", body)
            shown[tab] = page
        elif kind == 16 and len(body) >= 4:
            closed.add(struct.unpack_from("<i", body)[0])
    windows = {}
    for tab, window in window_of.items():
        if tab in closed or tab not in pages:
            continue
        address = pages[tab].get(shown.get(tab), pages[tab][max(pages[tab])])
        windows.setdefault(window, []).append((index_of.get(tab, 0), address))
    return [[address for _, address in sorted(tabs)] for tabs in windows.values()]


def verdict(windows, expected, rounds):
    """None when the strip is as wanted; else why not, how many expected tabs it holds, and
    whether waiting can still help."""
    if len(windows) > 1:
        return f"{len(windows)} windows", 0, False
    sites = [url for url in (windows[0] if windows else []) if url in expected]
    wanted = expected * rounds
    if len(sites) < len(wanted):
        return f"{len(sites)} of {len(wanted)} site tabs", len(sites), True
    if sites != wanted:
        return "site tabs out of order or twice", len(sites), False
    return None


def main():
    kind, source, expected_file, rounds, seconds, since_file = sys.argv[1:]
    since = os.stat(since_file).st_mtime_ns
    with open(expected_file) as stream:
        expected = [line.rstrip("\n") for line in stream if line.strip()]
    read = firefox_windows if kind == "firefox" else chromium_windows
    start = time.monotonic()
    shown = start
    last_progress, most = start, 0
    while True:
        windows = read(source, since)
        found = verdict(windows, expected, int(rounds))
        if found is None:
            return 0
        why, count, may_come = found
        now = time.monotonic()
        if count > most:
            last_progress, most = now, count
        if not may_come or now - last_progress > float(seconds):
            print(f"tab strip: {why} after {now - start:.0f} s:")
            for index, tabs in enumerate(windows):
                print(f"  window {index + 1}:")
                print("".join(f"    {url}\n" for url in tabs), end="")
            return 1
        if now - shown >= 10:
            print(f"  tab strip: {why} after {now - start:.0f} s", flush=True)
            shown = now
        time.sleep(0.1)


if __name__ == "__main__":
    sys.exit(main())
