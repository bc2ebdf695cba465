#!/usr/bin/env bash
# How long the program's process stays after its main window has gone, from File > Exit by its
# shortcut: the time from the window's unmapping, as the X server reports it, to the process's
# end, in milliseconds; the median of the runs.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
runs=9
source "$here/../../tests/support/desktop-session.sh"
source "$TILMORA_BUILD/window-titles.sh"
use_scratch_home
start_session
[[ -z "${EXIT_BENCH_BUS:-}" ]] || start_buses_for_accessibility

now_ms() { date +%s%3N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

for ((i = 0; i < runs; ++i)); do
    "$TILMORA_BUILD/bin/tilmora" >"$work/tilmora.log" 2>&1 &
    pid=$!
    window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window"
    activate_window "$window"
    xdotool key ${EXIT_KEYS:-ctrl+x}
    until gone "$window"; do :; done
    closed=$(now_ms)
    wait "$pid" || fail "the program failed"
    echo $(($(now_ms) - closed)) >>"$work/after"
done
echo "app.exit_after_window $(median <"$work/after") (goal <= 200)"
