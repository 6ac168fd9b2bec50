#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a few seconds on its seed corpus; one verdict line
# a target ("fuzz: NAME: ok" or "fuzz: NAME: FAILED").
# Usage: run_all.sh BUILD_DIR SECONDS
set -euo pipefail
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
status=0
for src in "$here"/*.cpp; do
  [ -e "$src" ] || continue
  name=$(basename "$src" .cpp)
  exe="$build/tools/fuzz/$name"
  work=$(mktemp -d)
  [ -d "$here/corpus/$name" ] && cp -r "$here/corpus/$name/." "$work/"
  echo "fuzz: $name for ${seconds}s"
  if "$exe" -max_total_time="$seconds" -max_len=65536 -print_final_stats=0 "$work" >"$work.log" 2>&1; then
    runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$work.log" | tail -n 1)
    echo "fuzz: $name: ok (${runs:-?} runs)"
  else
    tail -n 40 "$work.log"
    echo "fuzz: $name: FAILED"
    status=1
  fi
  rm -rf "$work" "$work.log"
done
exit $status
