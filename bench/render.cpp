// Full-frame render time of a busy 800 x 480 scene: thirty tinted rounded buttons with
// captions, number fields, a rich-text strip and two glowing arrows.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "render/painter.h"
#include "render/text_engine.h"

using namespace qx::platform;

namespace {

void buildBusyScene(Stage& stage, const TextMetrics& metrics) {
  auto& bg = stage.make<Shape>("bg");
  Gradient g{0x202833, 0x0E1116};
  Paint p;
  p.gradient = g;
  bg.rect(0, 0, 800, 480, p);
  for (int i = 0; i < 30; ++i) {
    // Appended, not "b" + ...: GCC 12 at -O3 warns falsely of an overlapping copy there.
    std::string name = "b";
    name += std::to_string(i);
    auto& b = stage.make<DisplayObject>(name);
    b.setPosition(20 + (i % 6) * 128, 20 + (i / 6) * 56);
    auto& face = b.make<Shape>("fond");
    face.roundRect(0, 0, 120, 48, 10, Paint::solid(0xFFFFFF).withStroke(0x000000, 1, 0.4));
    face.setTint(i % 5 == 0 ? 0xFFCC00 : 0x0099FF);
    auto& caption = b.make<TextField>(metrics, "texte");
    caption.setBox(120, 48);
    TextFormat f;
    f.size = 14;
    f.color = 0xFFFFFF;
    f.align = Align::Center;
    caption.setDefaultTextFormat(f);
    caption.setText("category " + std::to_string(i));
  }
  for (int i = 0; i < 2; ++i) {
    auto& field = stage.make<TextField>(metrics, i ? "output_number" : "input_number");
    field.setPosition(20, 310 + i * 50);
    field.setBox(500, 44);
    field.setBackground(true, i ? 0xDDDDDD : 0xFFFFFF);
    TextFormat f;
    f.size = 30;
    f.color = 0x222222;
    field.setDefaultTextFormat(f);
    field.setText(i ? "39.37007874015744" : "12");
  }
  auto& strip = stage.make<RichText>(metrics, "prefixe");
  strip.setPosition(20, 420);
  std::vector<StyledRun> runs;
  for (int e = -24; e <= 24; e += 3) {
    RunStyle normal;
    normal.size = 14;
    normal.color = 0xFFFFFF;
    RunStyle sup = normal;
    sup.script = Script::Super;
    runs.push_back({"10", normal});
    runs.push_back({std::to_string(e), sup});
    runs.push_back({"  ", normal});
  }
  strip.setRuns(runs);
  GlowFilter glow{0x6CFFB6, 1, 5, 5, 3, 2, false, false};
  for (double x : {12.0, 788.0}) {
    auto& arrow = stage.make<Shape>();
    arrow.path(PathBuilder().moveTo(x - 10, 80).lineTo(x + 10, 90).lineTo(x - 10, 100).close().steps(),
               Paint::solid(0xFFFFFF));
    arrow.setFilters({glow});
  }
}

// The scene is built once, so the loop times only the painting of an unchanged stage. The text
// engine is declared before the stage and therefore outlives the fields made with it.
void BM_FullFrame(benchmark::State& state) {
  qx::render::TextEngine text;
  qx::render::Painter painter(text);
  Stage stage;
  buildBusyScene(stage, text);
  stage.setQuality(state.range(0) ? Quality::High : Quality::Low);
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 480);
  for (auto _ : state) {
    // A new context for each frame starts from cairo's default state, so no clip or transform
    // carries over; the surface itself is reused.
    cairo_t* cr = cairo_create(surf);
    painter.paintStage(stage, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surf);
    benchmark::ClobberMemory();
  }
  cairo_surface_destroy(surf);
  state.SetLabel(state.range(0) ? "quality high" : "quality low");
}
BENCHMARK(BM_FullFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
