#!/usr/bin/env bash
# Start-up and memory of the desktop app beside a bare SDL2 window, under Xvfb.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/test}
runs=${2:-15}
app="$build/quantorix"
bare="$build/bench/qx_bench_bare_window"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

first_frame_ms() {  # command... -> milliseconds from the start of the process to its first frame
  local start end
  start=$(date +%s%N)
  end=$("$@" 2>&1 >/dev/null | awk '/first-frame-epoch-ns/ {print $2}')
  echo $(( (end - start) / 1000 ))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

# Alternate the two, so that a change in the machine's load touches both alike.
: >"${TMPDIR:-/tmp}/qx-bare.$$"
: >"${TMPDIR:-/tmp}/qx-app.$$"
for _ in $(seq "$runs"); do
  first_frame_ms "$bare" >>"${TMPDIR:-/tmp}/qx-bare.$$"
  first_frame_ms "$app" --first-frame --report >>"${TMPDIR:-/tmp}/qx-app.$$"
done
bare_us=$(median <"${TMPDIR:-/tmp}/qx-bare.$$")
app_us=$(median <"${TMPDIR:-/tmp}/qx-app.$$")
rm -f "${TMPDIR:-/tmp}/qx-bare.$$" "${TMPDIR:-/tmp}/qx-app.$$"
rss=$("$app" --report --run-ms 1500 2>&1 >/dev/null | awk '/resident-kb/ {print $2}')
echo "first frame, bare SDL2 window: $((bare_us / 1000)).$(( (bare_us % 1000) / 100 )) ms (median of $runs)"
echo "first frame, Quantorix:        $((app_us / 1000)).$(( (app_us % 1000) / 100 )) ms (median of $runs)"
awk -v a="$app_us" -v b="$bare_us" 'BEGIN {printf "ratio: %.2f (goal: at most 1.20)\n", a / b}'
echo "resident memory with the menu shown: $((rss / 1024)) MB (goal: under 40 MB)"
