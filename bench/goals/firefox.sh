#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With Firefox ESR running on a private desktop: a search over the fifteen sites, from its
# start to the fifteenth request at a local HTTP server, against fifteen `firefox-esr URL`
# commands started one after another, each waited for, to the same server. Medians of
# alternating rounds.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
if [[ -z "${TILMORA_OWN_BUS:-}" ]]; then
    exec env TILMORA_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$here/../firefox-desktop.sh"

# Firefox starts and settles before anything is timed; the first search gives the fifteen
# addresses, as the browser asks for them, for the reference.
"$probe" --host "$host" --all-sites "$work/query" >/dev/null 2>&1
until_requests "$(now)" 15 >/dev/null
page_requests | sed "s|^|http://$host|" >"$work/addresses"
sleep 3
seen=15
for round in 1 2 3 4 5; do
    start=$(now)
    "$probe" --host "$host" --all-sites "$work/query" >/dev/null 2>&1
    # Counted out here: an expansion inside $(...) changes the subshell's copy alone.
    seen=$((seen + 15))
    ours=$(until_requests "$start" "$seen")
    start=$(now)
    while read -r address; do
        firefox-esr "$address" >/dev/null 2>&1
    done <"$work/addresses"
    seen=$((seen + 15))
    theirs=$(until_requests "$start" "$seen")
    echo "firefox bench: round $round: search $ours ms, 15 firefox-esr commands $theirs ms" >&2
    echo "$ours $theirs"
done >"$work/times"
sort -n <(awk '{ printf "%.4f\n", $1 / $2 }' "$work/times") | sed -n 3p |
    awk '{ printf "search.firefox15_vs_forwards %.2f (goal <= 1.2)\n", $1 }'
