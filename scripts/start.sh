#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts Tilmora.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh scripts/packages-build.txt
cmake --preset start >/dev/null
cmake --build --preset start
exec build/start/bin/tilmora "$@"
