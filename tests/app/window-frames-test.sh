#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program on a private X server, first without a window manager and then with
# openbox, and checks the windows as that manager frames them: the main window, the alert and
# the About box are centred by their outer size, frame included, when they first show; the
# alert and the exit question ask for a title bar with the caption alone, stay out of the task
# bar, are owned by the main window and cannot be maximised; and when the window manager
# minimises the alert anyway it comes back, so the keyboard still reaches it.
# Without a window manager there is no frame, and the main window is centred by its own size.
# Usage: window-frames-test.sh TILMORA RECORDING_BROWSER
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$1
recorder=$2
source "$here/../support/desktop-session.sh"
source "$here/../support/window-frame.sh"

# Motif hints: functions and decorations given; moving the only function; border and title.
caption_only="0x3, 0x4, 0xa, 0x0, 0x0"

settings() {
    mkdir -p "$XDG_CONFIG_HOME/Tilmora"
    printf '[Tilmora]\nAuctionBrick=True\nPeeron=True\nShow Save Confirm=%s\n' "$1" \
        >"$XDG_CONFIG_HOME/Tilmora/Settings.ini"
}

start_program() {
    "$program" >>"$work/tilmora.log" 2>&1 &
    pid=$!
    session_pids+=("$pid")
    main=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window"
}

end_program() {
    timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end"
    wait "$pid" || fail "the program failed"
}

hex_id() {
    printf '0x%x' "$1"
}

# The window's own hints, and what openbox allows for it. Openbox offers minimising and closing
# for every dialog, whatever its Motif hints say; maximising and resizing it leaves out.
check_question_window() {
    local name=$1 window=$2 hints actions
    hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
    [[ $hints == *"= $caption_only" ]] || fail "$name asks for another frame: $hints"
    xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
        fail "$name is in the task bar: $(xprop -id "$window" _NET_WM_STATE)"
    [[ $(xprop -id "$window" WM_TRANSIENT_FOR) == *"# $(hex_id "$main")" ]] ||
        fail "$name is not owned by the main window: $(xprop -id "$window" WM_TRANSIENT_FOR)"
    actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    if grep -qE "_NET_WM_ACTION_(MAXIMIZE|RESIZE)" <<<"$actions"; then
        fail "$name can be maximised or resized: $actions"
    fi
}

# In view, and the window that has the keyboard.
shown_and_active() {
    xprop -id "$1" WM_STATE | grep -q "window state: Normal" &&
        [[ $(xprop -root _NET_ACTIVE_WINDOW) == *"# $(hex_id "$1")" ]]
}

# True once the watch of the window's events ($2) has seen a property that this sets on it.
watching() {
    xprop -id "$1" -f _TILMORA_TEST_WATCH 8s -set _TILMORA_TEST_WATCH ready
    grep -qs "(_TILMORA_TEST_WATCH)" "$2"
}

holds_bytes() {
    [[ -f "$1" && $(stat -c %s "$1") -ge $2 ]]
}

use_scratch_home
register_browser "$recorder %u"
export TILMORA_BROWSER_RECORD="$work/launches"

# No window manager: no frame to learn, the window's own size centred.
start_x_server
settings False
start_program
check_centred "the main window without a window manager" "$(inner_geometry "$main")"
xdotool windowfocus --sync "$main" key ctrl+x
end_program

start_window_manager
settings True
start_program
check_centred_with_frame "the main window" "$main"

# A query over the two ticked sites: the alert asks first.
activate_window "$main"
xdotool type --delay 20 "10179"
xdotool key Return
alert=$(wait_for_window "Tilmora - Alert!") || fail "no alert"
check_centred_with_frame "the alert" "$alert"
check_question_window "the alert" "$alert"

# Openbox minimises the alert, and the main window with it; the alert comes back at once and
# has the keyboard: Tab goes from its check box to Yes, and Space presses it. The alert's
# unmapping shows the minimise, however soon the alert is back.
stdbuf -oL xev -id "$alert" -event structure -event property >"$work/alert-events" &
session_pids+=($!)
wait_until 10 watching "$alert" "$work/alert-events" || fail "cannot watch the alert"
xdotool windowminimize "$alert"
wait_until 30 grep -q "^UnmapNotify" "$work/alert-events" || fail "openbox did not minimise the alert"
wait_until 30 shown_and_active "$alert" || fail "the alert stayed minimised: $(xprop -id "$alert" WM_STATE)"
xdotool key Tab space
# Each record: the field count, the stub's own path, then the address, each ended by a NUL.
printf '2\0%s\0%s\0' \
    "$recorder" "http://www.auctionbrick.com/cgi-bin/auction/auction.pl?searchstring=10179&searchtype=keyword&action=search" \
    "$recorder" "http://www.peeron.com/cgi-bin/invcgis/psearch?query=10179" >"$work/expected"
wait_until 30 holds_bytes "$work/launches" "$(stat -c %s "$work/expected")" ||
    fail "the keyboard did not answer the alert"
cmp "$work/expected" "$work/launches" || fail "unexpected launches: $(tr '\0' ' ' <"$work/launches")"

activate_window "$main"
xdotool key ctrl+a
about=$(wait_for_window "About Tilmora") || fail "no About box"
check_centred_with_frame "the About box" "$about"

# Closing the main window asks whether to save; Yes ends the program.
activate_window "$main"
xdotool key --clearmodifiers alt+F4
question=$(wait_for_window "Tilmora") || fail "no exit question"
check_question_window "the exit question" "$question"
activate_window "$question"
xdotool key Return
end_program
echo "windows centred with their frames, question windows with the caption alone, the alert back after a minimise"
