#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Save and load of the nineteen settings against one atomic replace and one read and parse
# of the same file, in the same folder of the build tree (a disk, as a home folder is), for
# an 8-bit and a UTF-16 file. The lock goes to a runtime folder of its own, as on a desktop.
set -euo pipefail
folder=$(mktemp -d "$TILMORA_BUILD/settings-bench-XXXXXX")
trap 'rm -rf "$folder"' EXIT
export XDG_RUNTIME_DIR="$folder/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$TILMORA_BENCH_BIN/settings_bench" "$folder" --benchmark_repetitions=25 --benchmark_min_time=0.1 \
    --benchmark_enable_random_interleaving=true
