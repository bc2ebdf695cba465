#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine, headless, in a throwaway prefix: wine-run.sh PROGRAM [ARGS...]
# A caller that runs several programs in one prefix sets WINEPREFIX itself and removes it.
# The program's exit status is this script's; a missing Wine is a failure, never a skip.
set -euo pipefail
fail() {
    echo "wine-run.sh: $1" >&2
    exit 1
}
source "$(dirname "$(readlink -f "$0")")/wine.sh"

if [[ -z "${WINEPREFIX:-}" ]]; then
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tilmora-wine.XXXXXX")
    trap 'end_wine; rm -rf "$WINEPREFIX"' EXIT
fi
export WINEPREFIX
# Headless: no window of the program reaches the caller's display.
unset DISPLAY WAYLAND_DISPLAY
run_under_wine "$@"
