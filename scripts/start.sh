#!/usr/bin/env bash
# Sets up, builds and starts Tilmora.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh scripts/packages-build.txt
cmake --preset release -DBUILD_TESTING=OFF >/dev/null
cmake --build --preset release
exec build/release/bin/tilmora "$@"
