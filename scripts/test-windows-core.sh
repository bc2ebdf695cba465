#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows core part of the test command (scripts/test.sh): search, browser launch and
# settings cross-built for 64-bit Windows with MinGW-w64 (the windows-core preset), their tests
# run under Wine, headless, in one throwaway prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/test-progress.sh

say "Configuring and building the windows-core preset"
cmake --preset windows-core
cmake --build --preset windows-core
fail() {
    echo "$1" >&2
    exit 1
}
source tests/support/wine.sh
# Made before the tests start side by side in it.
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tilmora-wine.XXXXXX")
export WINEPREFIX
trap 'end_wine; rm -rf "$WINEPREFIX"' EXIT
say "Making a Wine prefix"
tests/support/wine-run.sh wineboot --init
say "Running the core's tests under Wine"
ctest --preset windows-core -j "$(test_jobs)"
