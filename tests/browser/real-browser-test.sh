#!/usr/bin/env bash
# A search over all fifteen sites into a real browser made the default of a private desktop
# (Xvfb, openbox, a session bus, HOME and XDG folders of its own), with every site's host
# pointed at an HTTP server on 127.0.0.1: twice, with the browser not yet running and then
# running. The query holds every character that would break an address. The server must
# receive the fifteen requests in catalogue order each time, path and query exact, each
# query parameter decoded as a site decodes it must be the text typed, and the browser must
# show one window and no other (no profile error).
# Usage: real-browser-test.sh firefox-esr|chromium LAUNCH_PROBE HTTP_SERVER
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
browser=$1 probe=$2 server=$3
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" || -z "${TILMORA_OWN_BUS:-}" ]]; then
    exec env TILMORA_OWN_BUS=1 dbus-run-session -- "$0" "$@"
fi
source "$here/../support/desktop-session.sh"
source "$here/../support/real-browser.sh"
on_exit() { end_browser; }

use_scratch_home
start_session
register_real_browser "$browser" || fail "cannot make it the default browser"
start_request_server "$server" || fail "no HTTP server"

# The fifteen sites in catalogue order, with the query as the browser sends it: Tilmora
# encodes & # + ; and %, the browser the spaces.
typed='A & B #1+2; 100%'
q="A%20%26%20B%20%231%2B2%3B%20100%25"
cat >"$work/expected" <<EOT
/cgi-bin/auction/auction.pl?searchstring=$q&searchtype=keyword&action=search
/instructions/common/search-action.cfm?search=$q
/search.asp?q=$q
/catalogList.asp?q=$q
/search.aspx?Query=$q
/cgi-bin/search.cgi?q=$q
/search/search.dll?query=$q&category2=18998
/search/search.dll?query=$q&category2=1186
/search/search.dll?query=$q&category1=13315
/search/search.dll?query=$q&category2=1186
/searchResults.asp?q=$q
/set/?q=$q
/?q=$q
/N.asp?q=$q
/cgi-bin/invcgis/psearch?query=$q
EOT
printf '%s' "$typed" >"$work/query"

# The top-level windows the window manager has been given.
windows() {
    xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' | wc -l
}

# True once the server has seen at least $1 page requests.
requests_reach() {
    (($(page_requests | wc -l) >= $1))
}

# The fifteen requests, each once, in catalogue order. A browser fetches the pages of two tabs
# that it opened a few milliseconds apart in an order of its own, so two neighbours may swap;
# without the waits between starts, pages are lost or come far from their places.
in_catalogue_order() {
    cmp -s <(sort "$work/expected") <(sort "$1") || return 1
    # Each request takes the first unused expected line like it; it must lie next to its place.
    awk 'NR == FNR { want[NR - 1] = $0; n = NR; next }
        { for (i = 0; i < n; ++i) if (!(i in used) && want[i] == $0) break
          if (i == n || i - place > 1 || place - i > 1) exit 1
          used[i] = 1; ++place }' "$work/expected" "$1"
}

# The first parameter of each request, form-decoded as a site's script reads it ('+' a
# space, then the escapes), one a line.
site_queries() {
    python3 -c 'import sys, urllib.parse
for line in sys.stdin:
    print(urllib.parse.parse_qsl(urllib.parse.urlsplit(line.rstrip("\n")).query, keep_blank_values=True)[0][1])' <"$1"
}

search() {
    local run=$1
    # Two eBay sites share a path: one of them by another loopback name, so that the browser
    # has two addresses. Firefox fetches an address that two of its tabs open once more.
    "$probe" --host "$host" --host-of ebayfr "localhost:${host##*:}" "$work/query" "${all_site_boxes[@]}" >"$work/probe-$run.log" 2>&1 || fail "$run: the probe failed"
    grep "^message: " "$work/probe-$run.log" && fail "run $run: the probe showed messages"
    wait_until 60 requests_reach $((15 * run)) ||
        fail "run $run: only $(page_requests | wc -l) requests: $(page_requests)"
    sleep 1 # anything more, or a dialog, would come now
    page_requests | sed -n "$((15 * run - 14)),\$p" >"$work/got-$run"
    in_catalogue_order "$work/got-$run" || fail "run $run: wrong requests: $(diff "$work/expected" "$work/got-$run")"
    local read others
    read=$(site_queries "$work/got-$run") || fail "run $run: the requests could not be decoded"
    others=$(grep -v -x -F -e "$typed" <<<"$read" || true)
    [[ -z "$others" ]] || fail "run $run: the sites would read $others, not $typed"
    (($(windows) == 1)) || fail "run $run: $(windows) windows: $(xprop -root _NET_CLIENT_LIST)"
}

search 1 # cold
search 2 # warm
echo "$browser: fifteen pages in catalogue order, cold and warm, in one window"
