#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file includes a layer that its own layer may not use: includes run
# only downward, and every include names its layer ("search/SearchUi.h").
set -euo pipefail
cd "$1"

# Each folder of src and the layers it may include besides itself; generated headers
# (install layout, version) may be included everywhere.
declare -A allowed=(
    [common]=""
    [browser]="common"
    [search]="browser common"
    [settings]="search browser common"
    [x11]=""
    [icon]=""
    [geometry]="x11"
    [language]=""
    [popupprotocol]=""
    [browserwait]="browser common x11"
    [ui]="browserwait settings search browser common geometry icon x11 language popupprotocol"
    [popupclient]="ui common popupprotocol"
    [app]="popupclient ui browserwait settings search browser common geometry icon x11 language popupprotocol"
    [popup]="geometry icon language popupprotocol"
)

fail=0
for folder in */; do
    layer=${folder%/}
    if [[ ! -v allowed[$layer] ]]; then
        echo "src/$layer: a folder with no place among the layers; add it to $0"
        fail=1
        continue
    fi
    while IFS=: read -r file line include; do
        target=$(sed -E 's/^#include "([^"]*)".*/\1/' <<<"$include")
        if [[ "$target" != */* ]]; then
            echo "src/$file:$line: $target names no layer"
            fail=1
            continue
        fi
        used=${target%%/*}
        if [[ "$used" == "$layer" || "$used" == generated ]]; then
            continue
        fi
        if [[ " ${allowed[$layer]} " != *" $used "* ]]; then
            echo "src/$file:$line: $layer may not include $target"
            fail=1
        fi
    done < <(grep -rnE '^#include "' "$layer" || true)
done
exit "$fail"
