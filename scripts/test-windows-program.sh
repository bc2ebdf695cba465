#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program part of the test command (scripts/test.sh): Qt for Windows, built once
# into ~/.cache/tilmora (scripts/qt-for-windows.sh), then the program for Windows on it and its
# installer (the windows preset), and the windows' tests, the installer's and the presets'
# under Wine, each in a prefix of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/test-progress.sh

say "Qt for Windows"
scripts/qt-for-windows.sh
say "Configuring and building the windows preset"
cmake --preset windows
cmake --build --preset windows
say "Running the windows' tests and the installer's under Wine"
ctest --preset windows -j "$(test_jobs)"
