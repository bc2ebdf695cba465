#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The native part of the test command (scripts/test.sh): the dev preset (Debug, AddressSanitizer
# and UndefinedBehaviorSanitizer) built and its tests run, with firefox-esr, chromium, Xvfb,
# openbox, weston and lintian as real counterparts.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/test-progress.sh

say "Configuring and building the dev preset"
cmake --preset dev
cmake --build --preset dev
# Tests labelled "system" change the machine they run on (deb_install installs and removes the
# package with apt, as root): they run in CI, or where TILMORA_SYSTEM_TESTS=1 asks.
selection=(--label-exclude '^system$')
[[ -z "${CI:-}" && "${TILMORA_SYSTEM_TESTS:-}" != 1 ]] || selection=()
say "Running the native tests"
ctest --preset dev -j "$(test_jobs)" "${selection[@]}"
