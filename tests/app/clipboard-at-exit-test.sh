#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# File > Exit beside a desktop's clipboard manager (one that never answers): text marked in the
# search box is not handed to the manager, which would keep the ended program waiting for it,
# while text copied on purpose is, so that the copy outlives the program. Each case's program
# ends with status 0.
# Usage: clipboard-at-exit-test.sh TILMORA CLIPBOARD_MANAGER
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$1
manager=$2
source "$here/../support/desktop-session.sh"

failed=0
# case_of NAME HANDED KEYS...: HANDED is yes when the manager must be asked to save, KEYS go to
# the search box after the query.
case_of() {
    local name=$1 handed=$2 status=0
    shift 2
    rm -f "$work/display"
    use_scratch_home "$name"
    start_session || fail "no X session"
    "$manager" >"$work/$name.requests" 2>"$work/manager.log" &
    session_pids+=($!)
    wait_for_line "$work/$name.requests" || fail "$name: the clipboard manager did not start"
    "$program" >"$work/tilmora.log" 2>&1 &
    local pid=$!
    local window
    window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "$name: no main window"
    activate_window "$window"
    xdotool type --delay 20 "10179"
    xdotool key --delay 50 "$@" ctrl+x
    wait "$pid" || status=$?
    end_session
    local asked=no
    ! grep -q '^SAVE_TARGETS ' "$work/$name.requests" || asked=yes
    if [[ $status -ne 0 || $asked != "$handed" ]]; then
        echo "FAIL $name: status $status, handed to the manager: $asked (expected $handed)"
        cat "$work/$name.requests" "$work/tilmora.log"
        failed=1
    else
        echo "ok $name"
    fi
}

case_of nothing-marked no
case_of text-marked no shift+Home
case_of text-copied yes shift+Home ctrl+Insert
exit $failed
