#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the test command (scripts/test.sh) under load, as on a busy laptop: pinned to two cores
# (taskset -c 0,1) with a CPU hog on one of them, RUNS times in a row. Prints each run's
# result, its time and its longest silence; run N's output goes to build/load/MODE-run-N.log
# (MODE is pinned or wide).
# Usage: test-under-load.sh [RUNS]          pinned to two cores, one hog
#        test-under-load.sh --wide HOGS     once on every core, with HOGS hogs beside it
# TILMORA_LOAD_CORES=2,3 pins to two other cores, so that a second clone can run beside.
set -euo pipefail
cd "$(dirname "$0")/.."

cores=${TILMORA_LOAD_CORES:-0,1}
pin=(taskset -c "$cores")
hog_cores=("${cores%%,*}")
runs=${1:-1}
mode=pinned
if [[ "${1:-}" == --wide ]]; then
    mode=wide
    pin=()
    hog_cores=()
    for ((i = 0; i < ${2:?how many hogs}; ++i)); do hog_cores+=("$((i % $(nproc)))"); done
    runs=1
fi

hogs=()
trap 'for pid in "${hogs[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT
for core in "${hog_cores[@]}"; do
    taskset -c "$core" sh -c 'while :; do :; done' &
    hogs+=($!)
done
echo "load: ${#hogs[@]} hog(s) on core(s) ${hog_cores[*]:-none}; tests ${pin[*]:-on every core}"

# Copies the run's output to its log and prints its longest silence, in seconds, and the
# line that ended it, at the end. Times are in microseconds, in the shell's own arithmetic.
log_with_silence() {
    local line now last=${EPOCHREALTIME/[.,]/} longest=0 ended=""
    while IFS= read -r line; do
        now=${EPOCHREALTIME/[.,]/}
        if ((now - last > longest)); then
            longest=$((now - last))
            ended=$line
        fi
        last=$now
        printf '%s\n' "$line"
    done >>"$1"
    printf '%d.%d s, before "%s"\n' $((longest / 1000000)) $((longest / 100000 % 10)) "$ended"
}

mkdir -p build/load
failed=0
for ((run = 1; run <= runs; ++run)); do
    log="build/load/$mode-run-$run.log"
    : >"$log"
    start=$(date +%s)
    silence=$({ "${pin[@]}" scripts/test.sh 2>&1; echo "exit status $?"; } | log_with_silence "$log")
    status=$(sed -n 's/^exit status //p' "$log" | tail -n 1)
    result=passed
    [[ $status == 0 ]] || { result="FAILED (exit status $status)"; failed=1; }
    echo "run $run: $result in $(($(date +%s) - start)) s, longest silence $silence (log: $log)"
    [[ $status == 0 ]] || grep -E '^  (native|windows-core|windows-program): |\(Failed\)|\(Timeout\)' "$log" || true
done
exit "$failed"
