# SPDX-License-Identifier: GPL-3.0-or-later
# Shell helpers for tests that run Tilmora on a private X server or Wayland compositor. Source
# it first: it makes the scratch folder $work and, when the script ends, ends everything
# started here (end_session), runs the caller's on_exit if it has one, and removes $work.

work=$(mktemp -d)
session_pids=()
trap 'end_session; if declare -F on_exit >/dev/null; then on_exit; fi; rm -rf "$work"' EXIT

# Ends the test as failed: says why, then shows the logs of what it started ($work/*.log).
fail() {
    local log
    echo "$1"
    for log in "$work"/*.log; do
        [[ -f $log ]] || continue
        echo "--- ${log##*/}:"
        cat "$log"
    done
    exit 1
}

# Runs a command every tenth of a second until it succeeds; fails when $1 seconds have passed.
wait_until() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.1
    done
}

# The web engine's flags: no graphics card to look for, nothing that reaches out on its own,
# and with an argument, every address sent through that proxy.
use_web_engine_flags() {
    local flags=(--disable-gpu --disable-background-networking --disable-component-update
        --disable-domain-reliability)
    [[ -z "${1:-}" ]] || flags=(--proxy-server="$1" "${flags[@]}")
    export QTWEBENGINE_CHROMIUM_FLAGS="${flags[*]}"
}

# An X server on a free display, without a window manager.
start_x_server() {
    # No reset when the last client leaves: a client connecting during a reset is refused.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    session_pids+=($!)
    wait_until 10 test -s "$work/display" || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; return 1; }
    export DISPLAY=":$(cat "$work/display")"
    # This X server, whatever platform the calling shell asks Qt for (a Wayland user's
    # QT_QPA_PLATFORM=wayland would send the program to a compositor that is not there).
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

# An X server and a window manager, so that new windows get the focus.
start_session() {
    start_x_server || return 1
    start_window_manager
}

# A window manager on the X server already started.
start_window_manager() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    session_pids+=($!)
    # A window mapped while the manager is still taking over the screen may never be shown.
    wait_until 10 window_manager_running || { echo "openbox did not start:"; cat "$work/openbox.log"; return 1; }
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# A Wayland compositor of its own instead of an X server: weston, headless, with its debug
# interface on for the window list (top_level_windows). Qt and Firefox then draw on Wayland.
start_wayland_session() {
    local socket="tilmora-$$"
    weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --debug >"$work/weston.log" 2>&1 &
    session_pids+=($!)
    wait_until 30 test -S "$XDG_RUNTIME_DIR/$socket" || { echo "weston did not start:"; cat "$work/weston.log"; return 1; }
    export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland MOZ_ENABLE_WAYLAND=1
    unset DISPLAY
}

# The top-level windows of the display, one a line: "APPLICATION TITLE", the application
# being the X window's class or the Wayland app id.
top_level_windows() {
    local window
    if [[ -n "${WAYLAND_DISPLAY:-}" ]]; then
        timeout 10 weston-debug scene-graph 2>/dev/null |
            sed -n "s/.*role xdg_toplevel, .* top-level window '\(.*\)' of \([^,]*\), .*/\2 \1/p"
        return
    fi
    for window in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        xprop -id "$window" WM_CLASS _NET_WM_NAME |
            sed -n -e 's/^WM_CLASS(STRING) = "[^"]*", "\(.*\)"$/\1/p' -e 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p' |
            paste -s -d ' '
    done
}

