#!/usr/bin/env bash
# The app's figures of speed and memory, each beside its anchor, as one Markdown table:
#   key -> present in the real window at 800 x 480 and at 1920 x 1080 (median, p90) beside a
#   bare SDL window that paints itself whole at each key, and the pixels presented for a key
#   press; start -> menu shown beside a bare SDL window's first frame;
#   idle CPU while the window is unmapped or covered; idle CPU at 1920 x 1080 on each tool screen
#   beside a bare window of that size; resident memory at the menu beside a bare SDL + Cairo +
#   Pango window; the heap peak of a 100,000-unit selector; number text beside std::to_chars.
# It builds what it needs (a Release build without the tests, the bare windows, the stamping
# library), starts its own Xvfb and drives the app there with xdotool. Key presses and presents
# are stamped from outside the app by bench/present_stamps.c (LD_PRELOAD); start-up by the app's
# own --report. The machine may be shared: timings are medians of interleaved runs, each beside
# an anchor measured in the same runs, and the ratios are what to compare between machines.
#
# Usage: bench/figures.sh [BUILD_DIR] [RUNS]
#   BUILD_DIR           where to build (default build/figures)
#   RUNS                start-ups of the app and of each bare window (default 11)
#   QX_FIGURES_KEYS     key presses at each window size (default 40)
#   QX_FIGURES_IDLE_S   seconds of each idle measurement (default 10)
#   JOBS                parallel build jobs (default 6)
# Needs cmake, a C and C++ compiler, xvfb-run, xdotool, python3 and, for the heap peak,
# heaptrack (tools/setup.sh installs them). It takes a few minutes. Not part of ./test.sh: its
# figures are timings.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-$root/build/figures}
runs=${2:-11}
keys=${QX_FIGURES_KEYS:-40}
secs=${QX_FIGURES_IDLE_S:-10}

if [ -z "${QX_FIGURES_UNDER_XVFB:-}" ]; then
  for tool in cmake xvfb-run xdotool python3; do
    command -v "$tool" >/dev/null || { echo "figures.sh: $tool is missing (tools/setup.sh)" >&2; exit 1; }
  done
  mkdir -p "$build"
  log="$build/figures-build.log"
  echo "building in $build (log: $log)" >&2
  if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQX_TESTS=OFF -DQX_BENCH=ON &&
         cmake --build "$build" -j"${JOBS:-6}" --target quantorix qx_bench_bare_window \
           qx_bench_bare_text_window qx_bench_present_stamps qx_bench_engine qx_bench_list_view
       } >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    exit 1
  fi
  # Room for a 1920 x 1080 window and a bare window of that size beside it.
  QX_FIGURES_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 3900x1200x24" bash ${QX_FIGURES_TRACE:+-x} "$0" "$build" "$runs"
fi

build=$(cd "$build" && pwd)
app="$build/quantorix"
bare="$build/bench/qx_bench_bare_window"
bare_text="$build/bench/qx_bench_bare_text_window"
stamps_lib="$build/bench/libqx_bench_present_stamps.so"

# shellcheck source=bench/window_tools.sh
source "$here/window_tools.sh"
work=$(mktemp -d)
scratch=$work
home="$work/home"  # the app reads and writes its settings here, not in the user's home
mkdir -p "$home"
guard=900  # seconds: no program started here outlives a stopped script by more
say() { echo "figures.sh: $*" >&2; }

figure() {  # name file -> the value of a "name value" line of a --report
  awk -v k="$1" '$1 == k {print $2}' "$2"
}

