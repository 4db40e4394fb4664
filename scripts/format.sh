#!/usr/bin/env bash
# Formats all sources, or with --check only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find src standin tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format "${mode[@]}"
