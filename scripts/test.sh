#!/usr/bin/env bash
# The test command. Sets up, builds and runs the tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the Windows part: the core's tests cross-built for Windows
# and run under Wine. Both parts run whatever the other's result; the summary at the end names
# each part's result, and the command fails when either failed.
#
# It never stays silent long: ctest's lines for each finished test, the steps the long tests
# print, and after 20 s without either a line naming the tests still running; outside the
# tests, after 25 s without a line, a line naming the step it is in.
# TILMORA_TEST_JOBS overrides the number of tests run side by side.
set -euo pipefail
self=$(readlink -f "$0")
cd "$(dirname "$self")/.."
source scripts/test-progress.sh

results=()
# Runs one part ("name" then a step) and notes its result.
part() {
    local name=$1 status=0
    say "Part: $name"
    step "$2" || status=$?
    if ((status == 0)); then
        results+=("$name: passed")
    else
        results+=("$name: FAILED (exit status $status)")
    fi
}

# Runs a function of this script in a shell of its own, so that set -e ends it at its first
# failing command (a function called in a test such as `||` would run on past it) while the
# caller goes on.
step() {
    bash "$self" --step "$1"
}

native_part() {
    say "Configuring and building the dev preset"
    cmake --preset dev
    cmake --build --preset dev
    # Tests labelled "system" change the machine they run on (deb_install installs and removes
    # the package with apt, as root): they run in CI, or where TILMORA_SYSTEM_TESTS=1 asks.
    local selection=(--label-exclude '^system$')
    [[ -z "${CI:-}" && "${TILMORA_SYSTEM_TESTS:-}" != 1 ]] || selection=()
    say "Running the native tests"
    run_ctest build/dev --preset dev -j "$TILMORA_TEST_JOBS" "${selection[@]}"
}

# The Windows part: one step after another, each run even when one before it failed; the part
# fails when any did. A new step is one more line here.
windows_part() {
    local status=0
    step windows_core_tests || status=$?
    step windows_program_tests || status=$?
    return "$status"
}

windows_core_tests() {
    say "Configuring and building the windows-core preset"
    cmake --preset windows-core
    cmake --build --preset windows-core
    # One throwaway Wine prefix for the core's tests, made before the programs start side by side.
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tilmora-wine.XXXXXX")
    export WINEPREFIX
    trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
    say "Making a Wine prefix"
    tests/support/wine-run.sh wineboot --init
    say "Running the core's tests under Wine"
    run_ctest build/windows-core --preset windows-core -j "$TILMORA_TEST_JOBS"
}

# The program for Windows on Qt for Windows, its installer, and the windows' tests and the
# installed program's test under Wine, each in a prefix of its own.
windows_program_tests() {
    say "Configuring and building the windows preset"
    cmake --preset windows
    cmake --build --preset windows
    say "Running the windows' tests and the installer's under Wine"
    run_ctest build/windows --preset windows -j "$TILMORA_TEST_JOBS"
}

# The whole run, in a shell of its own (see step) whose output goes through keep_talking.
whole_run() {
    say "Installing what the build and the tests need"
    scripts/install-deps.sh scripts/packages-build.txt scripts/packages-test.txt
    TILMORA_TEST_JOBS=$(test_jobs)
    export TILMORA_TEST_JOBS
    say "Tests run $TILMORA_TEST_JOBS at a time"
    # Qt for Windows, built once from Debian's source into ~/.cache/tilmora and then reused;
    # before both parts, since the presets test configures the windows preset too.
    say "Qt for Windows"
    scripts/qt-for-windows.sh

    part native native_part
    part windows windows_part

    say "Summary"
    failed=0
    for result in "${results[@]}"; do
        echo "  $result"
        [[ $result == *": passed" ]] || failed=1
    done
    return "$failed"
}

if [[ "${1:-}" == --step ]]; then
    "$2"
    exit
fi

export TILMORA_TEST_START=${TILMORA_TEST_START:-$(date +%s)}
status=0
step whole_run 2>&1 | keep_talking || status=${PIPESTATUS[0]}
exit "$status"
