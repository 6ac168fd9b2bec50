// A glow's blur is drawn in whole pixels: a change within a pixel step asks for no redraw, and
// the painter blurs a picture once per step and copies it after.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "render/painter.h"

using namespace qx::platform;

namespace {

GlowFilter pulseGlow(double blur) {
  return GlowFilter{0x6CFFB6, 1, blur, blur, 3, 2, false, false};
}

// The pixels of the part of the stage around the arrow, painted at a pixel scale.
std::vector<std::uint32_t> paintArea(const qx::render::Painter& painter, const Stage& stage,
                                     double scale) {
  const int w = static_cast<int>(80 * scale), h = static_cast<int>(80 * scale);
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surf);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -60, -60);
  cairo_rectangle(cr, 60, 60, 80, 80);
  cairo_clip(cr);
  painter.paintStage(stage, cr);
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h);
  const auto* data = cairo_image_surface_get_data(surf);
  const int stride = cairo_image_surface_get_stride(surf);
  for (int y = 0; y < h; ++y)
    std::memcpy(&out[static_cast<std::size_t>(y) * w], data + y * stride, w * 4u);
  cairo_surface_destroy(surf);
  return out;
}

struct GlowStage : ::testing::Test {
  qx::render::TextEngine text;
  Stage stage;
  Shape& arrow = stage.make<Shape>("unitInf");

  void SetUp() override {
    arrow.path(PathBuilder().moveTo(20, 0).lineTo(0, 20).lineTo(20, 40).steps(),
               Paint::outline(0xFFFFFF, 5));
    arrow.setPosition(85, 80);
  }
};

}  // namespace

TEST_F(GlowStage, AGlowChangeAsksForARedrawExactlyWhenItChangesThePixels) {
  for (double scale : {1.0, 2.0, 2.25}) {
    stage.setPixelScale(scale);
    qx::render::Painter painter(text);
    int redraws = 0, changes = 0;
    double blur = 7;
    arrow.setFilters({pulseGlow(blur)});
    std::vector<std::uint32_t> before = paintArea(painter, stage, scale);
    // Down the pulse in small steps, as the frames see it.
    for (double next = 6.9; next >= 2 - 1e-9; next -= 0.1) {
      stage.clearDirty();
      arrow.setFilters({pulseGlow(next)});
      std::vector<std::uint32_t> after = paintArea(painter, stage, scale);
      bool changed = after != before;
      EXPECT_EQ(stage.dirty(), changed) << "scale " << scale << ", blur " << blur << " to " << next;
      redraws += stage.dirty();
      changes += changed;
      before = std::move(after);
      blur = next;
    }
    // The glow does change on the way: a few times, more on a finer screen.
    EXPECT_GE(changes, 2) << scale;
    EXPECT_LT(redraws, 20) << scale;
  }
}

TEST_F(GlowStage, ACopiedGlowIsTheBlurredOneAndComesOnlyForTheSamePictureAndStep) {
  qx::render::Painter cached(text);
  auto fresh = [&] {
    qx::render::Painter once(text);
    return paintArea(once, stage, 1);
  };
  // A whole pulse, twice: the second time every step is copied, and each copy is exact.
  std::size_t afterFirst = 0;
  for (int cycle = 0; cycle < 2; ++cycle) {
    for (int i = 0; i <= 20; ++i) {
      double blur = i <= 10 ? 7 - 0.5 * i : 2 + 0.5 * (i - 10);
      arrow.setFilters({pulseGlow(blur)});
      ASSERT_EQ(paintArea(cached, stage, 1), fresh()) << "cycle " << cycle << ", blur " << blur;
    }
    if (cycle == 0) afterFirst = cached.glowsBlurred();
  }
  EXPECT_GE(afterFirst, 2u);
  EXPECT_LE(afterFirst, 4u);  // one per pixel step of the blur at this scale
  EXPECT_EQ(cached.glowsBlurred(), afterFirst);

  // What the arrow paints changes (a tint, another shape): blurred anew, not copied.
  arrow.setTint(0xFF0000);
  EXPECT_EQ(paintArea(cached, stage, 1), fresh());
  EXPECT_EQ(cached.glowsBlurred(), afterFirst + 1);
  arrow.setTint(std::nullopt);
  arrow.clear();
  arrow.path(PathBuilder().moveTo(0, 0).lineTo(20, 20).lineTo(0, 40).steps(),
             Paint::outline(0xFFFFFF, 5));
  EXPECT_EQ(paintArea(cached, stage, 1), fresh());
  EXPECT_EQ(cached.glowsBlurred(), afterFirst + 2);
  // Another colour, strength or number of passes of the glow: blurred anew too.
  GlowFilter other = pulseGlow(7);
  other.strength = 2;
  arrow.setFilters({other});
  EXPECT_EQ(paintArea(cached, stage, 1), fresh());
  other.quality = 1;
  arrow.setFilters({other});
  EXPECT_EQ(paintArea(cached, stage, 1), fresh());
  other.color = 0xFF00FF;
  arrow.setFilters({other});
  EXPECT_EQ(paintArea(cached, stage, 1), fresh());
  EXPECT_EQ(cached.glowsBlurred(), afterFirst + 5);
}
