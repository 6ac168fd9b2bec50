#!/usr/bin/env bash
# Sets up, builds and starts Quantorix.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQX_TESTS=OFF -DQX_BENCH=OFF >/dev/null
cmake --build build/release --target quantorix -j"$(nproc)"
exec ./build/release/quantorix "$@"
