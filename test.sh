#!/usr/bin/env bash
# Sets up, builds and runs every test: the release build with warnings as errors, the
# ASan + UBSan build, and each fuzz target for a short while. Every part runs even when an
# earlier one failed; a summary closes the run, and the exit status is not 0 if anything failed.
set -euo pipefail
cd "$(dirname "$0")"
started=$(date +%s)
./tools/setup.sh
jobs=$(nproc)
logs=$(mktemp -d)
summary=()
passed_total=0
failed_total=0
fuzz_run=0
fuzz_failed=0

summarise() {
  local status=$? took
  took=$(($(date +%s) - started))
  trap - EXIT
  echo
  echo "== test.sh summary =="
  for line in "${summary[@]}"; do echo "$line"; done
  [ "$status" -eq 0 ] || echo "stopped early (exit status $status)"
  echo "fuzz targets: $fuzz_run run, $((fuzz_run - fuzz_failed)) passed"
  echo "total time: $((took / 60)) min $((took % 60)) s"
  echo "total: $passed_total passed, $failed_total failed"
  rm -rf "$logs"
  if [ "$status" -eq 0 ] && { [ "$failed_total" -gt 0 ] || [ "$fuzz_failed" -gt 0 ]; }; then status=1; fi
  exit "$status"
}
trap summarise EXIT

# build LABEL DIR TARGET -- CMAKE ARGS...: configures and builds; false when either fails.
build() {
  local label=$1 dir=$2 target=$3
  shift 4
  if cmake -S . -B "$dir" "$@" >/dev/null && cmake --build "$dir" -j"$jobs" --target "$target"; then
    return 0
  fi
  summary+=("$label: build FAILED")
  failed_total=$((failed_total + 1))
  return 1
}

# tests LABEL DIR [VAR=VALUE...]: runs the build's ctest suite and counts its verdict.
tests() {
  local label=$1 dir=$2 log
  shift 2
  log="$logs/$(basename "$dir").log"
  local ok=0
  env "$@" ctest --test-dir "$dir" --output-on-failure -j"$jobs" 2>&1 | tee "$log" || ok=$?
  local line total failed
  line=$(grep -E '[0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -z "$line" ]; then
    summary+=("$label: ctest gave no verdict (exit status $ok)")
    failed_total=$((failed_total + 1))
    return
  fi
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  failed=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
  if [ "$ok" -ne 0 ] && [ "$failed" -eq 0 ]; then failed=1; fi
  summary+=("$label: $total tests, $((total - failed)) passed, $failed failed")
  passed_total=$((passed_total + total - failed))
  failed_total=$((failed_total + failed))
}

label="release build, warnings as errors"
if build "$label" build/test all -- -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_WERROR=ON; then
  tests "$label" build/test
fi

label="ASan + UBSan build"
if build "$label" build/asan all -- -DCMAKE_BUILD_TYPE=Debug -DQX_SANITIZE=ON -DQX_BENCH=OFF; then
  tests "$label" build/asan ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"
fi

label="fuzz build"
if CC=clang CXX=clang++ build "$label" build/fuzz qx_fuzz_all -- -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_FUZZ=ON \
  -DQX_TESTS=OFF -DQX_BENCH=OFF -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined"; then
  fuzz_log="$logs/fuzz.log"
  LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" \
    ./tools/fuzz/run_all.sh build/fuzz "${QX_FUZZ_SECONDS:-20}" 2>&1 | tee "$fuzz_log" || true
  fuzz_run=$(grep -cE '^fuzz: [^ ]+: (ok|FAILED)' "$fuzz_log" || true)
  fuzz_failed=$(grep -cE '^fuzz: [^ ]+: FAILED' "$fuzz_log" || true)
  summary+=("fuzz, ${QX_FUZZ_SECONDS:-20} s a target: $(grep -E '^fuzz: [^ ]+: (ok|FAILED)' "$fuzz_log" \
    | sed -E 's/^fuzz: //' | paste -sd ',' - | sed 's/,/, /g')")
fi
