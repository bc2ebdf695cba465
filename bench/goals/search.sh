#!/usr/bin/env bash
# A search over all fifteen sites to a recording browser against fifteen bare GIO
# launches of its entry and fifteen `gio open` commands, each until every address
# is recorded (bench/search).
set -euo pipefail
"$TILMORA_BENCH_BIN/tilmora-bench-launch"
