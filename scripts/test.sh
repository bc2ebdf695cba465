#!/usr/bin/env bash
# Sets up, builds and runs the tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the core and the program cross-built for Windows (on Qt built from Debian's source),
# its installer, and their tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh scripts/packages-build.txt scripts/packages-test.txt
# Qt for Windows, built once from Debian's source into ~/.cache/tilmora and then reused;
# first, since the presets test configures the windows preset too.
scripts/qt-for-windows.sh
cmake --preset dev
cmake --build --preset dev
# Tests labelled "system" change the machine they run on (deb_install installs and removes
# the package with apt): they run in CI, or where TILMORA_SYSTEM_TESTS=1 asks for them.
if [[ -n "${CI:-}" || "${TILMORA_SYSTEM_TESTS:-}" == 1 ]]; then
    ctest --preset dev -j "$(nproc)"
else
    ctest --preset dev -j "$(nproc)" --label-exclude '^system$'
fi

cmake --preset windows-core
cmake --build --preset windows-core
# One throwaway Wine prefix for the whole run, made before the programs start side by side.
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tilmora-wine.XXXXXX")
export WINEPREFIX
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
tests/support/wine-run.sh wineboot --init
ctest --preset windows-core -j "$(nproc)"

# The program for Windows, its installer, and the windows' tests and the installed program's
# end-to-end test under Wine, each in a prefix of its own.
cmake --preset windows
cmake --build --preset windows
ctest --preset windows -j "$(nproc)"
