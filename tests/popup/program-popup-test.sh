#!/usr/bin/env bash
# Runs the built program with its popup program on a private X server with a window manager,
# the popup's web engine sent through a local web server standing in for the quick-search
# site. Checks that a search with only the popup box (and "minimise while searching") ticked
# minimises the main window and shows the popup on the query's page; that the program's own
# process never maps Qt WebEngine or an OpenGL driver; that closing the main window, or
# killing the program, ends the popup program and its web engine; and that without its popup
# program the program says so and goes on working.
# Usage: program-popup-test.sh TILMORA QUICK_SEARCH_SERVER
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$1
server=$2
work=$(mktemp -d)
source "$here/../support/desktop-session.sh"
trap 'end_session; rm -rf "$work"' EXIT

fail() {
    echo "$1"
    cat "$work"/tilmora*.log
    exit 1
}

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

# Starts the program ($1) and types a search ($2); sets $pid and $window.
runs=0
search() {
    "$1" >"$work/tilmora-$((++runs)).log" 2>&1 &
    pid=$!
    session_pids+=("$pid")
    window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window"
    check_maps "$pid" "before the popup opens"
    xdotool windowactivate --sync "$window"
    xdotool type --delay 20 "$2"
    xdotool key Return
}

# Waits up to 30 seconds for the popup program, a child of $pid; prints its pid.
popup_program() {
    local tries=0 helper
    until helper=$(pgrep -P "$1" -x tilmora-popup); do
        ((++tries < 300)) || return 1
        sleep 0.1
    done
    echo "$helper"
}

# Waits up to 30 seconds for these processes to end (zombies count as ended).
wait_ended() {
    local tries=0 pid
    for pid in "$@"; do
        until [[ ! -e /proc/$pid ]] || grep -q '^State:.Z' "/proc/$pid/status" 2>/dev/null; do
            ((++tries < 300)) || return 1
            sleep 0.1
        done
    done
}

use_scratch_home
export LSAN_OPTIONS=suppressions=$here/../support/lsan-suppressions.txt
start_session
"$server" "$work/requests" >"$work/port" 2>"$work/server.log" &
session_pids+=($!)
wait_for_line "$work/port" || fail "the web server did not start"
# Every address of the web engine goes to the local server; no other network.
flags=(--proxy-server="http://127.0.0.1:$(cat "$work/port")" --disable-gpu --disable-background-networking
    --disable-component-update --disable-domain-reliability)
export QTWEBENGINE_CHROMIUM_FLAGS="${flags[*]}"

# A minimising search: the popup opens on the query's page and stays in view.
settings True
search "$program" "6399"
popup=$(wait_for_window "Tilmora - Lugnet Set Popup") || fail "no popup window"
helper=$(popup_program "$pid") || fail "no popup program"
tries=0
until grep -qx "http://www.lugnet.com/quickset/search.cgi?q=6399" "$work/requests" 2>/dev/null; do
    ((++tries < 300)) || fail "the quick-search page was not asked for: $(cat "$work/requests")"
    sleep 0.1
done
xprop -id "$window" WM_STATE | grep -q "Iconic" || fail "the main window is not minimised"
xprop -id "$popup" WM_STATE | grep -q "Normal" || fail "the popup is not in view"
check_maps "$pid" "after the popup opened"

# Closing the main window ends the popup program and its web engine.
engine=$(pgrep -P "$helper" | tr '\n' ' ')
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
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
    xdotool windowactivate --sync "$box" key Return
    tries=0
    while xdotool search --onlyvisible --name "^Tilmora\$" >/dev/null; do
        ((++tries < 300)) || fail "the message stayed"
        sleep 0.1
    done
    # The main window goes on working: Enter searches again.
    [[ $attempt == second ]] || xdotool windowactivate --sync "$window" key Return
done
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
wait_ended "$pid" || fail "the program without its popup did not end"
echo "popup opened in view, program clean of the web engine, popup ended with the program"
