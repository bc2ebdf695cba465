#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the project with the package preset in OUT/build (a folder of its own, so that it never
# meets the developer's build/package) and packs the two Debian packages into OUT, then checks
# their control fields and their file lists.
# Usage: deb-build-test.sh SOURCE_DIR OUT   (APP_ID and VERSION in the environment)
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/installed-files.sh"
src=$1
out=$2

echo "step: configuring the package preset"
cmake -S "$src" -B "$out/build" --preset package >"$out/configure.log" || { cat "$out/configure.log"; exit 1; }
echo "step: building it"
# Every tenth of the build's steps is shown, so that the long build is seen to go on.
cmake --build "$out/build" -j 4 | tee "$out/build.log" | sed -un 's/^\[\([0-9]*0\/[0-9]*\)\].*/step: built \1/p' ||
    { tail -n 50 "$out/build.log"; exit 1; }
echo "step: packing the two packages"
rm -f "$out"/*.deb
(cd "$out/build" && cpack -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
echo "step: checking their fields and files"

fail=0
deb_of() { echo "$out/${1}_$VERSION-1_$(dpkg --print-architecture).deb"; }
field_is() { # package, field, expected value
    local value
    value=$(dpkg-deb --field "$(deb_of "$1")" "$2")
    [[ "$value" == "$3" ]] || { echo "$1: $2: expected '$3', got '$value'"; fail=1; }
}
# What dpkg-shlibdeps finds for the libraries that a file of the package links.
shlibdeps_of() { # package, file under /usr
    local unpacked="$out/unpacked/$1"
    rm -rf "$unpacked" && mkdir -p "$unpacked/debian" && touch "$unpacked/debian/control"
    dpkg-deb -x "$(deb_of "$1")" "$unpacked"
    (cd "$unpacked" && dpkg-shlibdeps -O "usr/$2" 2>/dev/null) | sed -n 's/^shlibs:Depends=//p'
}

for package in tilmora tilmora-quicksearch; do
    [[ -f $(deb_of "$package") ]] || { echo "no package $(deb_of "$package")"; ls "$out"; exit 1; }
    field_is "$package" Package "$package"
    field_is "$package" Version "$VERSION-1"
    field_is "$package" Architecture "$(dpkg --print-architecture)"
    field_is "$package" Section utils
    field_is "$package" Maintainer "Tilmora developers <developers@tilmora.invalid>"
    # Only files under /usr, exactly the ones listed.
    files=$(dpkg-deb --contents "$(deb_of "$package")" | awk '$1 !~ /^d/ { print $6 }')
    if ! diff <(package_files "$package" | sed 's|^|./usr/|' | LC_ALL=C sort) <(echo "$files" | LC_ALL=C sort); then
        echo "$package: files differ from the list (< expected, > in the package)"
        fail=1
    fi
done

# The program needs no web engine: its libraries only, as found.
field_is tilmora Depends "$(shlibdeps_of tilmora bin/tilmora)"
field_is tilmora Recommends "tilmora-quicksearch, qt6-wayland, qt6-translations-l10n, fonts-noto-cjk, firefox-esr | gnome-www-browser | www-browser"
# The helper: its libraries as found (the web engine's own process comes with them) and the
# program of the same version, which starts it.
field_is tilmora-quicksearch Depends \
    "tilmora (= $VERSION-1), $(shlibdeps_of tilmora-quicksearch libexec/tilmora/tilmora-popup)"
[[ $(dpkg-deb --field "$(deb_of tilmora)" Depends) != *webengine* ]] || { echo "tilmora depends on the web engine"; fail=1; }
exit "$fail"