# --- start-up and memory: the app and the two bare windows in turn ----------------------------
say "start-up and memory, $runs rounds"
# A first start of each, not counted, so that every counted one finds the files in the cache.
(run_guarded "$bare" >/dev/null 2>&1)
(run_guarded "$app" --first-frame >/dev/null 2>&1)
(run_guarded "$bare_text" >/dev/null 2>&1)
for _ in $(seq "$runs"); do
  t=$(date +%s%N)
  (run_guarded "$bare" >/dev/null 2>"$work/bare.err")
  echo $(( ($(figure first-frame-epoch-ns "$work/bare.err") - t) / 1000 )) >>"$work/bare_first_us"

  t=$(date +%s%N)
  (run_guarded "$app" --report --run-ms 1500 >/dev/null 2>"$work/app.err")
  echo $(( ($(figure first-frame-epoch-ns "$work/app.err") - t) / 1000 )) >>"$work/app_first_us"
  menu=$(figure menu-shown-epoch-ns "$work/app.err")
  [ -n "$menu" ] || { say "the app reported no menu shown within 1.5 s"; exit 1; }
  echo $(( (menu - t) / 1000 )) >>"$work/app_menu_us"
  figure resident-kb "$work/app.err" >>"$work/app_kb"

  (run_guarded "$bare_text" --run-ms 1500 >/dev/null 2>"$work/bare_text.err")
  figure resident-kb "$work/bare_text.err" >>"$work/bare_text_kb"
done

# --- the app in its window, stamped: key presses, hidden, tool screens at 1920 x 1080 ---------
park_pointer() { xdotool mousemove 3890 1195; }  # outside every window placed here
click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 0.4; }
settle() { sleep 1.5; }
resize() {  # width height
  xdotool windowmove "$win" 0 0 windowsize "$win" "$1" "$2"
  settle
}

(QX_STAMPS_LOG="$work/stamps.log" LD_PRELOAD="$stamps_lib" run_guarded "$app" >/dev/null 2>&1) &
pids+=("$!")
app_pid=$(child_of "$!")
win=$(window_of "$app_pid")
# The bare window beside it takes the same keys in turn with it.
(QX_STAMPS_LOG="$work/bare_stamps.log" LD_PRELOAD="$stamps_lib" \
   run_guarded "$bare" --run-ms $((guard * 1000)) >/dev/null 2>&1) &
pids+=("$!")
key_bare_guard=$!
key_bare=$(window_of "$(child_of "$key_bare_guard")")
xdotool windowmove "$key_bare" 1960 0
xdotool windowfocus "$win"
resize 800 480
# The converter, Length from metre to foot, the entry field focused: each key then converts.
click 201 154
click 92 25
click 150 65
click 550 338
click 168 265
park_pointer
settle

# Presses of "5" and Backspace in turn (the entry goes 12, 125, 12, ...), in blocks at the two
# sizes in turn, each block to the app and then to the bare window; each block's time span is
# noted for the reading of the stamps.
say "key presses: $keys at each size, to the app and to a bare window"
xdotool key 1 2
press_block() {  # file width height: presses, their time span added to the file
  local from i
  from=$(date +%s%N)
  for i in $(seq "$per_block"); do
    if (( i % 2 )); then xdotool key 5; else xdotool key BackSpace; fi
    sleep 0.15
  done
  echo "$2 $3 $from $(date +%s%N)" >>"$1"
}
blocks=4
per_block=$(( (keys + blocks - 1) / blocks ))
for _ in $(seq "$blocks"); do
  for size in "800 480" "1920 1080"; do
    read -r w h <<<"$size"
    xdotool windowsize "$key_bare" "$w" "$h"
    resize "$w" "$h"
    press_block "$work/blocks" "$w" "$h"
    xdotool windowfocus "$key_bare"
    sleep 0.3
    press_block "$work/bare_blocks" "$w" "$h"
    xdotool windowfocus "$win"
    sleep 0.3
  done
done
kill "$key_bare_guard"
# Back to the first size, with the entry as it was.
resize 800 480
(( per_block % 2 )) && xdotool key BackSpace

say "idle CPU while hidden, ${secs} s each"
idle_shown=$(idle_percent "$secs" "$app_pid")
xdotool windowunmap "$win"
settle
idle_unmapped=$(idle_percent "$secs" "$app_pid")
xdotool windowmap "$win"
settle
(run_guarded "$bare" --size 3900x1200 --run-ms $((guard * 1000)) >/dev/null 2>&1) &
pids+=("$!")
cover_guard=$!
cover_pid=$(child_of "$cover_guard")
window_of "$cover_pid" >/dev/null
park_pointer
settle
idle_covered=$(idle_percent "$secs" "$app_pid")
kill "$cover_guard"
settle

