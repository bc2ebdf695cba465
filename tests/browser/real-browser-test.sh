#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tilmora searches all the built-in sites into a real browser made the default of a private desktop
# (Xvfb and openbox, or headless weston; a session bus; HOME and XDG folders of its own), as a
# user would: Edit > Check all, the query, Search, Yes, pressed over the accessibility bus.
# Every request goes through a proxy on 127.0.0.1. Each round gives a new user four searches:
# the browser never used, not running (cold), then running (warm); the browser closed, then
# its used profile cold and warm (on X11: only there can the test close the browser's window). After each, the browser's tab strip must hold their
# addresses in catalogue order (tabs the browser adds itself may stand beside them), and the
# display must show the browser's one window beside Tilmora's, nothing else. Chromium, whose
# entry takes a list (%U), is started once for all the sites; Firefox (%u) once for each.
# Usage: real-browser-test.sh firefox-esr|chromium x11|wayland quiet|two-cores|busy-cores|twenty-sites TILMORA HTTP_SERVER SITE_LINES
#   quiet: three rounds in a row; two-cores: one round on two cores; busy-cores: three rounds
#   on four cores, each busy with a CPU hog (on fewer cores, all the machine has);
#   twenty-sites: one search, cold, over a list of the user's in the settings file: the
#   built-in sites, then five of the user's, one of them https, which must come out as twenty
#   tabs in the list's order.
#   SITE_LINES: the built-in sites as [Sites] lines, `Key=address`, in their order.
#   APP_ID in the environment: the application id, the Wayland app id of the main window.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
browser=$1 display=$2 load=$3 program=$4 server=$5 site_lines=$6
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" || -z "${TILMORA_OWN_BUS:-}" ]]; then
    exec env TILMORA_OWN_BUS=1 dbus-run-session -- "$0" "$@"
fi
source "$here/../support/desktop-session.sh"
source "$here/../support/real-browser.sh"
on_exit() { end_browser; }
press="$here/../support/atspi-press.py"

step() {
    echo "[${SECONDS} s] $*"
}

if [[ $browser == chromium ]]; then starts_per_search=1; else starts_per_search=$(wc -l <"$site_lines"); fi
case $load in
quiet) rounds=3 ;;
two-cores) rounds=1 && use_cores 2 ;;
busy-cores) rounds=3 && use_cores 4 busy ;;
twenty-sites) rounds=1 ;;
*) fail "unknown load $load" ;;
esac
use_scratch_home
if [[ $display == wayland ]]; then
    start_wayland_session || fail "no Wayland session"
else
    start_session || fail "no X session"
fi
start_accessibility_bus || fail "no accessibility bus"
start_request_server "$server" || fail "no HTTP server"

