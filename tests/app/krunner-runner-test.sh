#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# KRunner's own runner manager (KF5::Runner, tests/app/krunner-client) drives Tilmora's D-Bus
# runner on a private session bus: the runner's .desktop file in a private XDG_DATA_DIRS, the
# query, then a run of the first match, which must reach the recording browser in catalogue
# order. A query of one character gets no match. The calls, as the bus shows them, judge it.
# Usage: krunner-runner-test.sh TILMORA RECORDING_BROWSER KRUNNER_CLIENT RUNNER_DESKTOP_FILE
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$1
recorder=$2
client=$3
runner_file=$4
source "$here/../support/desktop-session.sh"
name=io.github.tilmora.Tilmora
[[ -n $client && -x $client ]] ||
    fail "KRunner's runner client was not built: it needs libkf5runner-dev (scripts/packages-test.txt)"

use_scratch_home
register_browser "$recorder %u"
export TILMORA_BROWSER_RECORD="$work/launches"
mkdir -p "$XDG_CONFIG_HOME/Tilmora"
printf '[Tilmora]\nBrickset=True\nPeeron=True\n[Keywords]\nbs=Brickset\n' >"$XDG_CONFIG_HOME/Tilmora/Settings.ini"
mkdir -p "$work/data/krunner/dbusplugins"
cp "$runner_file" "$work/data/krunner/dbusplugins/$name.desktop"
export XDG_DATA_DIRS="$work/data:/usr/share"
start_session_bus
dbus-monitor --session "type='method_call',destination='$name'" >"$work/calls.log" 2>&1 &
session_pids+=($!)
wait_until 30 grep -q NameAcquired "$work/calls.log" || fail "no bus monitor"
QT_QPA_PLATFORM=offscreen "$program" >"$work/tilmora.log" 2>&1 &
session_pids+=($!)
wait_until 30 bus_name_owned "$name" || fail "Tilmora did not take $name"

export QT_QPA_PLATFORM=offscreen
started=$(date +%s%N)
timeout 60 "$client" "$name" "10179" >"$work/client.log" 2>&1 || fail "the runner client failed"
echo "step: the runner client took $((($(date +%s%N) - started) / 1000000)) ms"
grep -qx "match: Search the ticked sites for ‘10179’ | Brickset, Peeron" "$work/client.log" || fail "no such match"
grep -qx "runs: .*10179" "$work/client.log" || fail "no run"
wait_until 30 holds_addresses "$TILMORA_BROWSER_RECORD" 2 || fail "the run searched nothing"
[[ $(recorded_addresses "$TILMORA_BROWSER_RECORD") == \
    "http://www.brickset.com/search.aspx?Query=10179"$'\n'"http://www.peeron.com/cgi-bin/invcgis/psearch?query=10179" ]] ||
    fail "the run: $(recorded_addresses "$TILMORA_BROWSER_RECORD")"

# A keyword's site alone; one character is no query.
rm -f "$TILMORA_BROWSER_RECORD"
timeout 60 "$client" "$name" "bs 42" >"$work/client.log" 2>&1 || fail "the runner client failed on a keyword"
grep -qx "match: Search Brickset for ‘42’ | Brickset" "$work/client.log" || fail "no keyword match"
wait_until 30 holds_addresses "$TILMORA_BROWSER_RECORD" 1 || fail "the keyword's run searched nothing"
[[ $(recorded_addresses "$TILMORA_BROWSER_RECORD") == "http://www.brickset.com/search.aspx?Query=42" ]] ||
    fail "the keyword's run: $(recorded_addresses "$TILMORA_BROWSER_RECORD")"
timeout 60 "$client" "$name" "1" >"$work/client.log" 2>&1 || fail "the runner client failed on one character"
grep -qx "no match" "$work/client.log" || fail "a match for one character"
for method in Config Match Run; do
    grep -q "interface=org.kde.krunner1; member=$method" "$work/calls.log" || fail "no $method"
done
echo "all passed"
