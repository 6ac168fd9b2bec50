#!/usr/bin/env bash
# Sets up, builds and runs every test: the release build with warnings as errors, the
# ASan + UBSan build, and each fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
jobs=$(nproc)

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_WERROR=ON >/dev/null
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs"

cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DQX_SANITIZE=ON -DQX_BENCH=OFF >/dev/null
cmake --build build/asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" \
  ctest --test-dir build/asan --output-on-failure -j"$jobs"

CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_FUZZ=ON \
  -DQX_TESTS=OFF -DQX_BENCH=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build build/fuzz -j"$jobs" --target qx_fuzz_all
LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" ./tools/fuzz/run_all.sh build/fuzz "${QX_FUZZ_SECONDS:-20}"
