#!/usr/bin/env bash
# Renders src/resources/svg into src/resources/png. The PNGs are committed, so only someone who
# changes an icon needs rsvg-convert (package librsvg2-bin). A new icon also goes into cfgZex.qrc.
set -euo pipefail
cd "$(dirname "$0")/../src/resources"

if ! command -v rsvg-convert >/dev/null; then
    echo "rsvg-convert is missing: install the package librsvg2-bin." >&2
    exit 1
fi

# The icons are drawn on a 16 px grid. 48 px scales down by a whole factor to both the 16 px of the
# trees and the 24 px of the tool bar, which keeps them sharp.
size=48
mkdir -p png
for source in svg/*.svg; do
    rsvg-convert --width $size --height $size --output "png/$(basename "$source" .svg).png" "$source"
done
