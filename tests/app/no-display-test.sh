#!/usr/bin/env bash
# Without a display the program ends with its own message and status 1, not with Qt's
# abort: with no display named, with a DISPLAY that no X server answers, and with the
# Wayland platform asked for and no compositor there.
# Usage: no-display-test.sh TILMORA
set -euo pipefail
program=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

# A display number that no X server of this machine listens on.
number=$((RANDOM % 9000 + 1000))
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do
    number=$((number + 1))
done

failed=0
check() {
    local name=$1 status=0 output
    shift
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" "$@" \
        "$program" 2>&1) || status=$?
    if [[ $status -ne 1 || $output != *"tilmora: no graphical display to open the window on"* ]]; then
        echo "FAIL $name: status $status"
        echo "$output"
        failed=1
    else
        echo "ok $name"
    fi
}

check "no display"
check "dead DISPLAY" DISPLAY=":$number"
check "wayland without compositor" QT_QPA_PLATFORM=wayland
exit $failed
