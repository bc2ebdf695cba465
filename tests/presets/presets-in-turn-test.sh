#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures every configure preset one after another on one copy of the source tree, then
# each again in the reverse order, as the project's commands (start, test, bench, package)
# would when run in turn on one clone. A preset that shares a build folder with another,
# or that relies on an option it does not set, fails here. Configuring is where such a
# clash shows, so nothing is built.
# Usage: presets-in-turn-test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The copy leaves out the caller's build folders, so that they are neither read nor changed.
# The commands configure through their presets alone: an option given on the command line
# would stay in the build folder's cache for the next command that uses it.
if grep -nE 'cmake +--preset +[^ ]+ +-D' "$source_dir"/scripts/*.sh "$source_dir"/bench/run "$source_dir"/README.md; then
    echo "FAILED: these commands set options beside their preset; give them a preset of their own"
    exit 1
fi

tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$work" -xf -
cd "$work"
mapfile -t presets < <(cmake --list-presets=configure | sed -n 's/^ *"\([^"]*\)".*/\1/p')
((${#presets[@]} > 1)) || { echo "FAILED: expected several configure presets, found: ${presets[*]}"; exit 1; }

configure() {
    cmake --preset "$1" >"$work/configure.log" 2>&1 || {
        echo "FAILED: cmake --preset $1, after: ${done[*]:-nothing}"
        cat "$work/configure.log"
        exit 1
    }
    done+=("$1")
}

done=()
for preset in "${presets[@]}"; do configure "$preset"; done
for ((i = ${#presets[@]} - 1; i >= 0; --i)); do configure "${presets[i]}"; done
echo "configured in turn: ${done[*]}"
