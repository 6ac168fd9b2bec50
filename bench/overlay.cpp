// Selector overlays: the time to build the constant selector with its 335 rows and lay it
// out, and the time of one frame (input and a full 800 x 480 render) while the list scrolls.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "constants/table/mat_constantes.h"
#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/runtime/event_loop.h"
#include "platform/ui/kit.h"
#include "platform/ui/label_markup.h"
#include "render/painter.h"
#include "render/text_engine.h"
#include "screens/overlay_builder.h"
#include "screens/selector_layouts.h"

namespace {

using namespace qx;
using namespace qx::platform;

std::vector<ui::ListRow> constantRows() {
  std::vector<ui::ListRow> rows;
  for (const auto& c : constants::mat_constantes()) {
    ui::ListRow r;
    r.label2 = constants::rowText(c);
    r.label = ui::composeLabelMarkup(r.label2, 16);
    rows.push_back(std::move(r));
  }
  return rows;
}

struct Handlers {
  void close(Event&) {}
  void chosen(Event&) {}
};

// The app's surroundings: a stage with a main object that has a screen drawn on it.
struct Scene {
  ManualClock clock;
  EventLoop loop{clock};
  render::TextEngine text;
  Stage stage;
  DisplayObject& main = stage.make<DisplayObject>("main");
  ui::Kit kit{text, loop};
  screens::SelectorLayouts layouts;
  Handlers handlers;
  std::vector<ui::ListRow> rows = constantRows();

  Scene() {
    kit.setHighlightColour(0xFFCC00);
    Paint p;
    p.gradient = Gradient{0x2B3440, 0x171C22};
    main.make<Shape>("screen").rect(0, 0, 800, 480, p);
  }

  // The constant selector's build, from its new container to its laid-out list.
  screens::BuiltOverlay buildConstantSelector() {
    screens::OverlayPlan<Handlers> plan;
    plan.layout = layouts.NAVI_CONST();
    plan.navigationId = screens::SelectorLayouts::kNaviConstId;
    plan.width = 525;
    plan.height = 420;
    plan.title = "Select constant";
    plan.owner = &handlers;
    plan.onClose = &Handlers::close;
    plan.pages.push_back({screens::SelectorLayouts::kConstId, rows, &Handlers::chosen,
                          screens::OverlayWindow{525, 390},
                          [](ui::ListView& l) { l.setScrollOffset(3484); }});
    return screens::buildOverlay(kit, main, std::move(plan));
  }
};

void BM_BuildConstantSelector(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    auto built = scene.buildConstantSelector();
    benchmark::DoNotOptimize(built.lists.front());
    state.PauseTiming();
    // Containers are never removed in the app; here they would pile up over the runs.
    scene.main.removeChild(built.container);
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(scene.rows.size());
}
BENCHMARK(BM_BuildConstantSelector)->Unit(benchmark::kMillisecond);

// One frame of a drag through the list: the pointer moves, the list follows, the stage is
// painted on an 800 x 480 image.
void BM_ScrollFrameDrag(benchmark::State& state) {
  Scene scene;
  auto built = scene.buildConstantSelector();
  render::Painter painter(scene.text);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  cairo_t* cr = cairo_create(surface);
  double y = 100, step = 9;
  scene.stage.pointerDown(260, y);
  for (auto _ : state) {
    y += step;
    if (y > 420 || y < 60) {
      // A new stroke once the finger reaches an edge of the list.
      scene.stage.pointerUp(260, y - step);
      step = -step;
      y += 2 * step;
      scene.stage.pointerDown(260, y);
    }
    scene.clock.advance(16);
    scene.stage.pointerMove(260, y);
    scene.loop.tick();
    painter.paintStage(scene.stage, cr);
    cairo_surface_flush(surface);
  }
  scene.stage.pointerUp(260, y);
  state.counters["offset"] = built.lists.front()->scrollOffset();
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_ScrollFrameDrag)->Unit(benchmark::kMillisecond);

// One frame of a flick's momentum: the frame tick moves the list, the stage is painted.
void BM_ScrollFrameMomentum(benchmark::State& state) {
  Scene scene;
  auto built = scene.buildConstantSelector();
  ui::ListView& list = *built.lists.front();
  render::Painter painter(scene.text);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  cairo_t* cr = cairo_create(surface);
  bool down = true;
  auto flick = [&] {
    double from = down ? 380 : 120, to = down ? 120 : 380;
    scene.stage.pointerDown(260, from);
    for (int i = 1; i <= 4; ++i) {
      scene.clock.advance(10);
      scene.stage.pointerMove(260, from + (to - from) * i / 4);
    }
    scene.stage.pointerUp(260, to);
    down = !down;
  };
  flick();
  for (auto _ : state) {
    if (!list.scrolling()) {
      state.PauseTiming();
      flick();
      state.ResumeTiming();
    }
    scene.clock.advance(16);
    scene.loop.tick();
    painter.paintStage(scene.stage, cr);
    cairo_surface_flush(surface);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_ScrollFrameMomentum)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
