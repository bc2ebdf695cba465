#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The options of a GNU program, with no display at all: --help prints the usage to standard
# output and --version the version, both with status 0; an unknown option or an argument
# prints why and the usage to standard error, with status 2; "--" ends the options; an output
# that cannot be written is a "write error" with status 1. Qt's own options are passed on, and
# -platform or -display name the display without DISPLAY: the program starts.
# Usage: command-line-test.sh TILMORA VERSION
set -euo pipefail
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
# check NAME STATUS STDOUT-PATTERN STDERR-PATTERN ARGUMENT...: the patterns are globs, "" empty.
check() {
    local name=$1 want_status=$2 want_out=$3 want_err=$4 status=0
    shift 4
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" "$@" \
        >"$work/out" 2>"$work/err" || status=$?
    local out err
    out=$(cat "$work/out") err=$(cat "$work/err")
    # shellcheck disable=SC2053 # the wanted texts are patterns
    if [[ $status -ne $want_status || $out != $want_out || $err != $want_err ]]; then
        echo "FAIL $name: status $status"
        echo "--- standard output:"; cat "$work/out"
        echo "--- standard error:"; cat "$work/err"
        failed=1
    else
        echo "ok $name"
    fi
}

usage='Usage: tilmora \[OPTION\]'*"--help "*"--version "*
check "--help" 0 "$usage" "" --help
check "--version" 0 "Tilmora $version" "" --version
check "--help wins over what follows" 0 "$usage" "" --help --bogus
check "unknown option" 2 "" "tilmora: unrecognized option '--bogus'"$'\n'"$usage" --bogus
check "unknown short option" 2 "" "tilmora: unrecognized option '-x'"$'\n'"$usage" -x
check "argument" 2 "" "tilmora: unexpected argument 'foo'"$'\n'"$usage" foo
# A session manager restarts a Qt program with -session ID; that is Qt's, not refused here.
check "Qt's options pass" 2 "" "tilmora: unrecognized option '--bogus'"$'\n'"$usage" \
    -session 1234 -platform offscreen -reverse --bogus
check "-- ends the options" 2 "" "tilmora: unexpected argument '--help'"$'\n'"$usage" -- --help
check "an argument after --" 2 "" "tilmora: unexpected argument 'foo'"$'\n'"$usage" -- foo

# check_write_error NAME REDIRECTION ARGUMENT...: the output goes to the redirection.
check_write_error() {
    local name=$1 redirection=$2 status=0
    shift 2
    eval "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANGUAGE=en timeout 20 \"\$program\" \"\$@\" $redirection" \
        2>"$work/err" || status=$?
    if [[ $status -ne 1 || $(cat "$work/err") != "tilmora: write error: "* ]]; then
        echo "FAIL $name: status $status"; cat "$work/err"; failed=1
    else
        echo "ok $name"
    fi
}
check_write_error "--help to a full disk" ">/dev/full" --help
check_write_error "--version to a full disk" ">/dev/full" --version
check_write_error "--help with standard output closed" ">&-" --help

# check_start NAME PLUGIN [VARIABLE=VALUE...] -- ARGUMENT...: the program gets past its display
# check and loads Qt's display plugin PLUGIN; then it is ended.
check_start() {
    local name=$1 plugin=$2 variables=()
    shift 2
    while [[ $1 != -- ]]; do variables+=("$1"); shift; done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" \
        XDG_CONFIG_HOME="$work/config" "${variables[@]}" "$program" "$@" >"$work/out" 2>&1 &
    local pid=$! tries=300
    until grep -q "/libq$plugin.so" "/proc/$pid/maps" 2>/dev/null; do
        if ! kill -0 "$pid" 2>/dev/null || ((--tries == 0)); then
            echo "FAIL $name: the program did not start"; cat "$work/out"; failed=1
            kill "$pid" 2>/dev/null || true
            return
        fi
        sleep 0.1
    done
    kill "$pid"; wait "$pid" || true
    echo "ok $name"
}
mkdir -m 0700 "$work/runtime"
Xvfb -displayfd 3 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; rm -rf "$work"' EXIT
until [[ -s $work/display ]]; do kill -0 $xvfb || { echo "Xvfb did not start"; exit 1; }; sleep 0.1; done
check_start "-platform" offscreen -- -platform offscreen
check_start "--platform" offscreen -- --platform offscreen
check_start "-display" xcb -- -display ":$(cat "$work/display")"
check_start "--" offscreen QT_QPA_PLATFORM=offscreen -- --
exit $failed
