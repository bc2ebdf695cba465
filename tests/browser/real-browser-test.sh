#!/usr/bin/env bash
# A search over all fifteen sites into a real browser made the default of a private desktop
# (Xvfb, openbox, a session bus, HOME and XDG folders of its own), with every site's host
# pointed at an HTTP server on 127.0.0.1: twice, with the browser not yet running and then
# running. The server must receive the fifteen requests in catalogue order each time, path and
# query exact, and the browser must show one window and no other (no profile error).
# Usage: real-browser-test.sh firefox-esr|chromium LAUNCH_PROBE HTTP_SERVER
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
browser=$1 probe=$2 server=$3
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" || -z "${TILMORA_OWN_BUS:-}" ]]; then
    exec env TILMORA_OWN_BUS=1 dbus-run-session -- "$0" "$@"
fi
work=$(mktemp -d)
source "$here/../support/desktop-session.sh"

# The browser's processes: those that carry this test's home.
own_processes() {
    grep -l -s -z -x "HOME=$HOME" /proc/[0-9]*/environ | cut -d/ -f3 || true
}
cleanup() {
    end_session
    local pid tries=0
    while [[ -n "$(own_processes)" ]] && ((++tries < 50)); do sleep 0.1; done
    for pid in $(own_processes); do kill -9 "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "$browser: $1"
    exit 1
}

use_scratch_home
start_session
mkdir -p "$XDG_DATA_HOME/applications"
export XDG_CONFIG_DIRS="$work/system-config" XDG_DATA_DIRS=/usr/share
case "$browser" in
firefox-esr)
    command -v firefox-esr >/dev/null || fail "firefox-esr is not installed"
    entry=firefox-esr.desktop
    # A profile of its own, with the first-run pages, updates and reports off.
    profile="$HOME/.mozilla/firefox/tilmora"
    mkdir -p "$profile"
    printf '[Profile0]\nName=tilmora\nIsRelative=1\nPath=tilmora\nDefault=1\n\n[General]\nStartWithLastProfile=1\nVersion=2\n' \
        >"$HOME/.mozilla/firefox/profiles.ini"
    export MOZ_LEGACY_PROFILES=1
    for pref in '"app.update.auto", false' '"app.normandy.enabled", false' \
        '"browser.shell.checkDefaultBrowser", false' '"browser.startup.homepage_override.mstone", "ignore"' \
        '"browser.aboutwelcome.enabled", false' '"startup.homepage_welcome_url", ""' \
        '"browser.startup.page", 0' '"datareporting.policy.dataSubmissionEnabled", false' \
        '"datareporting.healthreport.uploadEnabled", false' '"toolkit.telemetry.reportingpolicy.firstRun", false' \
        '"browser.safebrowsing.malware.enabled", false' '"browser.safebrowsing.phishing.enabled", false' \
        '"browser.safebrowsing.downloads.enabled", false' '"extensions.update.enabled", false' \
        '"extensions.getAddons.cache.enabled", false' '"network.captive-portal-service.enabled", false' \
        '"network.connectivity-service.enabled", false' '"network.dns.disablePrefetch", true' \
        '"network.prefetch-next", false' '"browser.newtabpage.enabled", false' \
        '"browser.region.update.enabled", false' '"media.gmp-manager.updateEnabled", false' \
        '"services.settings.server", "http://127.0.0.1:9/"' '"browser.tabs.warnOnClose", false' \
        '"browser.sessionstore.resume_from_crash", false' '"browser.uitour.enabled", false'; do
        echo "user_pref($pref);"
    done >"$profile/user.js"
    ;;
chromium)
    command -v chromium >/dev/null || fail "chromium is not installed"
    entry=chromium.desktop
    # A private copy of the installed entry: as root Chromium needs --no-sandbox, and the
    # other options keep it from the network and from first-run pages.
    flags="--no-first-run --no-default-browser-check --disable-background-networking"
    flags+=" --disable-component-update --disable-sync --password-store=basic"
    ((EUID == 0)) && flags+=" --no-sandbox"
    sed "s|^Exec=/usr/bin/chromium|Exec=/usr/bin/chromium $flags|" /usr/share/applications/chromium.desktop \
        >"$XDG_DATA_HOME/applications/chromium.desktop"
    ;;
*) fail "unknown browser" ;;
esac
printf '[Default Applications]\nx-scheme-handler/http=%s\n' "$entry" >"$XDG_CONFIG_HOME/mimeapps.list"

"$server" "$work/requests" >"$work/port" 2>"$work/server.log" &
session_pids+=($!)
wait_for_line "$work/port" || fail "the HTTP server did not start"
host="127.0.0.1:$(cat "$work/port")"

# The fifteen sites in catalogue order, with the query as the browser sends it.
boxes=(chkauctionbrick chkbiportal chkbricklink chkbricklinkcat chkbrickset chkbrickshelf chkebay
    chkebayau chkebayde chkebayfr chklego chklugnet chklugnetnews chkmisbi chkpeeron)
q="Tilmora%2010179"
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
printf 'Tilmora 10179' >"$work/query"

# The page requests so far; the browser also asks for icons.
pages() {
    grep -v -x '/favicon.ico' "$work/requests" 2>/dev/null || true
}

# The top-level windows the window manager has been given.
windows() {
    xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' | wc -l
}

search() {
    local run=$1 tries=0
    "$probe" --host "$host" "$work/query" "${boxes[@]}" >"$work/probe-$run.log" 2>&1 || fail "$run: the probe failed"
    grep "^message: " "$work/probe-$run.log" && fail "run $run: the probe showed messages"
    until (($(pages | wc -l) >= 15 * run)); do
        ((++tries < 600)) || fail "run $run: only $(pages | wc -l) requests: $(pages)"
        sleep 0.1
    done
    sleep 1 # anything more, or a dialog, would come now
    diff <(cat "$work/expected") <(pages | sed -n "$((15 * run - 14)),\$p") || fail "run $run: wrong requests"
    (($(windows) == 1)) || fail "run $run: $(windows) windows: $(xprop -root _NET_CLIENT_LIST)"
}

search 1 # cold
search 2 # warm
echo "$browser: fifteen pages in catalogue order, cold and warm, in one window"
