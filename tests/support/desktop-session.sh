# Shell helpers for tests that run Tilmora on a private X server. Source it; needs $work, a
# scratch folder the caller removes. Everything started here is ended by end_session.

session_pids=()

# An X server on a free display, without a window manager.
start_x_server() {
    # No reset when the last client leaves: a client connecting during a reset is refused.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    session_pids+=($!)
    local tries=0
    until [[ -s "$work/display" ]]; do
        ((++tries < 100)) || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; return 1; }
        sleep 0.1
    done
    export DISPLAY=":$(cat "$work/display")"
    # This X server, whatever platform the calling shell asks Qt for (a Wayland user's
    # QT_QPA_PLATFORM=wayland would send the program to a compositor that is not there).
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

# An X server and a window manager, so that new windows get the focus.
start_session() {
    start_x_server || return 1
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    session_pids+=($!)
    # A window mapped while the manager is still taking over the screen may never be shown.
    local tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        ((++tries < 100)) || { echo "openbox did not start:"; cat "$work/openbox.log"; return 1; }
        sleep 0.1
    done
}

# A home of its own, so the program neither reads nor writes the tester's settings.
use_scratch_home() {
    export HOME="$work/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
    mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
}

# Prints the id of the visible window with exactly this title, waiting up to 30 seconds.
# It asks again and again: a search fails outright when some other window goes meanwhile.
wait_for_window() {
    local tries=0 found
    until found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [[ -n "$found" ]]; do
        ((++tries < 300)) || return 1
        sleep 0.1
    done
    echo "$found"
}

# Waits up to 30 seconds for a file to hold at least one line.
wait_for_line() {
    local tries=0
    until [[ -s "$1" ]]; do
        ((++tries < 300)) || return 1
        sleep 0.1
    done
}

end_session() {
    local pid
    for pid in "${session_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${session_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    session_pids=()
}

# Makes the desktop entry with this Exec line the default web browser of the scratch home.
register_browser() {
    mkdir -p "$XDG_DATA_HOME/applications"
    printf '[Desktop Entry]\nType=Application\nName=Stub\nExec=%s\nMimeType=x-scheme-handler/http;\n' \
        "$1" >"$XDG_DATA_HOME/applications/tilmora-stub.desktop"
    printf '[Default Applications]\nx-scheme-handler/http=tilmora-stub.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"
}