# Each tool screen at 1920 x 1080 (the 800 x 480 design scaled by 2.25, 60 pixels in), beside a
# bare window of that size that idles through the same seconds.
say "idle CPU at 1920 x 1080, ${secs} s on each tool screen"
resize 1920 1080
(run_guarded "$bare" --size 1920x1080 --run-ms $((guard * 1000)) >/dev/null 2>&1) &
pids+=("$!")
big_bare_pid=$(child_of "$!")
big_bare=$(window_of "$big_bare_pid")
xdotool windowmove "$big_bare" 1960 0
xdotool windowfocus "$win"
park_pointer
settle
xdotool key Escape  # to the menu
settle
idle_tools=()
idle_big_bare=()
for at in "512 346" "512 567" "512 787"; do  # converter, constants, periodic table
  read -r x y <<<"$at"
  click "$x" "$y"
  park_pointer
  settle
  mapfile -t both < <(idle_percent "$secs" "$app_pid" "$big_bare_pid")
  idle_tools+=("${both[0]}")
  idle_big_bare+=("${both[1]}")
  xdotool key Escape
  settle
done
kill -0 "$app_pid" 2>/dev/null || { say "the app left before the end"; exit 1; }

# --- the benchmarks -----------------------------------------------------------------------------
say "number text beside std::to_chars"
"$build/bench/qx_bench_engine" --benchmark_filter='^BM_NumberTextOverToChars' \
  >"$work/number_text.txt" 2>&1
ratio_median=$(grep -o 'ratio_median=[0-9.]*' "$work/number_text.txt" | cut -d= -f2 || true)
ratio_p90=$(grep -o 'ratio_p90=[0-9.]*' "$work/number_text.txt" | cut -d= -f2 || true)

say "the 100,000-unit selector"
"$build/bench/qx_bench_list_view" >"$work/selector.txt" 2>&1
selector_rss=$(grep -o 'first_peak_more_MB=[0-9.]*' "$work/selector.txt" | cut -d= -f2 || true)
heap_peak="(heaptrack missing)"
if command -v heaptrack >/dev/null; then
  if (cd "$work" && heaptrack -o "$work/heap" "$build/bench/qx_bench_list_view" >/dev/null 2>&1)
  then
    heap_peak=$(heaptrack_print -f "$work"/heap.* 2>/dev/null |
                awk '/^peak heap memory consumption/ {print $NF}' || true)
  else
    heap_peak="(heaptrack failed)"
  fi
fi

# --- the table --------------------------------------------------------------------------------
python3 - "$work" "$ratio_median" "$ratio_p90" "$selector_rss" "$heap_peak" \
  "$idle_shown" "$idle_unmapped" "$idle_covered" "${idle_tools[*]}" "${idle_big_bare[*]}" <<'EOF'
import bisect, statistics, sys

(work, ratio_median, ratio_p90, selector_rss, heap_peak, idle_shown, idle_unmapped,
 idle_covered, idle_tools, idle_big_bare) = sys.argv[1:]

def numbers(name):
    with open(f"{work}/{name}") as f:
        return [float(line) for line in f if line.strip()]

def p90(values):
    s = sorted(values)
    return s[min(len(s) - 1, max(0, int(len(s) * 0.9 + 0.999) - 1))]

# Each key press a program took, to the end of the first present that began after it; by the
# window size of the block the press fell in.
def key_presents(stamps, blocks):
    keydowns, presents = [], []
    with open(f"{work}/{stamps}") as f:
        for line in f:
            p = line.split()
            if p[0] == "event" and p[1] == "keydown":
                keydowns.append(int(p[2]))
            elif p[0] == "present":
                presents.append((int(p[1]), int(p[2]), int(p[3])))
    starts = [p[0] for p in presents]
    by_size = {}
    with open(f"{work}/{blocks}") as f:
        for line in f:
            w, h, t0, t1 = map(int, line.split())
            lat, area = by_size.setdefault((w, h), ([], []))
            for k in keydowns:
                if not t0 <= k <= t1:
                    continue
                i = bisect.bisect_left(starts, k)
                if i < len(presents):
                    lat.append((presents[i][1] - k) / 1e6)
                    area.append(presents[i][2])
    return by_size

