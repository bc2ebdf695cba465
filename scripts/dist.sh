#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what is handed to users into dist/: the two Debian packages (tilmora, and
# tilmora-quicksearch with the quick-search popup), the Windows installer, and SHA256SUMS,
# the SHA-256 sums of the three (check them with `sha256sum -c SHA256SUMS` in dist/).
# Qt for Windows is built once into ~/.cache/tilmora by scripts/qt-for-windows.sh and reused.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh scripts/packages-build.txt
scripts/qt-for-windows.sh >/dev/null

echo "dist: the Debian packages (preset package)"
rm -f build/package/*.deb
cmake --preset package >/dev/null
cmake --build --preset package
cpack --preset package >/dev/null

echo "dist: the Windows installer (preset windows, target installer)"
cmake --preset windows >/dev/null
cmake --build --preset windows --target installer

rm -rf dist
mkdir dist
cp build/package/*.deb build/windows/tilmora-*-setup.exe dist/
(cd dist && sha256sum -- *.deb *.exe >SHA256SUMS)
echo "dist: ready:"
ls -l dist
