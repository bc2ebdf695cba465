#!/usr/bin/env bash
# The options of a GNU program, with no display at all: --help prints the usage to standard
# output and --version the version, both with status 0; an unknown option or an argument
# prints why and the usage to standard error, with status 2. Qt's own options are passed on.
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
exit $failed
