#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, checks the installed files and the desktop metadata,
# then runs the installed program on a private X server: its main window appears, Default.ini
# comes from the prefix, one search reaches the recording stub browser, and the quick search
# starts the helper program from the prefix.
# Usage: install-test.sh BUILD_DIR RECORDING_BROWSER
#   (APP_ID, SOURCE_DIR and SOURCE_FILES_URL in the environment)
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
build=$1
recording_browser=$2
source "$here/../support/desktop-session.sh"
source "$here/installed-files.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

check_installed_files "$prefix"
desktop-file-validate "$prefix/share/applications/$APP_ID.desktop"

# The one instance on the session bus, and the desktop searches' files with exactly the keys
# their readers document: D-Bus activation (the entry's DBusActivatable and the bus's service
# file), GNOME Shell's search provider (its .ini) and KRunner's D-Bus runner (a plugin entry).
# keys_of FILE GROUP: the file's "key=value" lines of that group, sorted.
keys_of() {
    awk -v group="[$2]" '/^\[/ { inside = ($0 == group); next } inside && /=/ { print }' "$1" | LC_ALL=C sort
}
grep -qx "DBusActivatable=true" "$prefix/share/applications/$APP_ID.desktop" || { echo "not DBusActivatable"; exit 1; }
# The service names the program by the path of the configured prefix (for the package /usr).
service=$(keys_of "$prefix/share/dbus-1/services/$APP_ID.service" "D-BUS Service")
[[ $service == "Exec=/"*"/bin/tilmora --dbus-service"$'\n'"Name=$APP_ID" ]] || { echo "the D-Bus service file: $service"; exit 1; }
diff <(printf '%s\n' "BusName=$APP_ID" "DesktopId=$APP_ID.desktop" "ObjectPath=/io/github/tilmora/Tilmora/SearchProvider" \
    "Version=2") <(keys_of "$prefix/share/gnome-shell/search-providers/$APP_ID.search-provider.ini" "Shell Search Provider") ||
    { echo "the search provider's .ini"; exit 1; }
runner="$prefix/share/krunner/dbusplugins/$APP_ID.desktop"
desktop-file-validate "$runner"
runner_keys='^(Type=Service|Name(\[[a-z]+\])?=.+|Comment(\[[a-z]+\])?=.+|Icon=|X-KDE-ServiceTypes=Plasma/Runner|X-KDE-PluginInfo-Name=|X-KDE-PluginInfo-EnabledByDefault=true|X-Plasma-API=DBus2|X-Plasma-DBusRunner-Service=|X-Plasma-DBusRunner-Path=/io/github/tilmora/Tilmora/Runner)'
unknown=$(keys_of "$runner" "Desktop Entry" | grep -Ev "$runner_keys" || true)
[[ -z $unknown ]] || { echo "the runner's entry has keys KRunner does not read: $unknown"; exit 1; }
grep -qx "X-Plasma-DBusRunner-Service=$APP_ID" "$runner" || { echo "the runner's bus name"; exit 1; }
metainfo="$prefix/share/metainfo/$APP_ID.metainfo.xml"
# Not even a pedantic remark (appstreamcli passes those with status 0), but for the capital in
# the id: the desktop entry is D-Bus activated, so its name must be the bus name, which has it.
appstreamcli validate --no-net --pedantic --explain "$metainfo" >"$work/appstream.log" 2>&1 &&
    ! grep '^[EWIP]: ' "$work/appstream.log" | grep -q -v '^P: .*cid-contains-uppercase-letter' ||
    { cat "$work/appstream.log"; exit 1; }
# The screenshot's address names the committed picture of the main window.
screenshot=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")
[[ "$screenshot" == "$SOURCE_FILES_URL"data/screenshots/main-window.png ]] || { echo "screenshot: $screenshot"; exit 1; }
[[ $(file -b "$SOURCE_DIR/${screenshot#"$SOURCE_FILES_URL"}") == "PNG image data"* ]] || { echo "no picture at $screenshot"; exit 1; }

# Defaults that tick one site only: the search below reaches the stub only if these were read.
defaults="$prefix/share/tilmora/Default.ini"
printf '[Tilmora]\nBrickset=True\nLugnet Popup=False\n' >"$defaults"

use_scratch_home
register_browser "$recording_browser %u"
export TILMORA_BROWSER_RECORD="$work/launches"
start_session
# The quick search's page must not reach out to the real site: a proxy that refuses everything.
use_web_engine_flags 127.0.0.1:9
"$prefix/bin/tilmora" >"$work/tilmora.log" 2>&1 &
program=$!
session_pids+=("$program")
window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window"
# X desktops tie the window to its entry by the window's class.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$APP_ID.desktop")
[[ $(xprop -id "$window" WM_CLASS) == *"\"$wm_class\""* ]] || fail "window class: $(xprop -id "$window" WM_CLASS)"
activate_window "$window"
xdotool key --clearmodifiers ctrl+d
xdotool type --delay 20 "6020 castle"
xdotool key Return
wait_for_line "$TILMORA_BROWSER_RECORD" || fail "the stub browser was not started"
# The stub's record: the field count, the stub's own path, then the address, each ended by a NUL.
launches=$(tr '\0' '|' <"$TILMORA_BROWSER_RECORD")
[[ "$launches" == "2|$recording_browser|http://"*"/search.aspx?Query=6020 castle|" ]] || fail "unexpected launches: $launches"

# Now only the quick search: its window comes from the helper under the prefix.
printf '[Tilmora]\nBrickset=False\nLugnet Popup=True\n' >"$defaults"
activate_window "$window"
xdotool key --clearmodifiers ctrl+d
xdotool key Return
wait_for_window "Tilmora - Lugnet Set Popup" >/dev/null || fail "no quick-search window"
[[ "$(tr '\0' '|' <"$TILMORA_BROWSER_RECORD")" == "$launches" ]] || fail "the quick search started a browser"

# File > Exit ends the program and its helper; with no settings saved yet it asks nothing.
activate_window "$window"
xdotool key --clearmodifiers ctrl+x
timeout 10 tail --pid="$program" -f /dev/null || fail "the program did not end"
helper_gone() { ! pgrep -f "^$prefix/libexec/tilmora/tilmora-popup" >/dev/null; }
wait_until 10 helper_gone || fail "the helper outlived the program"

# In German, both programs find their translations from where they lie: the alert of a
# search of two sites, then the quick search's window, carry German titles.
printf '[Tilmora]\nBrickset=True\nPeeron=True\nLugnet Popup=False\n' >"$defaults"
LANGUAGE=de "$prefix/bin/tilmora" >"$work/tilmora-de.log" 2>&1 &
program=$!
session_pids+=("$program")
window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window in German"
activate_window "$window"
xdotool key --clearmodifiers ctrl+d
xdotool type --delay 20 "6020"
xdotool key Return
alert=$(wait_for_window "Tilmora - Achtung!") || fail "no German alert"
# The close keystroke answers No.
activate_window "$alert"
xdotool key --clearmodifiers alt+F4
printf '[Tilmora]\nLugnet Popup=True\n' >"$defaults"
activate_window "$window"
xdotool key --clearmodifiers ctrl+d
xdotool key Return
wait_for_window "Tilmora - Lugnet-Set-Schnellsuche" >/dev/null || fail "no German quick-search window"
activate_window "$window"
xdotool key --clearmodifiers ctrl+x
timeout 10 tail --pid="$program" -f /dev/null || fail "the program did not end"
echo "installed program ran from $prefix, in English and German"
