#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The cold Firefox search of firefox-cold.sh on Wayland (headless weston), where the launch
# knows the browser's start only by what the session bus shows: on every core.
set -euo pipefail
exec bash "$(dirname "$(readlink -f "$0")")/firefox-cold.sh" wayland
