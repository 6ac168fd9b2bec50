// The time from a keypad key's release to the redrawn result: the key inserts or deletes a
// character, the category's conversion runs, both fields are fitted and the whole stage is
// painted into an 800 x 480 image, as the window does at its next frame. Through the harness,
// on the real text layout. Goal: under 4 ms.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>

#include "harness/harness.h"
#include "platform/ui/list_view.h"
#include "render/painter.h"
#include "shell/quantorix.h"

namespace {

using qx::test::Harness;

void tapRow(Harness& h, qx::platform::ui::ListView& list, const std::string& name) {
  for (std::size_t i = 0; i < list.rowCount(); ++i) {
    if (list.data()[i].label2 != name) continue;
    qx::platform::Rect r = list.rowRect(i);
    if (r.y < 0 || r.bottom() > list.listHeight()) {
      list.setScrollOffset(list.geometry().ruleTop(i));
      r = list.rowRect(i);
    }
    const auto c = list.localToGlobal({r.x + r.w / 2, r.y + r.h / 2});
    h.tapAt(c.x, c.y);
    return;
  }
}

// The converter with a category and its two units chosen and "12" typed.
void prepare(Harness& h, const std::string& category, const std::string& in,
             const std::string& out) {
  h.start();
  h.tap("menu_converter");
  h.tap("mc_converter.b_" + category);
  tapRow(h, *h.main().conv._inputlist, in);
  tapRow(h, *h.main().conv._outputlist, out);
  h.tap("mc_converter.numpad.chiffre1");
  h.tap("mc_converter.numpad.chiffre2");
}

// Each iteration releases one key and paints: "5" and delete in turn, so that the entry
// goes 12, 125, 12, ... and every release converts.
void keyToRedrawnResult(benchmark::State& state, const std::string& category,
                        const std::string& in, const std::string& out) {
  Harness h;
  prepare(h, category, in, out);
  qx::render::Painter painter(h.text());
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  cairo_t* cr = cairo_create(surface);
  const std::string keys[2] = {"mc_converter.numpad.chiffre5", "mc_converter.numpad.chiffre19"};
  std::size_t n = 0;
  for (auto _ : state) {
    const std::string& key = keys[n++ % 2];
    state.PauseTiming();
    h.press(key);
    state.ResumeTiming();
    h.release(key);
    painter.paintStage(h.stage(), cr);
    cairo_surface_flush(surface);
  }
  state.counters["result_chars"] =
      static_cast<double>(h.text("mc_converter.output_number").size());
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

void BM_KeyToRedrawnResult_Length(benchmark::State& state) {
  keyToRedrawnResult(state, "length", "meter [m]", "foot [ft]");
}
void BM_KeyToRedrawnResult_Temperature(benchmark::State& state) {
  keyToRedrawnResult(state, "temperature", "Celsius [°C]", "Fahrenheit [°F]");
}
void BM_KeyToRedrawnResult_UserCategory(benchmark::State& state) {
  keyToRedrawnResult(state, "user", "decitex [dtex]", "English Cotton Count [NeB]");
}

// The same release without the paint: what the conversion and the fitting cost alone.
void BM_KeyReleaseOnly_Length(benchmark::State& state) {
  Harness h;
  prepare(h, "length", "meter [m]", "foot [ft]");
  const std::string keys[2] = {"mc_converter.numpad.chiffre5", "mc_converter.numpad.chiffre19"};
  std::size_t n = 0;
  for (auto _ : state) {
    const std::string& key = keys[n++ % 2];
    state.PauseTiming();
    h.press(key);
    state.ResumeTiming();
    h.release(key);
  }
}

}  // namespace

BENCHMARK(BM_KeyToRedrawnResult_Length)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyToRedrawnResult_Temperature)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyToRedrawnResult_UserCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyReleaseOnly_Length)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
