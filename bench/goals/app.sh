#!/usr/bin/env bash
# Start-up time to the main window drawn, and peak memory, of the program against a bare
# Qt window of the same size, on one private X server in the same run. Both are started
# and watched the same way by tilmora-window-probe; each figure is the median of the runs.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
runs=15
work=$(mktemp -d)
source "$here/../../tests/support/desktop-session.sh"
source "$TILMORA_BUILD/window-titles.sh"
trap 'end_session; rm -rf "$work"' EXIT
use_scratch_home
start_x_server

probe() { "$TILMORA_BENCH_BIN/tilmora-window-probe" "$@"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# A first run of each warms the file cache and gives the size of the program's window.
read -r _ width height _ < <(probe "$TILMORA_MAIN_WINDOW_TITLE" "$TILMORA_BUILD/bin/tilmora")
probe "Bare Qt" "$TILMORA_BENCH_BIN/tilmora-bare-window" "Bare Qt" "$width" "$height" >/dev/null

for ((i = 0; i < runs; ++i)); do
    probe "$TILMORA_MAIN_WINDOW_TITLE" "$TILMORA_BUILD/bin/tilmora" >>"$work/program"
    probe "Bare Qt" "$TILMORA_BENCH_BIN/tilmora-bare-window" "Bare Qt" "$width" "$height" >>"$work/bare"
done

ratio() {
    local column=$1 program bare
    program=$(awk -v c="$column" '{ print $c }' "$work/program" | median)
    bare=$(awk -v c="$column" '{ print $c }' "$work/bare" | median)
    awk -v p="$program" -v b="$bare" 'BEGIN { printf "%.2f", p / b }'
}
echo "app.startup_vs_bare_qt $(ratio 1) (goal <= 1.25)"
echo "app.peak_memory_vs_bare_qt $(ratio 4) (goal <= 1.25)"
