#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tilmora as one instance on a private session bus, under Xvfb and openbox, with the recording
# browser: --search and its refusals with no Tilmora running; a second start that brings back
# the first's minimised window and ends with 0; --search through the running one, with its
# ticks; every method of the GNOME Shell provider and the KRunner runner over gdbus, each
# search reaching the browser in list order; the user's own site list on the command line; last, a name owner that never answers,
# which the start waits for no longer than its bound before it opens its own window; and under
# weston, a second start that raises nothing it cannot and still hands over its command line.
# Usage: desktop-bus-test.sh TILMORA RECORDING_BROWSER
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$1
recorder=$2
source "$here/../support/desktop-session.sh"
name=io.github.tilmora.Tilmora
path=/io/github/tilmora/Tilmora

use_scratch_home
register_browser "$recorder %u"
export TILMORA_BROWSER_RECORD="$work/launches"
settings="$XDG_CONFIG_HOME/Tilmora/Settings.ini"
mkdir -p "$(dirname "$settings")"
printf '[Tilmora]\nBrickset=True\nPeeron=True\n[Keywords]\nshops=Ebay Germany, ebay.com,BrickLink\nbs=brickset\nnowhere=Brickset,Atlantis\n' >"$settings"
start_session
# The bus starts the program for a request to its name, as the installed service file has it.
mkdir -p "$work/data/dbus-1/services"
printf '[D-BUS Service]\nName=%s\nExec=%s --dbus-service\n' "$name" "$program" >"$work/data/dbus-1/services/$name.service"
export XDG_DATA_DIRS="$work/data:/usr/share"
start_session_bus

# expect_search NAME STATUS STDERR-PATTERN ADDRESS... -- ARGUMENT...: runs tilmora with the
# arguments; the status, standard error and the addresses that reached the browser (in
# this order, and no more) must be as given.
failed=0
search_env=()
expect_search() {
    local label=$1 want_status=$2 want_err=$3 status=0 wanted=()
    shift 3
    while [[ $1 != -- ]]; do wanted+=("$1"); shift; done
    shift
    rm -f "$TILMORA_BROWSER_RECORD"
    timeout 60 env "${search_env[@]}" "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
    local got err
    # A browser handed its address may write its record a little after the hand-over.
    wait_until 20 holds_addresses "$TILMORA_BROWSER_RECORD" "${#wanted[@]}" || true
    got=$(recorded_addresses "$TILMORA_BROWSER_RECORD")
    err=$(cat "$work/err")
    # shellcheck disable=SC2053 # the wanted error is a pattern
    if [[ $status -ne $want_status || $err != $want_err || $got != "$(printf '%s\n' "${wanted[@]}" | sed '/^$/d')" ]]; then
        echo "FAIL $label: status $status"; echo "--- standard error:"; cat "$work/err"
        echo "--- addresses:"; echo "$got"; failed=1
    else
        echo "ok $label"
    fi
}
brickset=http://www.brickset.com/search.aspx?Query=
peeron=http://www.peeron.com/cgi-bin/invcgis/psearch?query=
bricklink=http://www.bricklink.com/search.asp?q=
ebay() { echo "http://search.ebay.com/search/search.dll?query=$1&category2=18998"; }
ebayde() { echo "http://search.ebay.de/search/search.dll?query=$1&category1=13315"; }
refused="The keyword \"nowhere\" is left out: \"Atlantis\" is not the name of a search site."

echo "step: --search with no Tilmora running"
expect_search "the saved ticks, in list order" 0 "$refused" "${brickset}10179" "${peeron}10179" -- --search 10179
expect_search "--site by key and caption, any case" 0 "$refused" "${bricklink}x%26y" "$(ebayde "x%26y")" -- \
    --search "x&y" --site "ebay.DE" --site=bricklink
expect_search "a keyword's sites, in list order" 0 "$refused" "${bricklink}10179 x" "$(ebay "10179 x")" \
    "$(ebayde "10179 x")" -- --search "shops 10179 x"
expect_search "a word that is no keyword" 0 "$refused" "${brickset}shop 1" "${peeron}shop 1" -- --search "shop 1"
expect_search "--site wins over a keyword" 0 "$refused" "${peeron}bs 1" -- --search "bs 1" --site Peeron
expect_search "a keyword alone" 2 "$refused"$'\n'"Please enter a search query in the search field." -- --search "bs "
expect_search "a keyword naming no site is none" 0 "$refused" "${brickset}nowhere 7" "${peeron}nowhere 7" -- \
    --search "nowhere 7"
