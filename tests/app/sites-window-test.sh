#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Sites window as a user works it over the accessibility bus, on a private X server with a
# window manager: Edit > Sites..., a site added and moved up past the last built-in one, OK;
# the new box and Peeron ticked, a query, Search, Yes. The recording browser must get the new
# site's address, then Peeron's, in the list's order. Then Edit > Sites..., a keyword typed
# on Brickset's row, OK, and a search of "kw 10179": the browser gets Brickset's address
# alone. Then Edit > Sites..., "Restore the built-in sites", OK: the settings file's site
# list is the built-in one again, and its ticks are as the first save left them.
# Usage: sites-window-test.sh TILMORA RECORDING_BROWSER
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$1
recorder=$2
if [[ -z "${DBUS_SESSION_BUS_ADDRESS:-}" || -z "${TILMORA_OWN_BUS:-}" ]]; then
    exec env TILMORA_OWN_BUS=1 dbus-run-session -- "$0" "$@"
fi
source "$here/../support/desktop-session.sh"
press="$here/../support/atspi-press.py"

# Works each control, given as ROLE|NAME[|TEXT or --until ROLE NAME], one after the other.
work_controls() {
    local control
    for control in "$@"; do
        IFS='|' read -r -a control <<<"$control"
        "$press" tilmora "${control[@]}" || fail "cannot work the ${control[0]} ${control[1]}"
    done
}

holds_bytes() {
    [[ -f "$1" && $(stat -c %s "$1") -ge $2 ]]
}

# True when the settings file's [Sites] holds exactly these keys, in this order.
sites_are() {
    [[ -f "$settings" ]] &&
        diff <(printf '%s\n' "$@") <(sed -n '/^\[Sites\]/,/^\[/{/^\[/d;s/=.*//;p}' "$settings") >/dev/null
}

use_scratch_home
register_browser "$recorder %u"
export TILMORA_BROWSER_RECORD="$work/launches"
settings="$XDG_CONFIG_HOME/Tilmora/Settings.ini"
mkdir -p "$(dirname "$settings")"
printf '[Tilmora]\nPeeron=False\n' >"$settings"
start_session || fail "no X session"
start_accessibility_bus || fail "no accessibility bus"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=1 "$program" >"$work/tilmora.log" 2>&1 &
session_pids+=($!)

# The sixteenth row, the new one, moves up past Peeron.
work_controls "menu item|Sites..." "push button|Add a site" "text|Name of site 16|Rebrickable" \
    "text|Address of site 16|https://rebrickable.com/search/?q=%s" "push button|Move site 16 up" "push button|OK"
wait_until 20 sites_are AuctionBrick BIPortal Bricklink "Bricklink Catalog" Brickset Brickshelf Ebay \
    "Ebay Australia" "Ebay Germany" "Ebay France" Lego Lugnet "Lugnet News" MISBI Rebrickable Peeron ||
    fail "OK did not write the list: $(cat "$settings")"
grep -q -x 'Peeron=False' "$settings" || fail "OK changed the ticks on disk"

work_controls "check box|Peeron" "check box|Rebrickable" "text|Enter search query here:|10179" \
    "push button|Search|--until|push button|Yes" "push button|Yes"
printf '2\0%s\0%s\0' "$recorder" "https://rebrickable.com/search/?q=10179" \
    "$recorder" "http://www.peeron.com/cgi-bin/invcgis/psearch?query=10179" >"$work/expected"
wait_until 20 holds_bytes "$work/launches" "$(stat -c %s "$work/expected")" || fail "the browser was not started twice"
cmp "$work/expected" "$work/launches" || fail "unexpected launches: $(tr '\0' ' ' <"$work/launches")"

work_controls "menu item|Sites..." "text|Keywords of site 5|kw" "push button|OK"
wait_until 20 grep -q -x 'kw=Brickset' "$settings" || fail "OK did not write the keyword: $(cat "$settings")"
rm "$work/launches"
work_controls "text|Enter search query here:|kw 10179" "push button|Search"
printf '2\0%s\0%s\0' "$recorder" "http://www.brickset.com/search.aspx?Query=10179" >"$work/expected"
wait_until 20 holds_bytes "$work/launches" "$(stat -c %s "$work/expected")" || fail "the keyword's search started no browser"
cmp "$work/expected" "$work/launches" || fail "unexpected launches: $(tr '\0' ' ' <"$work/launches")"

work_controls "menu item|Sites..." "push button|Restore the built-in sites" "push button|OK"
wait_until 20 sites_are AuctionBrick BIPortal Bricklink "Bricklink Catalog" Brickset Brickshelf Ebay \
    "Ebay Australia" "Ebay Germany" "Ebay France" Lego Lugnet "Lugnet News" MISBI Peeron ||
    fail "Restore and OK did not bring the built-in list back: $(cat "$settings")"
grep -q -x 'Peeron=False' "$settings" || fail "OK changed the ticks on disk"
echo "the site added, moved, ticked and searched in the list's order, a keyword searched, and the built-in list restored"
