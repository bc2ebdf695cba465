#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program with its popup program on a private X server with a window manager,
# the popup's web engine sent through a local web server standing in for the quick-search
# site. Checks that a search with only the popup box (and "minimise while searching") ticked
# minimises the main window and shows the popup on the query's page, centred by its outer size
# with the window manager's frame; that the program's own
# process never maps Qt WebEngine or an OpenGL driver; that closing the main window, or
# killing the program, ends the popup program and its web engine; and that without its popup
# program the program says so and goes on working.
# Usage: program-popup-test.sh TILMORA QUICK_SEARCH_SERVER
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$1
server=$2
source "$here/../support/desktop-session.sh"
source "$here/../support/window-frame.sh"

# Qt WebEngine itself, and an OpenGL driver behind the dispatch libraries that Qt's GUI links.
check_maps() {
    local found
    found=$(grep -E 'WebEngine|_dri\.so|libGLX_|libEGL_|libglapi|libgallium|xcbglintegrations' \
        "/proc/$1/maps" | awk '{ print $NF }' | sort -u || true)
    [[ -z "$found" ]] || fail "the program maps $2: $found"
}

settings() {
    mkdir -p "$XDG_CONFIG_HOME/Tilmora"
    printf '[Tilmora]\nLugnet Popup=True\nMinimize While Searching=%s\n' "$1" \
        >"$XDG_CONFIG_HOME/Tilmora/Settings.ini"
}

# Starts the program ($1) and types a search ($2); sets $pid and $window. Each run logs to a
# file of its own, counted here: a count taken in the started job's redirection stays there.
runs=0
search() {
    runs=$((runs + 1))
    "$1" >"$work/tilmora-$runs.log" 2>&1 &
    pid=$!
    session_pids+=("$pid")
    window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window"
    check_maps "$pid" "before the popup opens"
    activate_window "$window"
    xdotool type --delay 20 "$2"
    xdotool key Return
}

# Waits up to 30 seconds for the popup program, a child of $1; prints its pid.
popup_program() {
    wait_until 30 pgrep -P "$1" -x tilmora-popup
}

# True when the process has ended (a zombie counts as ended).
ended() {
    [[ ! -e /proc/$1 ]] || grep -q '^State:.Z' "/proc/$1/status" 2>/dev/null
}

# Waits up to 30 seconds for each of these processes to end.
wait_ended() {
    local pid
    for pid in "$@"; do
        wait_until 30 ended "$pid" || return 1
    done
}

# True while no visible window has exactly this title.
no_window() {
    ! visible_window "$1" >/dev/null
}

use_scratch_home
export LSAN_OPTIONS=suppressions=$here/../support/lsan-suppressions.txt
start_session
"$server" "$work/requests" >"$work/port" 2>"$work/server.log" &
session_pids+=($!)
wait_for_line "$work/port" || fail "the web server did not start"
# Every address of the web engine goes to the local server; no other network.
use_web_engine_flags "http://127.0.0.1:$(cat "$work/port")"

# A minimising search: the popup opens on the query's page and stays in view.
settings True
search "$program" "6399"
popup=$(wait_for_window "Tilmora - Lugnet Set Popup") || fail "no popup window"
check_centred_with_frame "the popup" "$popup"
helper=$(popup_program "$pid") || fail "no popup program"
wait_until 30 grep -sqx "http://www.lugnet.com/quickset/search.cgi?q=6399" "$work/requests" ||
    fail "the quick-search page was not asked for: $(cat "$work/requests")"
xprop -id "$window" WM_STATE | grep -q "Iconic" || fail "the main window is not minimised"
xprop -id "$popup" WM_STATE | grep -q "Normal" || fail "the popup is not in view"
check_maps "$pid" "after the popup opened"

# Closing the main window ends the popup program and its web engine.
engine=$(pgrep -P "$helper" | tr '\n' ' ')
activate_window "$window"
xdotool key --clearmodifiers alt+F4
wait_ended "$pid" || fail "the program did not end"
# shellcheck disable=SC2086
wait_ended "$helper" $engine || fail "the popup program outlived the program"

# Killing the program ends the popup program too.
settings False
search "$program" "10179"
helper=$(popup_program "$pid") || fail "no popup program"
wait_for_window "Tilmora - Lugnet Set Popup" >/dev/null || fail "no popup window"
kill -KILL "$pid"
wait_ended "$helper" || fail "the popup program outlived the killed program"

# Without its popup program, a copy of the program says so on each search and goes on working.
mkdir "$work/bin"
cp "$program" "$work/bin/tilmora"
search "$work/bin/tilmora" "6399"
for attempt in first second; do
    box=$(wait_for_window "Tilmora") || fail "no message on the $attempt search"
    activate_window "$box"
    xdotool key Return
    wait_until 30 no_window "Tilmora" || fail "the message stayed"
    # The main window goes on working: Enter searches again.
    if [[ $attempt == first ]]; then
        activate_window "$window"
        xdotool key Return
    fi
done
activate_window "$window"
xdotool key --clearmodifiers alt+F4
wait_ended "$pid" || fail "the program without its popup did not end"
echo "popup opened in view, program clean of the web engine, popup ended with the program"
