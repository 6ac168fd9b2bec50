// Every way a long text reaches a field that is then fitted or laid out, at 1k to 1M
// characters: the user's move (typing, Ctrl+V, the Paste button, a keypad key or delete, the
// Backspace and Delete keys, a base change, the rule of three's operands, the user-unit
// dialog's fields) and the frame painted after it, through the harness on the real text
// layout. Goals: under 100 ms at 100k characters and under 1 s at 1M, growing about linearly
// (the complexity line of each family).
#include <benchmark/benchmark.h>

#include "harness/long_text_paths.h"

namespace {

using qx::test::LongTextPath;
using qx::test::LongTextScene;

void run(benchmark::State& state, const LongTextPath& path) {
  LongTextScene scene(path, static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    scene.move();
    scene.paint();
    state.PauseTiming();
    scene.restore();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

const bool registered = [] {
  for (const LongTextPath& path : qx::test::longTextPaths()) {
    benchmark::RegisterBenchmark(path.name.c_str(), run, path)
        ->RangeMultiplier(10)
        ->Range(1000, 1000000)
        ->Unit(benchmark::kMillisecond)
        ->Complexity(benchmark::oN);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
