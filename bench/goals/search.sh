#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A search over the built-in sites, and over 40, to a recording browser against as many bare GIO
# launches of its entry and `gio open` commands, each until every address
# is recorded (bench/search).
set -euo pipefail
"$TILMORA_BENCH_BIN/tilmora-bench-launch"
