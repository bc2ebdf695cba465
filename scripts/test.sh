#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The test command. Installs what the build and the tests need, then runs three parts, each a
# script of its own and each whatever the others' result:
#   scripts/test-native.sh            the native build and its tests, under the sanitizers
#   scripts/test-windows-core.sh      the core cross-built for Windows, its tests under Wine
#   scripts/test-windows-program.sh   Qt for Windows, the program for Windows, its installer
#                                     and their tests under Wine
# The native part comes first, so that its results come before Qt for Windows is built. The run
# ends with a summary of the parts and the output of every failed test, and fails when any part
# failed. Its whole output is kept in build/test-run.log; after 25 s without a line it says
# what it is doing. TILMORA_TEST_JOBS overrides the number of tests run side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/test-progress.sh

parts=(native windows-core windows-program)

whole_run() {
    heartbeat "$log" &
    trap "kill $!" EXIT
    say "Installing what the build and the tests need"
    scripts/install-deps.sh scripts/packages-build.txt scripts/packages-test.txt
    TILMORA_TEST_JOBS=$(test_jobs)
    export TILMORA_TEST_JOBS
    say "Tests run $TILMORA_TEST_JOBS at a time"

    local list part status output results=() failed=0
    # ctest's lists of the failed tests of each build folder, only this run's: a part that
    # stops before its tests leaves none from an earlier run.
    rm -f build/*/Testing/Temporary/LastTestsFailed.log
    for part in "${parts[@]}"; do
        say "Part: $part"
        status=0
        "scripts/test-$part.sh" || status=$?
        if ((status == 0)); then
            results+=("$part: passed")
        else
            results+=("$part: FAILED (exit status $status)")
            failed=1
        fi
    done

    output=$(for list in build/*/Testing/Temporary/LastTestsFailed.log; do
        [[ ! -f $list ]] || failed_tests_output "$list"
    done)
    if [[ -n $output ]]; then
        say "Output of the failed tests"
        printf '%s\n' "$output"
    fi
    say "Summary"
    printf '  %s\n' "${results[@]}"
    return "$failed"
}

export TILMORA_TEST_START=${TILMORA_TEST_START:-$(date +%s)}
mkdir -p build
log=build/test-run.log
status=0
whole_run 2>&1 | tee "$log" || status=${PIPESTATUS[0]}
exit "$status"
