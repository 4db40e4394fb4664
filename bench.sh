#!/usr/bin/env bash
# Measures the plug-in at plant scale; no display is needed. bench/Report.cpp explains the figures.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

build release CfgZex zex-host zex-bench
bin=build/release/bin
plants=build/release/plants

for signals in 10000 50000 100000 200000; do
    plant=$plants/$signals
    [[ ! $plant/config.json -nt $bin/zex-host ]] || continue
    echo "Making a plant of $signals signals"
    rm -rf "$plant"
    "$bin/zex-host" --make-demo --signals "$signals" "$plant"
done
QT_QPA_PLATFORM=offscreen exec "$bin/zex-bench" "$plants"
