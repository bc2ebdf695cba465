#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the program's process stays after its main window has gone, from File > Exit by its
# shortcut with a query marked in the search box, beside a desktop's clipboard manager (GNOME
# and KDE run one on X11; this one never answers): the time from the window's unmapping, as the
# X server reports it, to the process's end, in milliseconds; the median of the runs.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
runs=9
source "$here/../../tests/support/desktop-session.sh"
source "$TILMORA_BUILD/window-titles.sh"
use_scratch_home
start_session
"$TILMORA_BUILD/bin/tilmora-clipboard-manager" >"$work/manager" 2>"$work/manager.log" &
session_pids+=($!)
wait_for_line "$work/manager" || fail "the clipboard manager did not start"

now_ms() { date +%s%3N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

for ((i = 0; i < runs; ++i)); do
    "$TILMORA_BUILD/bin/tilmora" >"$work/tilmora.log" 2>&1 &
    pid=$!
    window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window"
    activate_window "$window"
    xdotool type --delay 20 10179
    xdotool key --delay 50 shift+Home ctrl+x
    until gone "$window"; do :; done
    closed=$(now_ms)
    wait "$pid" || fail "the program failed"
    echo $(($(now_ms) - closed)) >>"$work/after"
done
echo "app.exit_after_window $(median <"$work/after") (goal <= 200)"
