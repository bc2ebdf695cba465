# Shell helpers for tests that run Tilmora on a private X server. Source it; needs $work, a
# scratch folder the caller removes. Everything started here is ended by end_session.

session_pids=()

# An X server on a free display, and a window manager so that new windows get the focus.
start_session() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    session_pids+=($!)
    local tries=0
    until [[ -s "$work/display" ]]; do
        ((++tries < 100)) || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; return 1; }
        sleep 0.1
    done
    export DISPLAY=":$(cat "$work/display")"
    # With the machine's own folders: its configuration lies there.
    env -u XDG_CONFIG_DIRS -u XDG_DATA_DIRS openbox --sm-disable >"$work/openbox.log" 2>&1 &
    session_pids+=($!)
    # A window mapped while the window manager is still starting may never be shown.
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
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

# Makes the recording stub browser (tests/support/recording-browser.cpp) the only web browser
# of the scratch home; its launches go to $work/launches, which recorded_launches prints.
register_recording_browser() {
    export TILMORA_BROWSER_RECORD="$work/launches"
    # Empty system folders, so that no browser of this machine answers instead.
    export XDG_CONFIG_DIRS="$work/system-config" XDG_DATA_DIRS="$work/system-data"
    mkdir -p "$XDG_CONFIG_DIRS" "$XDG_DATA_DIRS" "$XDG_DATA_HOME/applications"
    printf '[Desktop Entry]\nType=Application\nName=Recording Browser\nExec=%s %%u\nMimeType=x-scheme-handler/http;\n' \
        "$1" >"$XDG_DATA_HOME/applications/tilmora-test-browser.desktop"
    printf '[Default Applications]\nx-scheme-handler/http=tilmora-test-browser.desktop\n' >"$XDG_CONFIG_HOME/mimeapps.list"
}

# The stub's records, one launch a line: its argument count, then each argument in brackets.
recorded_launches() {
    [[ -f "$TILMORA_BROWSER_RECORD" ]] || return 0
    local field count
    while IFS= read -r -d '' count; do
        local line="$count"
        for ((i = 0; i < count; ++i)); do
            IFS= read -r -d '' field || return 0
            line+=" [$field]"
        done
        echo "$line"
    done <"$TILMORA_BROWSER_RECORD"
}