expect_search "empty query" 2 "$refused"$'\n'"Please enter a search query in the search field." -- --search ""
expect_search "unknown site" 2 "$refused"$'\n'"tilmora: no search site is named 'Atlantis'" -- --search 1 --site Atlantis
expect_search "no value" 2 "tilmora: option '--site' requires an argument"$'\n'"Usage: tilmora"* -- --search 1 --site
expect_search "--site alone" 2 "tilmora: option '--site' needs '--search'"$'\n'"Usage: tilmora"* -- --site Peeron
cp "$settings" "$work/settings"
printf '[Tilmora]\nBrickset=False\n' >"$settings"
expect_search "no site ticked" 1 "Please select at least one search site." -- --search 10179
cp "$work/settings" "$settings"
# No desktop entry of any program for web addresses.
mkdir "$work/empty"
search_env=(XDG_DATA_HOME="$work/empty" XDG_DATA_DIRS="$work/empty")
# One start carries every address, so the missing browser is told once.
expect_search "no browser" 1 "$refused"$'\n'"Unable to open URL. Install browser first!" -- --search 10179
search_env=()
# The user's own list: its sites by name, in its order, and nothing of the built-in sites
# that it leaves out.
rebrickable=https://rebrickable.com/search/?q=
printf '[Tilmora]\nPeeron=True\nRebrickable=True\n[Sites]\nPeeron=%s%%s\nRebrickable=%s%%s\nBrickset=%s%%s\n[Keywords]\nrb=rebrickable,Peeron\nbl=Bricklink\n' \
    "$peeron" "$rebrickable" "$brickset" >"$settings"
refused_bl="The keyword \"bl\" is left out: \"Bricklink\" is not the name of a search site."
expect_search "the list's ticks, in its order" 0 "$refused_bl" "${peeron}10179" "${rebrickable}10179" -- --search 10179
expect_search "a keyword's sites, in the list's order" 0 "$refused_bl" "${peeron}7" "${rebrickable}7" -- --search "rb 7"
expect_search "--site of the user's" 0 "$refused_bl" "${rebrickable}7" -- --search 7 --site REBRICKABLE
expect_search "--site left out of the list" 2 "$refused_bl"$'\n'"tilmora: no search site is named 'Bricklink'" -- \
    --search 7 --site Bricklink
cp "$work/settings" "$settings"
((failed == 0)) || fail "a search from the command line went wrong"

# The popup's program ends with the one that opened it: --search stays until it is closed.
use_web_engine_flags 127.0.0.1:9
"$program" --search 6020 --site "Lugnet Popup" >"$work/popup-search.log" 2>&1 &
popup_search=$!
session_pids+=("$popup_search")
popup=$(wait_for_window "Tilmora - Lugnet Set Popup") || fail "no quick-search window from --search"
kill -0 "$popup_search" 2>/dev/null || fail "--search ended with its popup open"
activate_window "$popup"
xdotool key --clearmodifiers alt+F4
timeout 30 tail --pid="$popup_search" -f /dev/null || fail "--search did not end when its popup closed"
wait "$popup_search" || fail "--search with the popup failed: $(cat "$work/popup-search.log")"

echo "step: the first instance, and a second start"
"$program" >"$work/first.log" 2>&1 &
first=$!
session_pids+=("$first")
window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window"
wait_until 30 bus_name_owned "$name" || fail "the first instance did not take $name"
# The warning of the refused keyword comes first.
warning=$(wait_for_window "Tilmora") || fail "no warning of the refused keyword"
activate_window "$warning"
xdotool key Return
wait_until 30 no_window_named "Tilmora" || fail "the warning stayed"
xdotool windowminimize --sync "$window"
status=0
timeout 30 "$program" >"$work/second.log" 2>&1 || status=$?
((status == 0)) || fail "the second start ended with $status"
[[ ! -s "$work/second.log" ]] || fail "the second start said: $(cat "$work/second.log")"
wait_until 30 active_window_is "$window" || fail "the first window is not active again"
xprop -id "$window" _NET_WM_STATE | grep -q HIDDEN && fail "the first window is still minimised"
(($(xdotool search --onlyvisible --name "^$TILMORA_MAIN_WINDOW_TITLE\$" | wc -l) == 1)) || fail "a second window"

