#!/usr/bin/python3
"""Waits until a browser's tab strip holds the expected addresses, ROUNDS times over, in their
order, and checks it then. Tabs at other addresses (a first-run page) may stand between them;
an expected address that is missing, comes twice too often or out of place fails, and so does
a second window, and so does a wait of SECONDS without one more expected tab. Firefox's
strip is read from its session file, Chromium's from its DevTools list. Prints how far it is
every ten seconds, and the strip when it fails.
Usage: tab-strip.py firefox HOME EXPECTED ROUNDS SECONDS SINCE
       tab-strip.py chromium DEVTOOLS_PORT_FILE EXPECTED ROUNDS SECONDS SINCE
  EXPECTED: a file of the addresses, one a line, in the order the tabs must stand.
  SINCE: a file made before the browser's start; a session or port file older than it is
  the last run's, which a used profile keeps."""
import os
import glob
import json
import sys
import time
import urllib.request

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
    """The pages of the DevTools list, which names the newest first; addresses opened from
    outside each go to the end of the strip, so oldest first is the strip's order. The list
    does not tell windows apart: the window count is checked on the display."""
    try:
        if os.stat(port_file).st_mtime_ns <= since:
            return []
        with open(port_file) as stream:
            port = int(stream.readline())
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list", timeout=5) as answer:
            targets = json.load(answer)
    except (OSError, ValueError):
        return []  # not yet started, or between two of its listeners
    return [[target["url"] for target in reversed(targets) if target.get("type") == "page"]]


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
