#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the built program on a private X server with a window manager and drives it with
# real key and mouse events: a query with a space and an ampersand, two sites ticked with
# the mouse, Enter, Yes in the alert dialog. The recording browser must get both addresses
# byte for byte in catalogue order, the ampersand encoded. Then the window is closed: with
# "Show Save Confirm" set the program asks once, Yes saves every setting, and the program
# ends. Last, with the settings folder read-only, Yes at File > Exit warns and the program
# stays open; File > Exit again with No ends it, and the file is as it was.
# Usage: end-to-end-test.sh TILMORA RECORDING_BROWSER SAVER_KEYS
#   SAVER_KEYS: the file of the keys a save writes, one a line, in the order it writes them.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
program=$1
recorder=$2
saver_keys=$3
source "$here/../support/desktop-session.sh"
source "$here/../support/settings-file.sh"

# Clicks at a point given in twips from the top-left corner of a window's client area
# ($3, $4), below a bar of $2 pixels. The layout scales all twips by one factor, so the
# window's width in pixels against its width in twips ($5) gives the factor.
click_twips() {
    local window=$1 bar=$2 x=$3 y=$4 twipsWide=$5 width
    width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
    read -r x y < <(awk -v w="$width" -v t="$twipsWide" -v b="$bar" -v x="$x" -v y="$y" \
        'BEGIN { f = w / t; printf "%d %d\n", x * f, b + y * f }')
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

# The menu bar's height: what the window has above its 3045 twips high client area.
menu_bar_height() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN { printf "%d\n", h - 3045 * w / 4245 }'
}

# True while no visible window has exactly this title.
no_window() {
    ! visible_window "$1" >/dev/null
}

# True when the file holds at least this many bytes.
holds_bytes() {
    [[ -f "$1" && $(stat -c %s "$1") -ge $2 ]]
}

use_scratch_home
register_browser "$recorder %u"
export TILMORA_BROWSER_RECORD="$work/launches"
settings="$XDG_CONFIG_HOME/Tilmora/Settings.ini"
mkdir -p "$(dirname "$settings")"
settings_file "$saver_keys" "Show Save Confirm" >"$settings"
start_session

"$program" >"$work/tilmora.log" 2>&1 &
pid=$!
session_pids+=("$pid")
window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window"
activate_window "$window"
bar=$(menu_bar_height "$window")

# The focus starts in the search box; Enter then comes from a check box, which searches too.
xdotool type --delay 20 "10179 x&wing"
click_twips "$window" "$bar" 3030 1560 4245 # chkpeeron, row 15
click_twips "$window" "$bar" 270 600 4245   # chkauctionbrick, row 1
xdotool key Return

alert=$(wait_for_window "Tilmora - Alert!") || fail "no alert dialog"
click_twips "$alert" 0 967 1147 3015 # cmdyes

# The ampersand would split the site's parameter; the space stays for the browser to encode.
query="10179 x%26wing"
# Each record: the field count, the stub's own path, then the address, each ended by a NUL.
printf '2\0%s\0%s\0' \
    "$recorder" "http://www.auctionbrick.com/cgi-bin/auction/auction.pl?searchstring=$query&searchtype=keyword&action=search" \
    "$recorder" "http://www.peeron.com/cgi-bin/invcgis/psearch?query=$query" >"$work/expected"
wait_until 20 holds_bytes "$work/launches" "$(stat -c %s "$work/expected")" || fail "the browser was not started twice"
cmp "$work/expected" "$work/launches" || fail "unexpected launches: $(tr '\0' ' ' <"$work/launches")"

# The window manager's close keystroke sends the close request; Yes (the default) saves.
activate_window "$window"
xdotool key --clearmodifiers alt+F4
question=$(wait_for_window "Tilmora") || fail "no save question"
activate_window "$question"
xdotool key Return
timeout 20 tail --pid="$pid" -f /dev/null || fail "the program did not end"
wait "$pid" || fail "the program failed"

diff <(settings_file "$saver_keys" AuctionBrick Peeron "Show Save Confirm") "$settings" || fail "unexpected settings file"

# A visible window with this title other than the window $2.
other_window() {
    local found
    for found in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [[ $found == "$2" ]] || { echo "$found"; return 0; }
    done
    return 1
}

# Root writes any folder, so for root the folder is read-only by a mount of the program's own.
cp "$settings" "$work/saved"
folder=$(dirname "$settings")
if ((EUID == 0)); then
    unshare --mount sh -c 'mount --bind -o ro "$1" "$1" && exec "$2"' sh "$folder" "$program" >"$work/read-only.log" 2>&1 &
else
    chmod a-w "$folder"
    "$program" >"$work/read-only.log" 2>&1 &
fi
pid=$!
session_pids+=("$pid")
window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window with the read-only folder"
activate_window "$window"
click_twips "$window" "$bar" 270 600 4245 # chkauctionbrick: now clear
xdotool key ctrl+x
question=$(wait_for_window "Tilmora") || fail "no save question at File > Exit"
activate_window "$question"
xdotool key Return
warning=$(wait_until 30 other_window "Tilmora" "$question") || fail "no warning of the failed save"
activate_window "$warning"
xdotool key Return
wait_until 30 no_window "Tilmora" || fail "the warning stayed"
kill -0 "$pid" 2>/dev/null || fail "the program ended though its settings were not saved"
visible_window "$TILMORA_MAIN_WINDOW_TITLE" >/dev/null || fail "the main window went though its settings were not saved"

# Exit again, and No this time: the program ends and the file is as it was.
activate_window "$window"
xdotool key ctrl+x
question=$(wait_for_window "Tilmora") || fail "no save question at the second File > Exit"
activate_window "$question"
xdotool key alt+n
timeout 20 tail --pid="$pid" -f /dev/null || fail "the program did not end on No"
wait "$pid" || fail "the program failed"
((EUID == 0)) || chmod u+w "$folder"
cmp "$work/saved" "$settings" || fail "the settings file changed"
echo "two addresses launched, settings saved once, program ended; a failed save kept it open"
