#!/usr/bin/env bash
# Idle CPU of the desktop app on each screen beside a bare SDL2 window, under Xvfb: the app is
# started, each screen is opened from the menu with a click, the pointer leaves the window, and
# the CPU time of the process over the next SECONDS is reported as a share of one core.
# Usage: bench/idle.sh [BUILD_DIR] [SECONDS]
#   BUILD_DIR: a Release build with its targets quantorix and qx_bench_bare_window, e.g.
#     cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DQX_TESTS=OFF -DQX_BENCH=ON
#     cmake --build build/release --target quantorix qx_bench_bare_window
set -euo pipefail
build=${1:-build/release}
secs=${2:-10}
app="$build/quantorix"
bare="$build/bench/qx_bench_bare_window"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
for tool in xdotool "$app" "$bare"; do
  command -v "$tool" >/dev/null || { echo "idle.sh: $tool is missing (tools/setup.sh, a build with QX_BENCH=ON)" >&2; exit 1; }
done

# shellcheck source=bench/window_tools.sh
source "$(dirname "$0")/window_tools.sh"
# The app reads and writes its settings under a home of its own, not the user's.
home=$(mktemp -d)
scratch=$home
idle() { printf '%5.2f %%' "$(idle_percent "$secs" "$1")"; }

park_pointer() { xdotool mousemove 0 0; }  # outside the centred window: nothing is hovered
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.2; park_pointer; }
settle() { sleep 1.5; }

# Centres of the menu's tool buttons, in window pixels (the window opens at 800 x 480).
converter=(201 154)
constants=(201 252)
periodic=(201 350)

# Each process is ended after this at the latest, should the script itself be stopped.
guard=$(( 5 * (secs + 3) + 20 ))
run() { run_guarded "$@" 2>/dev/null; }

run "$bare" --run-ms $((guard * 1000)) &
pids+=("$!")
bare_pid=$(child_of "$!")
window_of "$bare_pid" >/dev/null
park_pointer
settle
echo "bare SDL2 window:      $(idle "$bare_pid")"
kill "${pids[0]}"

run "$app" &
pids+=("$!")
app_pid=$(child_of "$!")
win=$(window_of "$app_pid")
xdotool windowfocus "$win"
park_pointer
settle
echo "Quantorix, menu:       $(idle "$app_pid")"
for screen in converter constants periodic; do
  declare -n at=$screen
  click "$win" "${at[@]}"
  settle
  printf 'Quantorix, %-11s %s\n' "$screen:" "$(idle "$app_pid")"
  xdotool key Escape
  settle
done
kill -0 "$app_pid" 2>/dev/null || { echo "idle.sh: the app left before the end" >&2; exit 1; }
echo "(share of one core over ${secs} s on each screen, after opening it from the menu)"
