#!/usr/bin/env bash
# Sets up, builds and starts Quantorix.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
# One line a finished part rather than one a file; compiler messages, if any, still show.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQX_TESTS=OFF -DQX_BENCH=OFF \
  -DCMAKE_RULE_MESSAGES=OFF >/dev/null
if [ -x build/release/quantorix ]; then
  echo "Building Quantorix in build/release"
else
  echo "Building Quantorix in build/release (the first build takes a minute or two)"
fi
cmake --build build/release --target quantorix -j"$(nproc)"
exec ./build/release/quantorix "$@"
