#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time to the main window drawn, and peak memory, of the program against a bare
# Qt window of the same size, on one private X server in the same run; and the start-up of
# the program in German and in Japanese, with their translations and Qt's loaded. Japanese is
# timed on a Japanese desktop (LANG=ja_JP.UTF-8, whose default font fontconfig takes from the
# locale, a CJK one), against the same bare window showing its line in Japanese on the same
# desktop, so that both pay for the CJK font's set-up; and, without a goal, against the
# English bare window. Last, the start-up with 40 sites in the settings file's list against a
# bare window of that size.
# All are started and watched the same way by tilmora-window-probe; each figure is the
# median of the runs.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
runs=15
source "$here/../../tests/support/desktop-session.sh"
source "$TILMORA_BUILD/window-titles.sh"
use_scratch_home
start_x_server

probe() { "$TILMORA_BENCH_BIN/tilmora-window-probe" "$@"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Runs the command with a settings file whose list holds 40 sites, then takes the file away.
with_forty_sites() {
    local settings="$XDG_CONFIG_HOME/Tilmora/Settings.ini" n
    mkdir -p "$(dirname "$settings")"
    {
        echo "[Sites]"
        for ((n = 1; n <= 40; ++n)); do
            echo "Site $n=https://site$n.example/search?q=%s"
        done
    } >"$settings"
    "$@"
    rm -f "$settings"
}

# A first run of each warms the file cache and gives the size of the program's window.
read -r _ width height _ < <(probe "$TILMORA_MAIN_WINDOW_TITLE" "$TILMORA_BUILD/bin/tilmora")
probe "Bare Qt" "$TILMORA_BENCH_BIN/tilmora-bare-window" "Bare Qt" "$width" "$height" >/dev/null
read -r _ width40 height40 _ < <(with_forty_sites probe "$TILMORA_MAIN_WINDOW_TITLE" "$TILMORA_BUILD/bin/tilmora")
probe "Bare Qt" "$TILMORA_BENCH_BIN/tilmora-bare-window" "Bare Qt" "$width40" "$height40" >/dev/null

for ((i = 0; i < runs; ++i)); do
    probe "$TILMORA_MAIN_WINDOW_TITLE" "$TILMORA_BUILD/bin/tilmora" >>"$work/program"
    probe "Bare Qt" "$TILMORA_BENCH_BIN/tilmora-bare-window" "Bare Qt" "$width" "$height" >>"$work/bare"
    LANGUAGE=de probe "$TILMORA_MAIN_WINDOW_TITLE" "$TILMORA_BUILD/bin/tilmora" >>"$work/program_de"
    LANGUAGE=ja LANG=ja_JP.UTF-8 probe "$TILMORA_MAIN_WINDOW_TITLE" "$TILMORA_BUILD/bin/tilmora" >>"$work/program_ja"
    LANGUAGE=ja LANG=ja_JP.UTF-8 probe "Bare Qt" "$TILMORA_BENCH_BIN/tilmora-bare-window" "Bare Qt" "$width" "$height" \
        "検索語を入力してください:" >>"$work/bare_ja"
    with_forty_sites probe "$TILMORA_MAIN_WINDOW_TITLE" "$TILMORA_BUILD/bin/tilmora" >>"$work/program40"
    probe "Bare Qt" "$TILMORA_BENCH_BIN/tilmora-bare-window" "Bare Qt" "$width40" "$height40" >>"$work/bare40"
done

# The ratio of column $1 of the program's runs (file $2, the English ones by default) to the
# bare window's (file $3, the English ones of the program's usual size by default).
ratio() {
    local column=$1 runs=${2:-$work/program} reference=${3:-$work/bare} program bare
    program=$(awk -v c="$column" '{ print $c }' "$runs" | median)
    bare=$(awk -v c="$column" '{ print $c }' "$reference" | median)
    awk -v p="$program" -v b="$bare" 'BEGIN { printf "%.2f", p / b }'
}
echo "app.startup_vs_bare_qt $(ratio 1) (goal <= 1.25)"
echo "app.peak_memory_vs_bare_qt $(ratio 4) (goal <= 1.25)"
echo "app.startup_de_vs_bare_qt $(ratio 1 "$work/program_de") (goal <= 1.25)"
echo "app.startup_ja_vs_bare_qt $(ratio 1 "$work/program_ja" "$work/bare_ja") (goal <= 1.3)"
echo "app.startup_ja_vs_bare_qt_english $(ratio 1 "$work/program_ja")"
echo "app.startup40_vs_bare_qt $(ratio 1 "$work/program40" "$work/bare40") (goal <= 1.3)"
