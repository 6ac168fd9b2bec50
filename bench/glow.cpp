// Frames of the arrows' glow pulse on the converter: the pulse steps, and the parts of the stage
// it changed, if any, are painted again, as the window does. This runs for as long as a tool
// screen is shown, so it is what an idle app costs (bench/idle.sh measures the whole window).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "harness/harness.h"
#include "render/painter.h"

namespace {

void BM_GlowFrameOnTheConverter(benchmark::State& state) {
  qx::test::Harness h;
  h.start();
  h.tap("menu_converter");
  qx::render::Painter painter(h.text());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 480);
  cairo_t* full = cairo_create(surface);
  painter.paintStage(h.stage(), full);
  cairo_destroy(full);
  h.stage().clearDirty();
  double area = 0;
  for (auto _ : state) {
    h.clock().advance(1000.0 / 60);
    h.frameTick();
    if (!h.stage().dirty()) continue;  // the glow draws as it did: nothing to paint
    cairo_t* cr = cairo_create(surface);
    if (auto parts = h.stage().dirtyAreas()) {
      for (const auto& r : *parts) {
        cairo_rectangle(cr, std::floor(r.x) - 1, std::floor(r.y) - 1, std::ceil(r.w) + 3, std::ceil(r.h) + 3);
        area += r.w * r.h;
      }
      cairo_clip(cr);
    } else {
      area += 800 * 480;
    }
    painter.paintStage(h.stage(), cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    h.stage().clearDirty();
  }
  state.counters["painted_share"] = area / (800.0 * 480) / static_cast<double>(state.iterations());
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_GlowFrameOnTheConverter)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
