#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks the installed files and the desktop metadata,
# then runs the installed program on a private X server: its main window appears, Default.ini
# comes from the prefix, and one search reaches the recording stub browser.
# Usage: install-test.sh BUILD_DIR   (APP_ID in the environment)
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
build=$1
work=$(mktemp -d)
source "$here/../support/desktop-session.sh"
source "$here/installed-files.sh"
trap 'end_session; rm -rf "$work"' EXIT

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"

check_installed_files "$prefix"
desktop-file-validate "$prefix/share/applications/$APP_ID.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$APP_ID.metainfo.xml" >"$work/appstream.log" ||
    { cat "$work/appstream.log"; exit 1; }

# Defaults that tick one site only: the search below reaches the stub only if these were read.
printf '[Tilmora]\nBrickset=True\n' >"$prefix/share/tilmora/Default.ini"

use_scratch_home
register_stub_browser "$work/addresses"
start_session
"$prefix/bin/tilmora" >"$work/tilmora.log" 2>&1 &
program=$!
session_pids+=("$program")

window=$(wait_for_window "Tilmora v1.40") || { echo "no main window"; cat "$work/tilmora.log"; exit 1; }
xdotool windowactivate --sync "$window"
xdotool key --clearmodifiers ctrl+d
xdotool type --delay 20 "6020 castle"
xdotool key Return
wait_for_line "$work/addresses" || { echo "the stub browser was not started"; cat "$work/tilmora.log"; exit 1; }
recorded=$(cat "$work/addresses")
if [[ "$recorded" != *brickset*"6020 castle"* ]]; then
    echo "unexpected addresses: $recorded"
    exit 1
fi

# File > Exit ends the program; with no settings saved yet it asks nothing.
xdotool key --clearmodifiers ctrl+x
timeout 10 tail --pid="$program" -f /dev/null || { echo "the program did not end"; exit 1; }
echo "installed program ran from $prefix"
