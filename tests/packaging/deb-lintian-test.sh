#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lintian on every package that deb-build-test.sh made: no error, no warning, and no
# information or override but the ones listed here with their reasons.
# Usage: deb-lintian-test.sh OUT
set -euo pipefail
out=$1

expected=(
    # The helper's only libc calls that fortify could guard are a read() into a buffer of the
    # size given, which the compiler proves safe, and memcpy/memmove, which lintian passes over:
    # no checking variant is needed. (hardening-check is told --nofortify for it alone.)
    "I: tilmora-quicksearch: hardening-no-fortify-functions [usr/libexec/tilmora/tilmora-popup]"
    # The packages' override (packaging/lintian-overrides): not uploaded to the Debian archive,
    # so the first changelog entry has no request-for-packaging bug to close.
    "O: tilmora: initial-upload-closes-no-bugs [usr/share/doc/tilmora/changelog.Debian.gz:1]"
    "O: tilmora-quicksearch: initial-upload-closes-no-bugs [usr/share/doc/tilmora-quicksearch/changelog.Debian.gz:1]"
)

debs=("$out"/*.deb)
((${#debs[@]} == 2)) || { echo "expected two packages in $out: ${debs[*]}"; exit 1; }
# Tags only, without the explanations (N:); lintian's own remark on running as root goes.
report=$(lintian --display-info --show-overrides --fail-on none "${debs[@]}" 2>&1 |
    grep -v -e '^N:' -e '^running with root privileges is not recommended!$' || true)
echo "$report"
if ! diff <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) <(echo "$report" | grep -v '^$' | LC_ALL=C sort); then
    echo "lintian's report differs from the expected one (< expected, > reported)"
    exit 1
fi
