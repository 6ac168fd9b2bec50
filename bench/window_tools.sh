# Shell helpers of the window measurements (bench/idle.sh, bench/figures.sh), sourced by them:
# a home of its own for the app, the CPU time of a process, its window, and the end of what was
# started. The sourcing script sets `guard` (seconds after which each program it starts
# is ended at the latest), `home` (the app's home) and `scratch` (a folder of its own), and adds
# the guard of each program it starts in the background to `pids`.

pids=()
scratch=""
end_started() {  # on exit: every program started ends, the scratch folder goes
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [ -z "$scratch" ] || rm -rf "$scratch"
}
trap end_started EXIT

cpu_ns() {  # pid -> nanoseconds on a processor, all its threads together
  local sum=0 t ns
  for t in /proc/"$1"/task/*/schedstat; do
    read -r ns _ <"$t" || continue
    sum=$((sum + ns))
  done
  echo "$sum"
}

idle_percent() {  # seconds pid... -> each one's share of one core over those seconds, in percent
  local secs=$1 c0=() c1=() t0 t1 i
  shift
  for p in "$@"; do c0+=("$(cpu_ns "$p")"); done
  t0=$(date +%s%N)
  sleep "$secs"
  for p in "$@"; do c1+=("$(cpu_ns "$p")"); done
  t1=$(date +%s%N)
  for i in "${!c0[@]}"; do
    awk -v c=$((c1[i] - c0[i])) -v t=$((t1 - t0)) 'BEGIN {printf "%.2f\n", 100 * c / t}'
  done
}

window_of() {  # pid -> its window, once it is shown
  local w=""
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n1) && [ -n "$w" ] && break
    sleep 0.1
  done
  [ -n "$w" ] || { echo "$(basename "$0"): no window for process $1" >&2; exit 1; }
  echo "$w"
}

child_of() {  # pid of a guard -> pid of the program it runs
  local c=""
  for _ in $(seq 100); do
    c=$(pgrep -P "$1" | head -n1) && [ -n "$c" ] && break
    sleep 0.05
  done
  [ -n "$c" ] || { echo "$(basename "$0"): process $1 started nothing" >&2; exit 1; }
  echo "$c"
}

# Runs a program with the app's home, ended after $guard seconds at the latest (not by the app's
# own --run-ms: a timed run wakes at its end, and need not idle as a user's run).
run_guarded() {
  HOME="$home" XDG_CONFIG_HOME= XDG_DATA_HOME= XDG_DOCUMENTS_DIR= exec timeout "$guard" "$@"
}