echo "step: --search through the running one, with its ticks"
# The file ticks nothing now: the running one's ticks count.
printf '[Tilmora]\nBrickset=False\nPeeron=False\n' >"$settings"
expect_search "the running one's ticks" 0 "" "${brickset}10179" "${peeron}10179" -- --search 10179
expect_search "the running one's keyword" 0 "" "${bricklink}7" "$(ebay "7")" "$(ebayde "7")" -- --search "SHOPS 7"
expect_search "unknown site, running" 2 "tilmora: no search site is named 'Atlantis'" -- --search 1 --site Atlantis
# While the running one searches (its browser held until released), a second search waits
# for nothing and is refused.
printf '#!/bin/sh\ntouch "%s/held"\nwhile [ ! -e "%s/release" ]; do sleep 0.1; done\nexec "%s" "$@"\n' \
    "$work" "$work" "$recorder" >"$work/held-browser"
chmod +x "$work/held-browser"
register_browser "$work/held-browser %u"
rm -f "$TILMORA_BROWSER_RECORD"
"$program" --search 1 --site Brickset >"$work/held.log" 2>&1 &
held=$!
wait_until 30 test -e "$work/held" || fail "the held browser did not start"
expect_search "a search while one runs" 1 "tilmora: the running Tilmora is searching already; try again when it is done" -- \
    --search 2 --site Peeron
touch "$work/release"
wait "$held" || fail "the held search failed: $(cat "$work/held.log")"
wait_until 30 holds_addresses "$TILMORA_BROWSER_RECORD" 1 || fail "the held search reached no browser"
[[ $(recorded_addresses "$TILMORA_BROWSER_RECORD") == "${brickset}1" ]] || fail "held: $(recorded_addresses "$TILMORA_BROWSER_RECORD")"
register_browser "$recorder %u"
((failed == 0)) || fail "a search through the running one went wrong"

echo "step: the GNOME Shell search provider"
provider() {
    gdbus call --session --timeout 30 --dest "$name" --object-path "$path/SearchProvider" \
        --method "org.gnome.Shell.SearchProvider2.$1" "${@:2}"
}
[[ $(provider GetInitialResultSet "['10179', 'x']") == "(['10179 x'],)" ]] || fail "initial results"
[[ $(provider GetSubsearchResultSet "['10179']" "['10179', 'xy']") == "(['10179 xy'],)" ]] || fail "subsearch results"
[[ $(provider GetInitialResultSet "@as []") == "(@as [],)" ]] || fail "results of no terms"
metas=$(provider GetResultMetas "['10179 x', 'shops 1']")
[[ $metas == *"'name': <'Search the ticked sites for ‘10179 x’'>"* && $metas == *"'description': <'Brickset, Peeron'>"* &&
    $metas == *"'gicon': <'$name'>"* && $metas == *"'name': <'Search Bricklink, ebay.com, ebay.de for ‘1’'>"* ]] ||
    fail "result metas: $metas"
rm -f "$TILMORA_BROWSER_RECORD"
provider ActivateResult "'10179 x'" "['10179', 'x']" "uint32 0" >/dev/null
wait_until 30 holds_addresses "$TILMORA_BROWSER_RECORD" 2 || fail "ActivateResult searched nothing"
[[ $(recorded_addresses "$TILMORA_BROWSER_RECORD") == "${brickset}10179 x"$'\n'"${peeron}10179 x" ]] ||
    fail "ActivateResult: $(recorded_addresses "$TILMORA_BROWSER_RECORD")"
# LaunchSearch shows the window with the terms; Enter there searches them (a keyword: no question).
rm -f "$TILMORA_BROWSER_RECORD"
xdotool windowminimize --sync "$window"
provider LaunchSearch "['bs', '42']" "uint32 0" >/dev/null
wait_until 30 active_window_is "$window" || fail "LaunchSearch did not bring the window back"
xdotool key Return
wait_until 30 holds_addresses "$TILMORA_BROWSER_RECORD" 1 || fail "the terms of LaunchSearch were not in the box"
[[ $(recorded_addresses "$TILMORA_BROWSER_RECORD") == "${brickset}42" ]] || fail "LaunchSearch: $(recorded_addresses "$TILMORA_BROWSER_RECORD")"

echo "step: the KRunner runner"
runner() {
    gdbus call --session --timeout 30 --dest "$name" --object-path "$path/Runner" --method "org.kde.krunner1.$1" "${@:2}"
}
[[ $(runner Actions) == "(@a(sss) [],)" ]] || fail "actions: $(runner Actions)"
[[ $(runner Match "'1'") == "(@a(sssida{sv}) [],)" ]] || fail "a match for one character: $(runner Match "'1'")"
match=$(runner Match "'10179'")
[[ $match == "([('10179', 'Search the ticked sites for ‘10179’', '$name', 20, 0.5, {'subtext': <'Brickset, Peeron'>})],)" ]] ||
    fail "match: $match"
