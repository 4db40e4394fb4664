#!/usr/bin/env bash
# Builds and runs all tests; no display is needed.
# Usage: ./test.sh [release|sanitize] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=release
if [[ ${1:-} == release || ${1:-} == sanitize ]]; then
    preset=$1
    shift
fi
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
