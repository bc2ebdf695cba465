#!/usr/bin/env bash
# Sets up, builds and runs every test under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the core's tests cross-built for Windows and run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh scripts/packages-build.txt scripts/packages-test.txt
cmake --preset dev
cmake --build --preset dev
ctest --preset dev -j "$(nproc)"

cmake --preset windows-core
cmake --build --preset windows-core
# One throwaway Wine prefix for the whole run, made before the programs start side by side.
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tilmora-wine.XXXXXX")
export WINEPREFIX
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
tests/support/wine-run.sh wineboot --init
ctest --preset windows-core -j "$(nproc)"
