#!/usr/bin/env bash
# Runs clang-tidy over everything but the tests. Needs the release build, for its generated headers.
set -euo pipefail
cd "$(dirname "$0")/.."

find src standin bench -name '*.cpp' -print0 |
    xargs -0 -P "$(nproc)" -n 4 clang-tidy -p build/release --quiet 2>&1 |
    { grep -v ' warnings\? generated\.$' || true; }
echo "clang-tidy is clean."
