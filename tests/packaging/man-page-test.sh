#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the manual page as lintian does; man and groff must warn of nothing.
# Usage: man-page-test.sh PAGE
set -euo pipefail
page=$1
[[ -s "$page" ]] || { echo "no manual page at $page"; exit 1; }
errors=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[[ -z "$errors" ]] || { echo "warnings while rendering $page:"; echo "$errors"; exit 1; }
