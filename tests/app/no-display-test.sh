#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program ends with its own message and status 1, not with Qt's
# abort: with no display named, with a DISPLAY that no X server answers, and with the
# Wayland platform asked for and no compositor there; and in the user's language, which for a
# DISPLAY that fails is loaded only once the display platform has failed; an unknown language
# in LANGUAGE is passed over.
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
english="tilmora: no graphical display to open the window on"
german="tilmora: keine grafische Anzeige, auf der sich das Fenster öffnen lässt"
dutch="tilmora: geen grafisch scherm om het venster op te openen"
check() {
    local name=$1 expected=$2 status=0 output
    shift 2
    output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 \
        XDG_RUNTIME_DIR="$runtime" "$@" \
        "$program" 2>&1) || status=$?
    if [[ $status -ne 1 || $output != *"$expected"* ]]; then
        echo "FAIL $name: status $status"
        echo "$output"
        failed=1
    else
        echo "ok $name"
    fi
}

check "no display" "$english"
check "dead DISPLAY" "$english" DISPLAY=":$number"
check "wayland without compositor" "$english" QT_QPA_PLATFORM=wayland
check "no display, in German" "$german" LANGUAGE=de
check "dead DISPLAY, in German" "$german" LANGUAGE=de DISPLAY=":$number"
# An entry of LANGUAGE that names no language is passed over, not the end of the list.
check "unknown language first" "$dutch" LANGUAGE=xx:nl
exit $failed
