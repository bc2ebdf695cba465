#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the programs in the packages that deb-build-test.sh made: built hardened (PIE, stack
# protector, fortify, relro, bindnow), as hardening-check of devscripts sees it, and stripped
# of the compiler's .comment notes.
# Usage: deb-hardening-test.sh OUT
set -euo pipefail
out=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for deb in "$out"/*.deb; do dpkg-deb -x "$deb" "$work"; done

fail=0
# --nocfprotection for both: Debian 12's start-up files carry no CET note, so no program of it
# passes that line (not even /usr/bin/ls). --nofortify for the helper: see deb-lintian-test.sh.
check() { # file, hardening-check options
    local file=$1
    shift
    hardening-check "$@" "$file" >"$work/report" || { cat "$work/report"; fail=1; }
    if readelf -S -W "$file" | grep -q ' \.comment '; then
        echo "$file keeps its .comment section"
        fail=1
    fi
}
check "$work/usr/bin/tilmora" --nocfprotection
check "$work/usr/libexec/tilmora/tilmora-popup" --nocfprotection --nofortify
exit "$fail"
