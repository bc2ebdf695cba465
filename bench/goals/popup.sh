#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The quick-search popup from the search to its page loaded from a local server, against a
# minimal program that opens a bare Qt WebEngine view on the same page; both on one private
# X server in the same run, medians of alternating rounds.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/../../tests/support/desktop-session.sh"
use_scratch_home
start_x_server
# No graphics card under Xvfb; the same flags for both sides.
use_web_engine_flags
# Chromium will not start its sandbox as root; the popup program turns it off then by itself,
# and the bare view must do the same to stay comparable.
[[ $(id -u) -ne 0 ]] || export QTWEBENGINE_DISABLE_SANDBOX=1

bench() { "$TILMORA_BENCH_BIN/tilmora-popup-bench" "$TILMORA_BUILD/bin/tilmora-popup" \
    "$TILMORA_BENCH_BIN/tilmora-bare-webview" "$1"; }
# A first short run warms the file cache.
bench 1 >/dev/null 2>"$work/warm.log" || { cat "$work/warm.log" >&2; exit 1; }
bench 15 >"$work/medians" 2>"$work/bench.log" || { cat "$work/bench.log" >&2; exit 1; }
read -r popup bare <"$work/medians"
awk -v p="$popup" -v b="$bare" 'BEGIN { printf "popup.search_to_page_vs_bare_view %.2f (goal <= 1.2)\n", p / b }'
