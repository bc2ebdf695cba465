#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Chromium, whose entry takes a list of addresses (%U), on a private desktop: a search over the
# fifteen sites, from its start to the fifteenth request at a local HTTP server, against one
# start of the entry's own command with the fifteen addresses (`chromium URL1 … URL15`), to the
# same server. Warm (Chromium running) and cold (not running, its profile used before). Medians
# of alternating rounds.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
if [[ -z "${TILMORA_OWN_BUS:-}" ]]; then
    exec env TILMORA_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
bench_browser=chromium
source "$here/../firefox-desktop.sh"

# The entry's command without its field code, as the desktop would start it.
read -r -a command <<<"$(sed -n 's/^Exec=//p' "$XDG_DATA_HOME/applications/chromium.desktop" | head -n 1 | sed 's/ %U$//')"

chromium_gone() {
    [[ -z "$(own_browser_processes)" ]]
}

# Ends Chromium as the session's end does (it saves its profile on SIGTERM) and waits until
# it has gone with its windows, so the next start is a used profile's.
close_chromium() {
    local pid
    for pid in $(own_browser_processes); do kill -TERM "$pid" 2>/dev/null || true; done
    if ! wait_until 20 chromium_gone; then
        for pid in $(own_browser_processes); do kill -KILL "$pid" 2>/dev/null || true; done
    fi
    wait_until 10 chromium_gone
    sleep 1
}

# The first search gives the fifteen addresses, as the browser asks for them, for the
# reference, and makes the profile one that has shown a window before.
"$probe" --window-wait --host "$host" --all-sites "$work/query" >/dev/null 2>&1
until_requests "$(now)" 15 >/dev/null
mapfile -t addresses < <(page_requests | sed "s|^|http://$host|")
sleep 3

# Prints the median ratio line; $1 is "warm" or "cold".
rounds() {
    local state=$1 name=$2 round start ours theirs seen
    [[ $state == warm ]] || close_chromium
    seen=$(page_requests | wc -l)
    for round in 1 2 3 4 5; do
        # To the fifteenth request: the search's wait for the browser's window after its start
        # may go on after it, as the browser's own start does.
        start=$(now)
        "$probe" --window-wait --host "$host" --all-sites "$work/query" >"$work/probe.log" 2>&1 &
        search=$!
        seen=$((seen + 15))
        ours=$(until_requests "$start" "$seen")
        wait "$search" || { cat "$work/probe.log" >&2; exit 1; }
        [[ $state == warm ]] || close_chromium
        start=$(now)
        "${command[@]}" "${addresses[@]}" >/dev/null 2>&1 &
        reference=$!
        seen=$((seen + 15))
        theirs=$(until_requests "$start" "$seen")
        [[ $state == warm ]] || close_chromium
        wait "$reference" || true
        echo "chromium $state bench: round $round: search $ours ms, one start with the 15 addresses $theirs ms" >&2
        echo "$ours $theirs"
    done >"$work/times"
    awk '{ printf "%.4f\n", $1 / $2 }' "$work/times" | sort -n | sed -n 3p |
        awk -v name="$name" '{ printf "%s %.2f (goal <= 1.2)\n", name, $1 }'
}

rounds warm search.chromium15_vs_one_start
rounds cold search.chromium15_cold_vs_one_start
