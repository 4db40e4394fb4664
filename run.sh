#!/usr/bin/env bash
# Builds the configurator and opens it on the demo data in demo/, which is kept between runs.
# Delete that folder to start afresh.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

build release CfgZex zex-host
host=build/release/bin/zex-host
[[ -e demo/config.json ]] || "$host" --make-demo demo

if [[ -n ${DISPLAY:-} ]]; then
    exec "$host" demo
fi

echo "There is no display, so the dialog opens off screen."
QT_QPA_PLATFORM=offscreen "$host" demo --screenshot demo/screenshot.png
echo "A picture of it is in $PWD/demo/screenshot.png"
