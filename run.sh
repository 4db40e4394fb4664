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

# Without a display the picture is taken on a virtual screen of a common laptop's size, so that it
# shows what a first start shows there. Only where there is no X server to start is it taken off
# screen, where the window gets a small screen of Qt's own.
shoot() {
    "$host" demo --screenshot demo/screenshot.png
}
echo "There is no display, so the dialog opens on a screen of its own."
if command -v Xvfb >/dev/null; then
    exec {displays}< <(exec Xvfb -displayfd 1 -screen 0 1366x768x24 -dpi 96 -nolisten tcp \
        2>/dev/null)
    server=$!
    trap 'kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true' EXIT
    if read -r -t 60 display <&"$displays"; then
        DISPLAY=:$display QT_QPA_PLATFORM=xcb shoot
    else
        echo "The virtual X server did not start; the picture is taken off screen."
        QT_QPA_PLATFORM=offscreen shoot
    fi
else
    QT_QPA_PLATFORM=offscreen shoot
fi
echo "A picture of it is in $PWD/demo/screenshot.png"
