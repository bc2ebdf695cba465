#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer and the installed program under Wine, on a private X server with a
# window manager, driven by real key events: a silent install into C:\Program Files\Tilmora,
# a start from there, a query with two sites ticked and Enter, and a recording stub browser
# registered as Windows registers one must get both addresses in catalogue order. The
# settings an older version left beside the program come along into %APPDATA%\Tilmora (they
# turn the alert off here), a save lands there, and a silent uninstall removes the program's
# folder. A missing Wine fails the test.
# Usage: windows-install-test.sh SETUP RECORDER SAVER_KEYS
#   SAVER_KEYS: the file of the keys a save writes, one a line, in the order it writes them.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
setup=$1
recorder=$2
saver_keys=$3
source "$here/../support/desktop-session.sh"
source "$here/../support/wine.sh"
source "$here/../support/settings-file.sh"
export WINEPREFIX=$work/prefix
on_exit() { end_wine; }

# The prefix's Wine desktop draws on the X server it started with.
start_session || fail "no X session"
make_desktop_prefix "$work/wineboot.log"
folder="$WINEPREFIX/drive_c/Program Files/Tilmora"

"$wine" "$setup" /S >"$work/setup.log" 2>&1 || fail "the silent install failed"
"$wineserver" -w
for file in tilmora.exe Default.ini Qt6Widgets.dll libstdc++-6.dll platforms/qwindows.dll \
    translations/tilmora_de.qm translations/qtbase_de.qm translations/tilmora_ja.qm translations/qtbase_ja.qm \
    translations/tilmora_sv.qm uninstall.exe LICENSE.txt; do
    [[ -f "$folder/$file" ]] || fail "the install has no $file"
done
[[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tilmora/Tilmora.lnk" ]] ||
    fail "the install made no Start-menu entry"
grep -q '^ *GNU GENERAL PUBLIC LICENSE$' "$folder/LICENSE.txt" || fail "LICENSE.txt holds no GPL"
# The uninstall entry of Windows' Apps list names its publisher.
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tilmora' /v Publisher \
    2>/dev/null | tr -d '\r' | grep -q 'Publisher.*REG_SZ.*Tilmora developers' || fail "the uninstall entry names no publisher"
# What an older version saved beside the program.
settings_file "$saver_keys" "Don't Show Alert" >"$folder/Settings.ini"
cp "$folder/Settings.ini" "$work/old-settings"

"$wine" reg add 'HKCR\http\shell\open\command' /ve /d "\"$(windows_path "$recorder")\" \"%1\"" /f \
    >"$work/reg.log" 2>&1 || fail "could not register the stub browser"

export TILMORA_BROWSER_RECORD
TILMORA_BROWSER_RECORD=$(windows_path "$work/launches")
"$wine" 'C:\Program Files\Tilmora\tilmora.exe' >"$work/tilmora.log" 2>&1 &
pid=$!
session_pids+=("$pid")
# Wine may make a window's X window anew while it is being shown, so the keys wait until
# the X focus is on a main window that is there to stay.
main_window_focused() {
    local found
    found=$(visible_window "$TILMORA_MAIN_WINDOW_TITLE") || return 1
    [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$found" ]] && return 0
    xdotool windowactivate "$found" 2>/dev/null || true
    return 1
}
wait_for_window "$TILMORA_MAIN_WINDOW_TITLE" >/dev/null || fail "no main window"
wait_until 30 main_window_focused || fail "the main window never got the focus"

# The focus starts in the search box; Tab goes to Search, then to the sites in their order.
xdotool type --delay 40 "10179 xwing"
xdotool key --delay 100 Tab Tab space Tab space Return

addresses() { [[ -f "$work/launches" ]] && tr '\0' '\n' <"$work/launches" | grep '^http' || true; }
two_launches() { [[ $(addresses | wc -l) -ge 2 ]]; }
wait_until 30 two_launches || fail "the browser was not started twice: $(addresses)"
diff <(printf '%s\n' \
    "http://www.auctionbrick.com/cgi-bin/auction/auction.pl?searchstring=10179 xwing&searchtype=keyword&action=search" \
    "http://bi.lego.com/instructions/common/search-action.cfm?search=10179 xwing") <(addresses) ||
    fail "unexpected launches"

# File > Save Current Settings, into the user's own folder.
wait_until 30 main_window_focused || fail "the main window did not get the focus back"
xdotool key ctrl+s
user_file=$(find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/Tilmora/Settings.ini' | head -n 1)
saved() { [[ -n "$user_file" ]] && tr -d '\r' <"$user_file" | grep -qx 'AuctionBrick=True'; }
wait_until 20 saved || fail "no settings saved in %APPDATA%\\Tilmora: ${user_file:-none}"
diff <(settings_file "$saver_keys" AuctionBrick BIPortal "Don't Show Alert") <(tr -d '\r' <"$user_file") ||
    fail "unexpected settings file"
cmp "$work/old-settings" "$folder/Settings.ini" || fail "the file beside the program was written"

# File > Exit by its shortcut.
xdotool key ctrl+x
timeout 30 tail --pid="$pid" -f /dev/null ||
    fail "the program did not end; windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>&1 | tr '\n' ' ')"
wait "$pid" || fail "the program failed"

"$wine" 'C:\Program Files\Tilmora\uninstall.exe' /S >"$work/uninstall.log" 2>&1 || fail "the silent uninstall failed"
# The uninstaller runs on from a copy of itself, and ends with its work.
"$wineserver" -w
wait_until 30 test ! -e "$folder" || fail "Program Files\\Tilmora is still there: $(ls "$folder")"
echo "installed, two addresses launched, settings carried over and saved in %APPDATA%, uninstalled"
