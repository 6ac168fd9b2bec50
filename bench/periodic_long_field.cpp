// An element data file whose iron name is 10 MB long: the time the file's arrival takes on the
// loop (made valid UTF-8 and split), and the time from the release on the menu's periodic
// button to the periodic screen painted, with the records built and the tiles filled. Through
// the harness, on the real text layout. Goal: the screen opens in under a second.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>
#include <string>

#include "harness/harness.h"
#include "periodic/data/element_columns.h"
#include "periodic/data/element_file.h"
#include "periodic/periodic_fixture.h"
#include "render/painter.h"

namespace {

using qx::test::Harness;

std::string fileWithHugeName() {
  qx::periodic::Table table = qx::test::shippedTable();
  table[26][qx::periodic::column::kNameEnglish] = "Ferrum" + std::string(10u << 20, 'm');
  return qx::test::joinTable(table);
}

void BM_ElementFileArrivalTenMegabyteName(benchmark::State& state) {
  const std::string text = fileWithHugeName();
  for (auto _ : state) {
    qx::periodic::ElementData data = qx::periodic::splitElementFile(text);
    benchmark::DoNotOptimize(data.table.data());
  }
  state.counters["file_MB"] = static_cast<double>(text.size()) / (1 << 20);
}
BENCHMARK(BM_ElementFileArrivalTenMegabyteName)->Unit(benchmark::kMillisecond);

void BM_OpenPeriodicScreenTenMegabyteName(benchmark::State& state) {
  qx::test::AppFolder folder(fileWithHugeName());
  for (auto _ : state) {
    state.PauseTiming();
    qx::test::HarnessOptions options;
    options.appDir = folder.path();
    auto h = std::make_unique<Harness>(options);
    h->start();
    qx::render::Painter painter(h->text());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
    cairo_t* cr = cairo_create(surface);
    state.ResumeTiming();
    h->tap("menu_periodic");
    painter.paintStage(h->stage(), cr);
    cairo_surface_flush(surface);
    state.PauseTiming();
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    h.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenPeriodicScreenTenMegabyteName)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
