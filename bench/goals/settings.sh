#!/usr/bin/env bash
# Save and load of the nineteen settings against one atomic replace and one read and parse
# of the same file, in the same folder of the build tree (a disk, as a home folder is).
set -euo pipefail
folder=$(mktemp -d "$TILMORA_BUILD/settings-bench-XXXXXX")
trap 'rm -rf "$folder"' EXIT
"$TILMORA_BENCH_BIN/settings_bench" "$folder" --benchmark_repetitions=25 --benchmark_min_time=0.1 \
    --benchmark_enable_random_interleaving=true
