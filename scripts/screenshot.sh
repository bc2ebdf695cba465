#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tilmora and saves a picture of its main window, title bar included, as it looks on
# a private X server with a window manager: two sites ticked and a set number typed.
# Usage: scripts/screenshot.sh [PNG]   (default data/screenshots/main-window.png)
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-data/screenshots/main-window.png}")
scripts/install-deps.sh scripts/packages-build.txt scripts/packages-test.txt scripts/packages-screenshot.txt
cmake --preset start >/dev/null
cmake --build --preset start --target tilmora >/dev/null
source build/start/window-titles.sh

source tests/support/desktop-session.sh
use_scratch_home
mkdir -p "$XDG_CONFIG_HOME/Tilmora"
printf '[Tilmora]\nBricklink=True\nBrickset=True\n' >"$XDG_CONFIG_HOME/Tilmora/Settings.ini"
start_session

build/start/bin/tilmora >"$work/tilmora.log" 2>&1 &
session_pids+=($!)
window=$(wait_for_window "$TILMORA_MAIN_WINDOW_TITLE") || fail "no main window"
activate_window "$window"
xdotool type --delay 20 "10179"
# Lets the last keystroke's repaint reach the server before the picture is taken.
sleep 0.5
mkdir -p "$(dirname "$output")"
import -frame -strip -window "$window" "$output"
echo "saved $output"
