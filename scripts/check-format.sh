#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked C++ file is not formatted as .clang-format says, or when a source or
# script file lacks its licence line.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z -- '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run --Werror
unlicensed=$(git ls-files -z -- '*.cpp' '*.h' '*.h.in' '*.sh' '*.py' '*.cmake' '*CMakeLists.txt' |
    xargs -0 -r grep -L 'SPDX-License-Identifier: GPL-3.0-or-later' || true)
if [[ -n $unlicensed ]]; then
    echo "no SPDX-License-Identifier line in:" >&2
    echo "$unlicensed" >&2
    exit 1
fi
