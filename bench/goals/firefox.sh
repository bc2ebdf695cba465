#!/usr/bin/env bash
# With Firefox ESR running on a private desktop: a search over the fifteen sites, from its
# start to the fifteenth request at a local HTTP server, against fifteen `firefox-esr URL`
# commands started one after another, each waited for, to the same server. Medians of
# alternating rounds.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
if [[ -z "${TILMORA_OWN_BUS:-}" ]]; then
    exec env TILMORA_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$here/../../tests/support/desktop-session.sh"
source "$here/../../tests/support/real-browser.sh"
on_exit() { end_browser; }
use_scratch_home
start_session
register_real_browser firefox-esr >&2
start_request_server "$TILMORA_BUILD/bin/quick-search-server" >&2
probe="$TILMORA_BUILD/bin/tilmora-launch-probe"
printf 'Tilmora 10179' >"$work/query"

now() { date +%s%N; }
# Milliseconds from $1 (ns) until the server has seen $2 page requests in all.
until_requests() {
    local tries=0
    until (($(page_requests | wc -l) >= $2)); do
        ((++tries < 3000)) || { echo "only $(page_requests | wc -l) requests" >&2; exit 1; }
        sleep 0.005
    done
    echo $((($(now) - $1) / 1000000))
}

# Firefox starts and settles before anything is timed; the first search gives the fifteen
# addresses, as the browser asks for them, for the reference.
"$probe" --host "$host" "$work/query" "${all_site_boxes[@]}" >/dev/null 2>&1
until_requests "$(now)" 15 >/dev/null
page_requests | sed "s|^|http://$host|" >"$work/addresses"
sleep 3
seen=15
for round in 1 2 3 4 5; do
    start=$(now)
    "$probe" --host "$host" "$work/query" "${all_site_boxes[@]}" >/dev/null 2>&1
    ours=$(until_requests "$start" $((seen += 15)))
    start=$(now)
    while read -r address; do
        firefox-esr "$address" >/dev/null 2>&1
    done <"$work/addresses"
    theirs=$(until_requests "$start" $((seen += 15)))
    echo "firefox bench: round $round: search $ours ms, 15 firefox-esr commands $theirs ms" >&2
    echo "$ours $theirs"
done >"$work/times"
sort -n <(awk '{ printf "%.4f\n", $1 / $2 }' "$work/times") | sed -n 3p |
    awk '{ printf "search.firefox15_vs_forwards %.2f (goal <= 1.2)\n", $1 }'
