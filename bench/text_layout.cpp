// Text layout of a pasted text in a focused one-line field, for lengths up to a million
// characters: the paste (a user edit), the layout (the field's width and the part shown at
// the caret) and the paint of the stage. Each grows linearly with the length; the complexity
// line of each family says so. The last family is the whole app: a keyboard paste into the
// converter's entry field, with the conversion, the fitting of both fields and the frame.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>

#include "harness/harness.h"
#include "platform/display/stage.h"
#include "platform/ui/list_view.h"
#include "platform/display/text_field.h"
#include "render/painter.h"
#include "render/text_engine.h"
#include "shell/quantorix.h"

using namespace qx::platform;

namespace {

std::string digits(std::size_t n) {
  std::string s;
  s.reserve(n);
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + (i * 7) % 10);
  return s;
}

// A number field as the converter draws it, focused, on a stage painted into an image. The
// field keeps its measures until its text or formats change, as between frames.
struct Scene {
  qx::render::TextEngine text;
  qx::render::Painter painter{text};
  Stage stage;
  TextField& field = stage.make<TextField>(text, "input_number");
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 480);

  Scene() {
    field.setType(TextFieldType::Input);
    field.setPosition(20, 200);
    field.setBox(290, 44);
    field.setBackground(true, 0xFFFFFF);
    TextFormat f;
    f.size = 30;
    f.color = 0x111111;
    field.setDefaultTextFormat(f);
    stage.setFocus(&field);
  }
  ~Scene() { cairo_surface_destroy(surface); }
  void paste(const std::string& t) {
    field.setText("");
    stage.paste(t);
  }
  double layout() { return field.textWidth() + static_cast<double>(field.shownText().begin); }
  void paint() {
    cairo_t* cr = cairo_create(surface);
    painter.paintStage(stage, cr);
    cairo_destroy(cr);
  }
};

void Paste(benchmark::State& state) {
  Scene scene;
  const std::string t = digits(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    scene.paste(t);
    benchmark::DoNotOptimize(scene.field.length());
  }
  state.SetComplexityN(state.range(0));
}

void Layout(benchmark::State& state) {
  Scene scene;
  scene.paste(digits(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    // A format change, as the fitting makes: the field measures anew.
    state.PauseTiming();
    scene.field.setTextFormat(TextFormat::ofSize(30));
    state.ResumeTiming();
    benchmark::DoNotOptimize(scene.layout());
  }
  state.SetComplexityN(state.range(0));
}

void PaintShown(benchmark::State& state) {
  Scene scene;
  scene.paste(digits(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) scene.paint();
  state.SetComplexityN(state.range(0));
}

// What the user waits for: the paste, then the field measured and the frame painted.
void PasteLayoutPaint(benchmark::State& state) {
  Scene scene;
  const std::string t = digits(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    scene.paste(t);
    benchmark::DoNotOptimize(scene.layout());
    scene.paint();
  }
  state.SetComplexityN(state.range(0));
}

void tapRow(qx::test::Harness& h, qx::platform::ui::ListView& list, const std::string& name) {
  for (std::size_t i = 0; i < list.rowCount(); ++i) {
    if (list.data()[i].label2 != name) continue;
    list.setScrollOffset(list.geometry().ruleTop(i));
    const Rect r = list.rowRect(i);
    const Point c = list.localToGlobal({r.x + r.w / 2, r.y + r.h / 2});
    h.tapAt(c.x, c.y);
    return;
  }
}

void ConverterPaste(benchmark::State& state) {
  qx::test::Harness h;
  h.start();
  h.tap("menu_converter");
  h.tap("mc_converter.b_length");
  tapRow(h, *h.main().conv._inputlist, "meter [m]");
  tapRow(h, *h.main().conv._outputlist, "foot [ft]");
  h.focus("mc_converter.input_number");
  qx::render::Painter painter(h.text());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 480);
  const std::string t = digits(static_cast<std::size_t>(state.range(0)));
  TextField& entry = h.field("mc_converter.input_number");
  for (auto _ : state) {
    entry.selectAll();
    h.stage().paste(t);
    h.drain();
    cairo_t* cr = cairo_create(surface);
    painter.paintStage(h.stage(), cr);
    cairo_destroy(cr);
  }
  cairo_surface_destroy(surface);
  state.SetComplexityN(state.range(0));
}

void lengths(benchmark::internal::Benchmark* b) {
  b->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);
  b->Complexity(benchmark::oN);
}

}  // namespace

BENCHMARK(Paste)->Apply(lengths);
BENCHMARK(Layout)->Apply(lengths);
BENCHMARK(PaintShown)->Apply(lengths);
BENCHMARK(PasteLayoutPaint)->Apply(lengths);
BENCHMARK(ConverterPaste)->Apply(lengths);

BENCHMARK_MAIN();
