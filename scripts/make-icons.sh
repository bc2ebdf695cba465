#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program icon from its two SVG drawings into the committed image files,
# so that a build never needs the drawing tools:
#   tilmora-16.png, tilmora-32.png  the window icon, 8-bit palette (256 colours), from tilmora-small.svg
#   tilmora.ico                     the same two images for Windows, 8 bits per pixel
#   tilmora-48.png, tilmora-256.png the hicolor theme sizes, from tilmora.svg
#   sources.sha256                  the drawings these were made from; a test compares it
# Needs librsvg2-bin, imagemagick and icoutils.
set -euo pipefail
cd "$(dirname "$0")/../data/icons"

# Debian's ImageMagick 6 by its own name: another "convert" may come first on PATH.
convert=$(command -v convert-im6.q16 || command -v convert)

for size in 16 32; do
    rsvg-convert -w "$size" -h "$size" tilmora-small.svg |
        "$convert" png:- -strip -define png:exclude-chunks=date,time PNG8:"tilmora-$size.png"
done
icotool --create --bit-depth=8 --output=tilmora.ico tilmora-16.png tilmora-32.png

for size in 48 256; do
    rsvg-convert -w "$size" -h "$size" tilmora.svg -o "tilmora-$size.png"
done

sha256sum tilmora.svg tilmora-small.svg >sources.sha256