rm -f "$TILMORA_BROWSER_RECORD"
runner Run "'10179'" "''" >/dev/null
wait_until 30 holds_addresses "$TILMORA_BROWSER_RECORD" 2 || fail "Run searched nothing"
[[ $(recorded_addresses "$TILMORA_BROWSER_RECORD") == "${brickset}10179"$'\n'"${peeron}10179" ]] ||
    fail "Run: $(recorded_addresses "$TILMORA_BROWSER_RECORD")"

echo "step: the freedesktop application"
xdotool windowminimize --sync "$window"
gdbus call --session --timeout 30 --dest "$name" --object-path "$path" --method org.freedesktop.Application.Activate "{}" >/dev/null
wait_until 30 active_window_is "$window" || fail "Activate did not bring the window back"
refusal=$(gdbus call --session --timeout 30 --dest "$name" --object-path "$path" \
    --method org.freedesktop.Application.ActivateAction "'none'" "@av []" "{}" 2>&1 || true)
[[ $refusal == *InvalidArgs* ]] || fail "an unknown action was not refused: $refusal"

kill "$first"
wait "$first" || true
wait_until 30 no_bus_name "$name" || fail "the first instance kept $name"

echo "step: started by the bus for the desktop's search"
printf '[Tilmora]\nPeeron=True\n' >"$settings"
[[ $(provider GetInitialResultSet "['6020']") == "(['6020'],)" ]] || fail "the started instance's results"
[[ $(provider GetResultMetas "['6020']") == *"'description': <'Peeron'>"* ]] || fail "the started instance's ticks"
no_window_named "$TILMORA_MAIN_WINDOW_TITLE" || fail "a start by the bus showed the window"
gdbus call --session --timeout 30 --dest "$name" --object-path "$path" --method org.freedesktop.Application.Activate "{}" >/dev/null
wait_for_window "$TILMORA_MAIN_WINDOW_TITLE" >/dev/null || fail "Activate did not show the started instance's window"
activated=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID "$name" | grep -o '[0-9]\+' | tail -n 1)
kill "$activated"
wait_until 30 no_bus_name "$name" || fail "the started instance kept $name"

echo "step: a name owner that never answers"
printf '[Tilmora]\nBrickset=True\n' >"$settings"
"$here/../support/bus-name-squatter.py" "$name" >"$work/squatter.log" 2>&1 &
squatter=$!
session_pids+=("$squatter")
wait_until 30 bus_name_owned "$name" || fail "the squatter did not take $name"
kill -STOP "$squatter"
started=$(date +%s%N)
"$program" >"$work/hung.log" 2>&1 &
beside=$!
session_pids+=("$beside")
wait_for_window "$TILMORA_MAIN_WINDOW_TITLE" >/dev/null || fail "no window beside a hung name owner"
echo "step: the window came $((($(date +%s%N) - started) / 1000000)) ms after the start"
grep -q "the running Tilmora does not answer; starting on its own" "$work/hung.log" || fail "no word of the hung owner"
rm -f "$TILMORA_BROWSER_RECORD"
expect_search "--search beside a hung owner" 0 "tilmora: the running Tilmora does not answer; starting on its own" \
    "${brickset}1" -- --search 1
((failed == 0)) || fail "--search beside a hung owner"
kill -CONT "$squatter"
kill "$squatter"
kill "$beside"
wait_until 30 no_bus_name "$name" || fail "the squatter kept $name"

echo "step: Wayland: a second start hands over what it can"
start_wayland_session
"$program" >"$work/wayland-first.log" 2>&1 &
session_pids+=($!)
wait_until 30 bus_name_owned "$name" || fail "the Wayland instance did not take $name"
tilmora_windows() {
    top_level_windows | grep -c "^$name " || true
}
one_tilmora_window() {
    (($(tilmora_windows) == 1))
}
wait_until 30 one_tilmora_window || fail "no Wayland window"
status=0
timeout 30 "$program" >"$work/wayland-second.log" 2>&1 || status=$?
((status == 0)) || fail "the second Wayland start ended with $status"
one_tilmora_window || fail "a second Wayland window"
expect_search "--search through the Wayland instance" 0 "" "${brickset}1" -- --search 1
((failed == 0)) || fail "--search through the Wayland instance"
echo "all passed"