# The built-in sites in their order, as the browser shows their addresses, for a query
# with the characters that would break an address: Tilmora encodes & # + ; and %, the
# browser the spaces.
typed='A & B #1+2; 100%'
q="A%20%26%20B%20%231%2B2%3B%20100%25"
while IFS= read -r line; do
    address=${line#*=}
    echo "${address//"%s"/"$q"}"
done <"$site_lines" >"$work/expected"
[[ -s $work/expected ]] || fail "no built-in sites in $site_lines"
# Each address's first parameter, form-decoded as a site's script reads it ('+' a space,
# then the escapes), is the text the user typed.
python3 -c 'import sys, urllib.parse
typed = sys.argv[1]
for line in open(sys.argv[2]):
    value = urllib.parse.parse_qsl(urllib.parse.urlsplit(line.rstrip("\n")).query, keep_blank_values=True)[0][1]
    if value != typed:
        sys.exit(f"{line.strip()} reads as {value!r}, not {typed!r}")' "$typed" "$work/expected" ||
    fail "the expected addresses do not carry the typed query"

# The settings file's list: the built-in sites, then five of the user's; their addresses
# join the expected ones.
write_twenty_sites() {
    local settings="$XDG_CONFIG_HOME/Tilmora/Settings.ini" n
    mkdir -p "$(dirname "$settings")"
    {
        echo "[Sites]"
        cat "$site_lines"
        for n in 1 2 3 4; do
            echo "Shop $n=http://shop$n.example/find?term=%s&page=1"
        done
        echo "Secure=https://secure.example/search?q=%s"
    } >"$settings"
    for n in 1 2 3 4; do
        echo "http://shop$n.example/find?term=$q&page=1"
    done >>"$work/expected"
    echo "https://secure.example/search?q=$q" >>"$work/expected"
}

start_tilmora() {
    # Tilmora alone speaks on the accessibility bus; the browser starts as without it.
    # How each launch wait ended goes to its log, for a search that goes wrong.
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=1 QT_LOGGING_RULES=tilmora.launch.debug=true \
        "$program" >"$work/tilmora-$1.log" 2>&1 &
    tilmora_pid=$!
    session_pids+=("$tilmora_pid")
}

stop_tilmora() {
    kill "$tilmora_pid"
    wait "$tilmora_pid" 2>/dev/null || true
}

# Beside Tilmora's main window, the browser's one window and nothing else: no message box,
# no profile error, no second window.
only_the_browser_window() {
    local others
    others=$(top_level_windows | grep -v -x -F "$(tilmora_window)" || true)
    [[ $(wc -l <<<"$others") == 1 && ${others,,} == "${browser%-esr}"* ]] ||
        fail "$1: windows beside Tilmora's: ${others:-none}"
}

tilmora_window() {
    if [[ $display == wayland ]]; then
        echo "$APP_ID $TILMORA_MAIN_WINDOW_TITLE"
    else
        top_level_windows | grep -x -F -m 1 "tilmora $TILMORA_MAIN_WINDOW_TITLE" || echo "no Tilmora window"
    fi
}

search() {
    local what=$1 rounds=$2 control starts
    starts=$(browser_starts)
    step "$what: Edit > Check all, the query, Search, Yes"
    # What the browser writes from its start on is this run's; a used profile keeps the last.
    ((rounds > 1)) || touch "$work/browser-start"
    for control in "menu item|Check all Search Sites" "text|Enter search query here:|$typed" \
        "push button|Search|--until|push button|Yes" "push button|Yes"; do
        IFS='|' read -r -a control <<<"$control"
        "$press" tilmora "${control[@]}" || fail "$what: cannot work the ${control[0]} ${control[1]}"
    done
    step "$what: waiting for the $(wc -l <"$work/expected") tabs"
    # A strip that falls short says what the display shows: a question of the browser's, a
    # second window, or nothing more.
    tab_strip_holds "$work/expected" "$rounds" 90 "$work/browser-start" ||
        fail "$what: not the tabs in the list's order; windows: $(top_level_windows | paste -s -d ';')"
    only_the_browser_window "$what"
    starts=$(($(browser_starts) - starts))
    ((starts == starts_per_search)) || fail "$what: $starts starts of $browser, not $starts_per_search"
    step "$what: the tabs in the list's order, one browser window, $starts starts"
}

if [[ $load == twenty-sites ]]; then
    use_scratch_home home-twenty
    write_twenty_sites
    [[ $browser == chromium ]] || starts_per_search=$(wc -l <"$work/expected")
    register_real_browser "$browser" "$host" || fail "cannot make $browser the default browser"
    start_tilmora twenty
    search "twenty sites, a profile never used, cold" 1
    end_browser
    stop_tilmora
    step "$browser on $display: twenty tabs in the list's order"
    exit 0
fi

for ((round = 1; round <= rounds; ++round)); do
    use_scratch_home "home-$round"
    register_real_browser "$browser" "$host" || fail "cannot make $browser the default browser"
    start_tilmora "$round"
    search "round $round, a profile never used, cold" 1
    search "round $round, a profile never used, warm" 2
    # The browser can be closed as a user does only where keys reach its window.
    if [[ $display == x11 ]]; then
        close_browser || fail "round $round: $browser did not end"
        search "round $round, the used profile, cold" 1
        search "round $round, the used profile, warm" 2
    fi
    end_browser
    stop_tilmora
done
step "$browser on $display, $load: $rounds rounds, the tabs in order at every search"