def key_figure(by_size, size):
    lat, area = by_size.get(size, ([], []))
    if not lat:
        return "no presents after the keys", None, None
    return (f"median {statistics.median(lat):.2f} ms, p90 {p90(lat):.2f} ms (n={len(lat)})",
            statistics.median(lat), statistics.median(area))

app_keys = key_presents("stamps.log", "blocks")
bare_keys = key_presents("bare_stamps.log", "bare_blocks")
small_text, small_ms, small_px = key_figure(app_keys, (800, 480))
large_text, large_ms, large_px = key_figure(app_keys, (1920, 1080))
bare_small_text, bare_small_ms, _ = key_figure(bare_keys, (800, 480))
bare_large_text, bare_large_ms, _ = key_figure(bare_keys, (1920, 1080))

def times(a, b):
    return f"{a / b:.2f} ×" if a and b else "-"
bare_first = statistics.median(numbers("bare_first_us")) / 1000
app_first = statistics.median(numbers("app_first_us")) / 1000
app_menu = statistics.median(numbers("app_menu_us")) / 1000
app_mb = statistics.median(numbers("app_kb")) / 1024
bare_mb = statistics.median(numbers("bare_text_kb")) / 1024
runs = len(numbers("bare_first_us"))
tools = idle_tools.split()
bares = idle_big_bare.split()

def px(value, whole):
    if value is None:
        return "-"
    return f"{value:,.0f} of {whole:,} ({100 * value / whole:.1f} %)"

rows = [
    ("key → present, real window 800 × 480", small_text,
     f"frame budget 16.7 ms; bare window repainted whole: {bare_small_text}",
     f"{times(small_ms, 16.7)} budget; {times(small_ms, bare_small_ms)} bare", "≤ 2 ms"),
    ("key → present, real window 1920 × 1080", large_text,
     f"frame budget 16.7 ms; bare window repainted whole: {bare_large_text}",
     f"{times(large_ms, small_ms)} the 800 × 480 figure; {times(large_ms, bare_large_ms)} bare",
     "≤ 3 ms, ≤ 1.5 × the 800 × 480 figure"),
    ("pixels presented per key press (median)",
     f"800 × 480: {px(small_px, 384000)}; 1920 × 1080: {px(large_px, 2073600)}",
     "the changed fields", "-", "the union of what changed"),
    ("start → menu shown", f"{app_menu:.1f} ms (first frame {app_first:.1f} ms)",
     f"bare SDL window's first frame {bare_first:.1f} ms", f"{app_menu / bare_first:.2f} ×",
     "≤ 1.4 ×"),
    ("idle CPU, converter, window shown / unmapped / covered",
     f"{idle_shown} % / {idle_unmapped} % / {idle_covered} %", "0 %", "-",
     "0 % while unmapped or covered"),
    ("idle CPU at 1920 × 1080: converter / constants / periodic table",
     " / ".join(f"{t} %" for t in tools),
     "bare window 1920 × 1080: " + " / ".join(f"{b} %" for b in bares), "-", "< 0.3 %"),
    ("RSS at the menu", f"{app_mb:.1f} MB", f"bare SDL + Cairo + Pango window {bare_mb:.1f} MB",
     f"{app_mb / bare_mb:.2f} ×", "≤ 1.3 ×"),
    ("100,000-unit selector, heap peak",
     f"{heap_peak} (heaptrack); resident growth at the first opening {selector_rss} MB", "-",
     "-", "rows held once"),
    ("number → text", f"{ratio_median} × (p90 {ratio_p90} ×)", "std::to_chars", "-",
     "≤ 1.25 ×"),
]
print(f"Release build; start-ups: medians of {runs} interleaved rounds; keys: blocks at the two "
      "sizes in turn, to the app and to the bare window in turn; idle: share of one core.")
print()
print("| figure | measured | anchor | ratio | goal |")
print("|---|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(r) + " |")
EOF
