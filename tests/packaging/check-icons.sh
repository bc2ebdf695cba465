#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the committed icon images: their form, and that they were made from the current drawings.
set -euo pipefail
cd "$1/data/icons"

fail=0
expect() { # file, text its description must hold
    local what
    what=$(file -b "$1")
    if [[ "$what" != *"$2"* ]]; then
        echo "$1: expected '$2', got '$what'"
        fail=1
    fi
}
expect tilmora-16.png "PNG image data, 16 x 16, 8-bit colormap"
expect tilmora-32.png "PNG image data, 32 x 32, 8-bit colormap"
expect tilmora-48.png "PNG image data, 48 x 48,"
expect tilmora-256.png "PNG image data, 256 x 256,"
expect tilmora.ico "2 icons, 16x16, 8 bits/pixel, 32x32, 8 bits/pixel"

if ! sha256sum --quiet --check sources.sha256; then
    echo "The icon drawings changed: run scripts/make-icons.sh and commit its output."
    fail=1
fi
exit "$fail"
