#!/usr/bin/env bash
# Sets up, builds and runs the tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh scripts/packages-build.txt scripts/packages-test.txt
cmake --preset dev
cmake --build --preset dev
# Tests labelled "system" change the machine they run on (deb_install installs and removes
# the package with apt): they run in CI, or where TILMORA_SYSTEM_TESTS=1 asks for them.
if [[ -n "${CI:-}" || "${TILMORA_SYSTEM_TESTS:-}" == 1 ]]; then
    ctest --preset dev -j "$(nproc)"
else
    ctest --preset dev -j "$(nproc)" --label-exclude '^system$'
fi
