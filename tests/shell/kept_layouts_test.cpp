// Every screen of the app, painted again while nothing changed, lays none of its texts out
// again: each text keeps its layout from the frame before. A screen's first frame lays out
// only what is new to it.
#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <ostream>
#include <string>

#include "harness/harness.h"

namespace qx::test {
namespace {

struct Screen {
  const char* name;
  std::function<void(Harness&)> show;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class KeptLayouts : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override { h.start(); }
  void paint() {
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
    cairo_t* cr = cairo_create(surf);
    h.painter().paintStage(h.stage(), cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
  }
  Harness h;
};

TEST_P(KeptLayouts, APaintOfAnUnchangedScreenLaysNoTextOut) {
  GetParam().show(h);
  paint();
  const std::size_t made = h.text().layoutsMade();
  paint();
  paint();
  EXPECT_EQ(h.text().layoutsMade(), made) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, KeptLayouts,
    ::testing::Values(Screen{"menu", [](Harness&) {}},
                      Screen{"converter", [](Harness& h) { h.tap("menu_converter"); }},
                      Screen{"unit_selector",
                             [](Harness& h) {
                               h.tap("menu_converter");
                               h.tap("mc_converter.b_length");
                             }},
                      Screen{"constants", [](Harness& h) { h.tap("menu_constants"); }},
                      Screen{"periodic", [](Harness& h) { h.tap("menu_periodic"); }}),
    [](const ::testing::TestParamInfo<Screen>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx::test
