# Helpers of scripts/test.sh for a run that says what it is doing. Source it.

# A heading line, with the time since the run began (TILMORA_TEST_START, in seconds since 1970).
say() {
    local elapsed=$(($(date +%s) - ${TILMORA_TEST_START:-$(date +%s)}))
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

# Runs ctest in BUILD_DIR with the remaining arguments, showing a line for each finished test,
# the lines "step: ..." that long tests print, and, after 20 s without either, the tests still
# running. The whole output goes to BUILD_DIR/Testing/test-run.log; the output of each failed
# test is shown at the end. Its status is ctest's.
run_ctest() {
    local build=$1
    shift
    mkdir -p "$build/Testing"
    local log="$build/Testing/test-run.log" status=0
    ctest "$@" --verbose 2>&1 | tee "$log" | ctest_progress || status=${PIPESTATUS[0]}
    local number
    for number in $(sed -n 's/^[[:space:]]*\([0-9][0-9]*\) - .*/\1/p' "$log"); do
        echo "--- output of test $number:"
        sed -n "s/^$number: //p" "$log" | tail -n 150
    done
    return "$status"
}

# Reads ctest's verbose output and prints the part worth reading as it comes.
ctest_progress() {
    local line quiet_since=$SECONDS number status
    local -A running=() since=()
    while :; do
        if IFS= read -r -t 1 line; then
            if [[ $line =~ ^\ *Start\ +([0-9]+):\ (.*)$ ]]; then
                running[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
                since[${BASH_REMATCH[1]}]=$SECONDS
            elif [[ $line =~ ^\ *[0-9]+/[0-9]+\ Test\ +#([0-9]+): ]]; then
                unset "running[${BASH_REMATCH[1]}]"
                echo "$line"
                quiet_since=$SECONDS
            elif [[ $line =~ ^([0-9]+):\ step:\ (.*)$ ]]; then
                number=${BASH_REMATCH[1]}
                echo "    ${running[$number]:-test $number}: ${BASH_REMATCH[2]}"
                quiet_since=$SECONDS
            elif [[ $line =~ ^([0-9]+%\ tests\ passed|Total\ Test\ time|The\ following\ tests\ FAILED|Errors\ while\ running) ||
                $line =~ ^[[:space:]]+[0-9]+\ -\  ]]; then
                echo "$line"
            fi
        else
            status=$?
            ((status > 128)) || break # the end of the output; above 128, no line for a second
        fi
        if ((SECONDS - quiet_since >= 20 && ${#running[@]} > 0)); then
            local names=()
            for number in "${!running[@]}"; do
                names+=("${running[$number]} ($((SECONDS - since[$number]))s)")
            done
            echo "    still running: ${names[*]}"
            quiet_since=$SECONDS
        fi
    done
}

# Passes the run's output on as it comes and, after 25 s without a line (the package lists,
# a Wine prefix, a long link), says which step the run is in, the last heading's.
keep_talking() {
    local line heading="" quiet_since=$SECONDS open=""
    while :; do
        if IFS= read -r -t 1 line; then
            printf '%s\n' "$line"
            [[ $line != "==> "* ]] || heading=${line#==> \[*\] }
            quiet_since=$SECONDS open=""
        elif (($? <= 128)); then
            printf '%s' "$line" # the end of the output, with a last line that had no newline
            break
        else
            # A line still being written: read goes on after what it has passed on.
            [[ -z $line ]] || { printf '%s' "$line"; open=1; }
            if ((SECONDS - quiet_since >= 25)); then
                [[ -z $open ]] || echo
                echo "    still working: ${heading:-the run} (no output for $((SECONDS - quiet_since))s)"
                quiet_since=$SECONDS open=""
            fi
        fi
    done
}
