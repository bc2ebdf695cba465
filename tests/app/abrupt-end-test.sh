#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ends the program the hard ways a user's machine can, under the sanitizers with the test kit's
# leak suppressions: the X server killed under the window, and a settings folder whose name is
# longer than PATH_MAX, closed by File > Exit. Each must end with its own status and without a
# LeakSanitizer report.
# Usage: abrupt-end-test.sh TILMORA
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$1
source "$here/../support/desktop-session.sh"

failed=0
# case NAME STATUS HOW [VARIABLE=VALUE...]: HOW ends the started program (x_server_killed or exit_by_key).
case_of() {
    local name=$1 want=$2 how=$3 status=0
    shift 3
    use_scratch_home "$name"
    rm -f "$work/display"
    start_session || fail "no X session"
    env "$@" "$program" >"$work/$name.out" 2>&1 &
    local pid=$!
    local window
    window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "$name: no main window"
    "$how" "$window"
    wait "$pid" || status=$?
    end_session
    if [[ $status -ne $want ]] || grep -q LeakSanitizer "$work/$name.out"; then
        echo "FAIL $name: status $status (expected $want)"
        cat "$work/$name.out"
        failed=1
    else
        echo "ok $name"
    fi
}
x_server_killed() { kill "${session_pids[0]}"; }
exit_by_key() { activate_window "$1" && xdotool key ctrl+x; }

long=$work/$(printf 'c%.0s' {1..4200})
# Qt ends a program whose X connection broke with status 1.
case_of x-server-killed 1 x_server_killed
case_of long-config-home 0 exit_by_key XDG_CONFIG_HOME="$long"
exit $failed
