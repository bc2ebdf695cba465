#!/usr/bin/env bash
# Builds an optimised, unsanitised copy of the project in OUT and packs it as a .deb, then
# checks the package's control fields and its file list.
# Usage: deb-build-test.sh SOURCE_DIR OUT   (APP_ID and VERSION in the environment)
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/installed-files.sh"
src=$1
out=$2

cmake -S "$src" -B "$out/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTILMORA_SANITIZE=OFF \
    -DBUILD_TESTING=OFF >"$out/configure.log" || { cat "$out/configure.log"; exit 1; }
cmake --build "$out/build" -j 4 >"$out/build.log" || { tail -n 50 "$out/build.log"; exit 1; }
rm -f "$out"/tilmora_*.deb
(cd "$out/build" && cpack -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
deb=$(echo "$out"/tilmora_*.deb)

fail=0
field_is() { # field, expected value
    local value
    value=$(dpkg-deb --field "$deb" "$1")
    [[ "$value" == "$2" ]] || { echo "$1: expected '$2', got '$value'"; fail=1; }
}
field_is Package tilmora
field_is Version "$VERSION-1"
field_is Architecture "$(dpkg --print-architecture)"
[[ -n "$(dpkg-deb --field "$deb" Maintainer)" ]] || { echo "no Maintainer"; fail=1; }

# The libraries come from dpkg-shlibdeps, with versions; the web engine's process is named by hand.
depends=$(dpkg-deb --field "$deb" Depends)
for dependency in 'libc6 (>=' 'libqt6widgets6 (>=' 'libqt6webenginewidgets6 (>=' 'libqt6webenginecore6-bin'; do
    [[ "$depends" == *"$dependency"* ]] || { echo "Depends lacks '$dependency': $depends"; fail=1; }
done

# Only files under /usr, exactly the ones an install makes.
files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }')
if ! diff <(installed_files | sed 's|^|./usr/|' | LC_ALL=C sort) <(echo "$files" | LC_ALL=C sort); then
    echo "package files differ from the list (< expected, > in the package)"
    fail=1
fi
exit "$fail"
