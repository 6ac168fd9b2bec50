// A unit selector with 100,000 rows: the time from the release on the category button to the
// selector drawn, and the memory that opening it takes. A user's settings document holds
// 100,000 length units; the app starts on it through the harness, enters the converter, and
// each iteration opens the Length selector anew (long lists are built at each opening) and
// paints the stage. Goal: under 200 ms and under 100 MB more memory.
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "harness/harness.h"
#include "platform/ui/list_view.h"
#include "render/painter.h"
#include "shell/quantorix.h"

namespace {

namespace fs = std::filesystem;
using qx::test::Harness;

constexpr std::size_t kUnits = 100000;

long statusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + std::strlen(key), nullptr, 10);
  }
  return -1;
}

// From here on VmHWM counts the peak since this call.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A documents folder whose settings hold kUnits length units, in the form the app writes.
fs::path documentsWithUnits() {
  std::string pattern = (fs::temp_directory_path() / "qx-bench-units-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  fs::path dir = pattern;
  fs::create_directories(dir / "config");
  std::ofstream out(dir / "config" / "Quantorix.xml", std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n  <UserUnit_length>\n";
  for (std::size_t i = 0; i < kUnits; ++i) {
    out << "    <unit UnitName=\"bench unit " << i << "\" UnitValue=\"" << (i + 1) << ".5\"/>\n";
  }
  out << "  </UserUnit_length>\n</root>";
  return dir;
}

void BM_OpenLengthSelector100kUnits(benchmark::State& state) {
  const fs::path docs = documentsWithUnits();
  {
    qx::test::HarnessOptions options;
    options.documentsDir = docs;
    Harness h(options);
    h.start();
    h.tap("menu_converter");
    qx::render::Painter painter(h.text());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
    cairo_t* cr = cairo_create(surface);
    // Memory is counted from the converter without any selector built.
    h.drain();
    const long rssBase = statusKb("VmRSS:");
    long peakAfter = 0, rssAfter = 0, firstPeak = -1;
    resetPeak();
    for (auto _ : state) {
      state.PauseTiming();
      h.main().sub_goClose();
      h.drain();
      state.ResumeTiming();
      h.tap("mc_converter.b_length");
      painter.paintStage(h.stage(), cr);
      cairo_surface_flush(surface);
      state.PauseTiming();
      peakAfter = std::max(peakAfter, statusKb("VmHWM:"));
      if (firstPeak < 0) firstPeak = peakAfter;
      rssAfter = statusKb("VmRSS:");
      state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(h.main().conv._inputlist->rowCount());
    // The first opening, from a converter with no selector; then the peak over the later
    // openings, each of which builds a new selector while the last one still stands.
    state.counters["first_peak_more_MB"] = static_cast<double>(firstPeak - rssBase) / 1024.0;
    state.counters["peak_more_MB"] = static_cast<double>(peakAfter - rssBase) / 1024.0;
    state.counters["kept_more_MB"] = static_cast<double>(rssAfter - rssBase) / 1024.0;
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  fs::remove_all(docs);
}
BENCHMARK(BM_OpenLengthSelector100kUnits)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
