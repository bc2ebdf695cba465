# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of the test command's scripts (scripts/test*.sh) for a run that says what it is
# doing. Source it.

# A heading line, with the time since the run began (TILMORA_TEST_START, in seconds since 1970).
say() {
    local now
    printf -v now '%(%s)T' -1
    local elapsed=$((now - ${TILMORA_TEST_START:-$now}))
    printf '==> [%dm%02ds] %s\n' $((elapsed / 60)) $((elapsed % 60)) "$*"
}

# How many tests to run side by side: the browser and web-engine tests keep about two cores
# busy each and take up to 2 GiB with the sanitizers, so half the cores, as far as the memory
# that is free goes. TILMORA_TEST_JOBS overrides it.
test_jobs() {
    if [[ -n "${TILMORA_TEST_JOBS:-}" ]]; then
        echo "$TILMORA_TEST_JOBS"
        return
    fi
    local cores memory jobs
    cores=$(nproc)
    memory=$(awk '/^MemAvailable:/ { print int($2 / 2097152) }' /proc/meminfo)
    jobs=$(((cores + 1) / 2))
    ((jobs <= memory)) || jobs=$memory
    ((jobs >= 1)) || jobs=1
    echo "$jobs"
}

# Prints the last 150 lines of output of each test in ctest's list of failed tests $1
# (Testing/Temporary/LastTestsFailed.log of a build folder), from ctest's own record of every
# test's output beside it (LastTest.log).
failed_tests_output() {
    awk -v limit=150 '
        # The failed tests, "NUMBER:NAME" a line.
        FNR == NR { failed[substr($0, index($0, ":") + 1)] = 1; next }
        /^[0-9]+\/[0-9]+ Testing: / { name = substr($0, index($0, ": ") + 2); state = name in failed; next }
        state == 1 && /^Output:$/ { state = 2; count = 0; getline; next }
        state == 2 && /^<end of output>$/ {
            print "--- output of " name ":"
            for (i = (count > limit ? count - limit : 0); i < count; ++i) print kept[i % limit]
            state = 0
            next
        }
        state == 2 { kept[count++ % limit] = $0 }
    ' "$1" "$(dirname "$1")/LastTest.log"
}

# Prints a line after 25 s without one, so that the run is never silent for 30 s: the heading
# the run is in and, in a ctest run, the tests still running. It watches the log that the
# run's output goes into, $1, by the time it was last written, in whole seconds, every 4 s.
heartbeat() {
    local log=$1 now written
    while sleep 4 >/dev/null 2>&1; do
        printf -v now '%(%s)T' -1
        written=$(stat -c %Y "$log") || return 0
        ((now - written >= 25)) || continue
        echo "    still working, no output for $((now - written)) s: $(current_work "$log")"
    done
}

# The last heading of the log and the tests that ctest started since and has not finished.
current_work() {
    awk '
        /^==> / { heading = substr($0, index($0, "] ") + 2); split("", running); next }
        /^ +Start +[0-9]+: / { running[$2] = $3; next }
        /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { number = $3; sub(/^#/, "", number); delete running[number] }
        END {
            line = heading
            for (number in running) tests = tests " " running[number]
            if (tests != "") line = line "; running:" tests
            print line
        }
    ' "$1"
}
