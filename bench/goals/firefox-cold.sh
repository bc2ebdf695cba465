#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With Firefox ESR not running, its profile used before, on a private desktop: a search over
# the fifteen sites, from its start to the fifteenth request at a local HTTP server, against
# what a user could do by hand at best: `firefox-esr URL`, the wait until it has asked for that
# address (the moment it takes the next one safely: an address handed over between its first
# window and then is now and then lost), then fourteen `firefox-esr URL` forwards one after
# another. Medians of alternating rounds, on every core and on two (taskset -c 0,1); with the
# argument wayland, on every core of headless weston (firefox-cold-wayland.sh).
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
if [[ -z "${TILMORA_OWN_BUS:-}" ]]; then
    exec env TILMORA_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
[[ "${1:-}" != wayland ]] || bench_display=wayland
source "$here/../firefox-desktop.sh"

has_window() {
    if [[ ${bench_display:-x11} == wayland ]]; then
        top_level_windows | grep -q -i '^firefox'
    else
        xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q '0x'
    fi
}

# Firefox's own processes among those of the scratch home, which also holds the X server's.
firefox_processes() {
    local pid
    for pid in $(own_browser_processes); do
        [[ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == /usr/lib/firefox-esr/firefox-esr ]] && echo "$pid"
    done
    return 0
}

firefox_gone() {
    [[ -z "$(firefox_processes)" ]]
}

# Ends the browser, and waits until it has gone with its windows. Its profile neither resumes
# the session after such an end nor counts it towards the safe-mode question (firefox_profile),
# so the next start is a used profile's.
close_browser() {
    local pid
    for pid in $(firefox_processes); do kill -TERM "$pid" 2>/dev/null || true; done
    if ! wait_until 20 firefox_gone; then
        for pid in $(firefox_processes); do kill -KILL "$pid" 2>/dev/null || true; done
    fi
    wait_until 10 eval '! has_window'
    sleep 1
}

# The first search gives the fifteen addresses, as the browser asks for them, for the reference,
# and makes the profile one that has shown a window before.
"$probe" --window-wait --host "$host" --all-sites "$work/query" >/dev/null 2>&1
until_requests "$(now)" 15 >/dev/null
page_requests | sed "s|^|http://$host|" >"$work/addresses"
sleep 2
close_browser
seen=15

# Prints the round's median ratio line for the cores given ("" for all). A round whose reference
# forwarder hangs (Firefox's remote service now and then never answers one) is left out and said so.
rounds() {
    local cores=$1 name=$2 pin=() round start ours theirs first answered
    [[ -n "$cores" ]] && pin=(taskset -c "$cores")
    for round in 1 2 3 4 5; do
        start=$(now)
        "${pin[@]}" "$probe" --window-wait --host "$host" --all-sites "$work/query" >"$work/probe.log" 2>&1 || { cat "$work/probe.log" >&2; exit 1; }
        ours=$(until_requests "$start" $((seen + 15)))
        close_browser
        seen=$(page_requests | wc -l)
        start=$(now)
        first=1
        answered=1
        while read -r address; do
            if ((first)); then
                "${pin[@]}" firefox-esr "$address" >/dev/null 2>&1 &
                until_requests "$start" $((seen + 1)) >/dev/null
                first=0
            else
                "${pin[@]}" timeout 60 firefox-esr "$address" >/dev/null 2>&1 || { answered=0 && break; }
            fi
        done <"$work/addresses"
        if ((answered)); then
            theirs=$(until_requests "$start" $((seen + 15)))
            echo "firefox cold bench${cores:+ on cores $cores}: round $round: search $ours ms, first address asked for and 14 forwards $theirs ms" >&2
            echo "$ours $theirs"
        else
            echo "firefox cold bench${cores:+ on cores $cores}: round $round: search $ours ms; a firefox-esr forward hung, round left out" >&2
        fi
        close_browser
        seen=$(page_requests | wc -l)
    done >"$work/times"
    [[ -s "$work/times" ]] || { echo "no round's reference finished" >&2; exit 1; }
    awk '{ printf "%.4f\n", $1 / $2 }' "$work/times" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }' |
        awk -v name="$name" '{ printf "%s %.2f (goal <= 1.25)\n", name, $1 }'
}

# One row alone with its name as the argument.
case "${1:-}" in
wayland) rounds "" search.firefox15_cold_vs_ready_wayland ;;
search.firefox15_cold_vs_ready) rounds "" search.firefox15_cold_vs_ready ;;
*_2cores) rounds 0,1 search.firefox15_cold_vs_ready_2cores ;;
*)
    rounds "" search.firefox15_cold_vs_ready
    rounds 0,1 search.firefox15_cold_vs_ready_2cores
    ;;
esac