# The top-level X windows of this class (the second field of WM_CLASS, in any case), one id a
# line, in the order the window manager took them on.
windows_of_class() {
    local window
    for window in $(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*'); do
        xprop -id "$window" WM_CLASS | grep -q -i -F ", \"$1\"" && echo "$window"
    done
    return 0
}

# A session bus of the scratch session's own and its accessibility bus, started at once, for a
# program that the AT-SPI helpers read; Qt then speaks on the accessibility bus without asking.
start_buses_for_accessibility() {
    dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
    session_pids+=($!)
    wait_for_line "$work/bus" || fail "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/a11y.log" 2>&1 &
    session_pids+=($!)
}

# The session's accessibility bus, which at-spi2-core starts on demand, for atspi-press.py.
# Its socket goes to the scratch runtime folder, not to the tester's home.
start_accessibility_bus() {
    gdbus call --session --timeout 10 --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.UpdateActivationEnvironment \
        "{'HOME': '$HOME', 'XDG_RUNTIME_DIR': '$XDG_RUNTIME_DIR', 'DISPLAY': '${DISPLAY:-}', 'WAYLAND_DISPLAY': '${WAYLAND_DISPLAY:-}'}" \
        >/dev/null &&
        gdbus call --session --timeout 30 --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
            >/dev/null
}

# Pins this script and all it starts from now on to $1 of the cores it may use, or to all of
# them where it has fewer; with "busy", a CPU hog runs on each of those cores as well.
use_cores() {
    local cores
    cores=$(taskset -c -p $$ | sed 's/.*: //' | tr ',' '\n' |
        awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); ++c) print c }' | head -n "$1" | paste -s -d,)
    taskset -c -p "$cores" $$ >/dev/null
    echo "on cores $cores${2:+, each busy with a CPU hog}"
    [[ ${2:-} == busy ]] || return 0
    local core
    for core in ${cores//,/ }; do
        taskset -c "$core" yes >/dev/null &
        session_pids+=($!)
    done
}

# A home of its own, so the program neither reads nor writes the tester's settings, and English
# windows, whatever the tester's language, unless a test asks for another; with a name, one
# more beside the first, as for the next user (the runtime and temporary folders stay). The
# temporary folder is the session's own too: Firefox takes a start-up lock in
# $TMPDIR/firefox-esr, and one held by another test's Firefox holds up every start here.
use_scratch_home() {
    export LANGUAGE=en
    export HOME="$work/${1:-home}"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp"
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$TMPDIR"
    mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
}

# Prints the id of the visible window with exactly this title, waiting up to 30 seconds.
# It asks again and again: a search fails outright when some other window goes meanwhile.
wait_for_window() {
    wait_until 30 visible_window "$1"
}

# Prints the id of a visible window with exactly this title; fails when there is none.
visible_window() {
    local found
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) && [[ -n "$found" ]] &&
        echo "$found"
}

# Brings the window to the front and waits until it has the focus. xdotool's own --sync gives
# up after a fixed few seconds, which a loaded X server can take; the request is sent again
# every few seconds, as a window manager ignores it for a window it is still taking on.
activate_window() {
    local tries
    for tries in {1..20}; do
        xdotool windowactivate "$1" 2>/dev/null || true
        wait_until 3 active_window_is "$1" && return 0
    done
    echo "window $1 did not get the focus within a minute" >&2
    return 1
}

# By number: xdotool gives ids in decimal, xprop (windows_of_class) in hex.
active_window_is() {
    local active
    active=$(xdotool getactivewindow 2>/dev/null) || return 1
    ((active == $1))
}

# Waits up to 30 seconds for a file to hold at least one line.
wait_for_line() {
    wait_until 30 test -s "$1"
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

# A session bus of the scratch session's own, for the one instance and the desktop searches;
# started before anything that looks for a session bus.
start_session_bus() {
    dbus-daemon --session --nofork --print-address=3 3>"$work/session-bus" >"$work/session-bus.log" 2>&1 &
    session_pids+=($!)
    wait_for_line "$work/session-bus" || fail "no session bus"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/session-bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# True while the bus name $1 has an owner on the session bus.
bus_name_owned() {
    gdbus call --session --timeout 5 --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}

# The addresses a recording browser got so far, one a line (each record: the field count,
# the stub's path, the address, each ended by a NUL).
recorded_addresses() {
    [[ -f "$1" ]] || return 0
    tr '\0' '\n' <"$1" | awk 'NR % 3 == 0'
}

# True once the recording browser has got $2 addresses in all.
holds_addresses() {
    (($(recorded_addresses "$1" | wc -l) >= $2))
}

# True while the bus name $1 has no owner.
no_bus_name() {
    ! bus_name_owned "$1"
}

# True while no visible window has exactly this title.
no_window_named() {
    ! visible_window "$1" >/dev/null
}
