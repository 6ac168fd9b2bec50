#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>

#include "platform/display/shape.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "render/glow.h"
#include "render/painter.h"

using namespace qx::platform;

namespace {

// Renders the stage and reads pixels back (premultiplied ARGB).
struct Rendered {
  cairo_surface_t* surf;
  explicit Rendered(const Stage& stage, const qx::render::Painter& painter) {
    surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
    cairo_t* cr = cairo_create(surf);
    painter.paintStage(stage, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surf);
  }
  ~Rendered() { cairo_surface_destroy(surf); }
  std::uint32_t at(int x, int y) const {
    auto* data = cairo_image_surface_get_data(surf);
    return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surf))[x];
  }
  Rgb rgb(int x, int y) const { return at(x, y) & 0xFFFFFF; }
};

struct RenderFixture : ::testing::Test {
  qx::render::TextEngine text;
  qx::render::Painter painter{text};
  Stage stage;
};

}  // namespace

TEST_F(RenderFixture, ATintPaintsOneSolidColourAndKeepsTheShapesTransparency) {
  auto& face = stage.make<Shape>("fond");
  face.rect(100, 100, 50, 50, Paint::solid(0x123456));
  face.rect(200, 100, 50, 50, Paint::solid(0xABCDEF, 0.5));
  face.setTint(0x0099FF);
  Rendered r(stage, painter);
  EXPECT_EQ(r.rgb(125, 125), 0x0099FFu);
  // Half transparent over the stage colour: half tint, half background.
  Rgb half = r.rgb(225, 125);
  Rgb bg = qx::render::Painter::kStageColor;
  auto channel = [](Rgb c, int shift) { return static_cast<int>((c >> shift) & 0xFF); };
  for (int shift : {16, 8, 0}) {
    int expected = (channel(0x0099FF, shift) + channel(bg, shift)) / 2;
    EXPECT_NEAR(channel(half, shift), expected, 2) << shift;
  }
  // Outside the shape nothing is painted.
  EXPECT_EQ(r.rgb(175, 125), bg);
}

TEST_F(RenderFixture, TheGlowSpreadsBeyondTheShapeAndFadesWithDistance) {
  auto& arrow = stage.make<Shape>("arrow");
  arrow.rect(300, 200, 40, 40, Paint::solid(0xFFFFFF));
  Rendered plain(stage, painter);
  EXPECT_EQ(plain.rgb(296, 220), qx::render::Painter::kStageColor);

  GlowFilter glow;
  glow.color = 0x6CFFB6;
  glow.blurX = glow.blurY = 7;
  glow.strength = 3;
  glow.quality = 2;
  arrow.setFilters({glow});
  Rendered lit(stage, painter);
  auto green = [&](int x) { return static_cast<int>((lit.rgb(x, 220) >> 8) & 0xFF); };
  int base = static_cast<int>((qx::render::Painter::kStageColor >> 8) & 0xFF);
  EXPECT_GT(green(298), green(295));
  EXPECT_GT(green(295), base);
  EXPECT_EQ(green(280), base);
  EXPECT_EQ(lit.rgb(320, 220), 0xFFFFFFu);  // the shape itself stays on top
}

TEST(Glow, MorePassesSpreadFurther) {
  std::vector<std::uint8_t> one(41, 0), two(41, 0);
  one[20] = two[20] = 255;
  qx::render::boxBlur(one, 41, 1, 3, 0, 1);
  qx::render::boxBlur(two, 41, 1, 3, 0, 2);
  EXPECT_EQ(one[20 + 4], 0);
  EXPECT_GT(two[20 + 4], 0);
  EXPECT_GT(two[20 + 6], 0);
  EXPECT_EQ(two[20 + 7], 0);
}

TEST_F(RenderFixture, TextIsPaintedInsideItsBoxWithItsColour) {
  auto& field = stage.make<TextField>(text, "t");
  field.setBox(300, 60);
  field.setPosition(100, 100);
  TextFormat f;
  f.size = 40;
  f.color = 0xFFCC00;
  f.bold = true;
  field.setDefaultTextFormat(f);
  field.setText("WWWW");
  Rendered r(stage, painter);
  int amber = 0;
  for (int y = 100; y < 160; ++y) {
    for (int x = 100; x < 400; ++x) {
      if (r.rgb(x, y) == 0xFFCC00) ++amber;
    }
  }
  EXPECT_GT(amber, 300);
  // Nothing spills out of the box.
  for (int x = 0; x < 800; x += 7) EXPECT_NE(r.rgb(x, 170), 0xFFCC00u);
}

TEST_F(RenderFixture, OnlyWhatAnOpaqueCoverHidesWhollyIsLeftUnpainted) {
  auto& below = stage.make<Shape>("below");
  below.rect(0, 0, 800, 480, Paint::solid(0xFF0000));
  auto& screen = stage.make<DisplayObject>("screen");
  auto& cover = screen.make<Shape>("cover");
  struct Case {
    const char* what;
    Rect rect;
    double alpha;
    double rotation;
    Rgb at10, at790;
  } cases[] = {
      {"whole and opaque", {0, 0, 800, 480}, 1, 0, 0x0000FF, 0x0000FF},
      {"short of the right edge", {0, 0, 780, 480}, 1, 0, 0x0000FF, 0xFF0000},
      {"translucent", {0, 0, 800, 480}, 0.5, 0, 0x800080, 0x800080},
      {"turned", {-100, -100, 1000, 700}, 1, 1, 0x0000FF, 0x0000FF},
  };
  for (const Case& c : cases) {
    cover.clear();
    cover.rect(c.rect.x, c.rect.y, c.rect.w, c.rect.h, Paint::solid(0x0000FF, c.alpha));
    screen.setRotation(c.rotation);
    Rendered r(stage, painter);
    auto near = [](Rgb a, Rgb b) {
      for (int s : {16, 8, 0}) {
        if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > 2) return false;
      }
      return true;
    };
    EXPECT_TRUE(near(r.rgb(10, 240), c.at10)) << c.what << std::hex << " " << r.rgb(10, 240);
    EXPECT_TRUE(near(r.rgb(790, 240), c.at790)) << c.what << std::hex << " " << r.rgb(790, 240);
  }
}

TEST_F(RenderFixture, RedrawingOnlyTheAreaAGlowChangedGivesTheSamePictureAsAFullDraw) {
  auto& back = stage.make<Shape>("back");
  Paint p;
  p.gradient = Gradient{0x203040, 0x101010};
  back.rect(0, 0, 800, 480, p);
  auto& label = stage.make<TextField>(text, "label");
  label.setBox(300, 40);
  label.setPosition(10, 75);
  label.setText("beside the arrow");
  auto& arrow = stage.make<Shape>("unitInf");
  arrow.path(PathBuilder().moveTo(20, 70).lineTo(4, 90).lineTo(20, 110).steps(),
             Paint::outline(0xFFFFFF, 5));
  arrow.setPosition(8, 0);
  GlowFilter glow{0x6CFFB6, 1, 7, 7, 3, 2, false, false};
  arrow.setFilters({glow});

  cairo_surface_t* kept = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  cairo_t* cr = cairo_create(kept);
  painter.paintStage(stage, cr);
  cairo_destroy(cr);
  stage.clearDirty();

  glow.blurX = glow.blurY = 3.25;
  arrow.setFilters({glow});
  auto areas = stage.dirtyAreas();
  ASSERT_TRUE(areas);
  ASSERT_EQ(areas->size(), 1u);
  const Rect& area = areas->front();
  EXPECT_LT(area.w * area.h, 800.0 * 480 / 20);  // a small part of the stage
  cr = cairo_create(kept);
  cairo_rectangle(cr, std::floor(area.x) - 1, std::floor(area.y) - 1, std::ceil(area.w) + 3,
                  std::ceil(area.h) + 3);
  cairo_clip(cr);
  painter.paintStage(stage, cr);
  cairo_destroy(cr);
  cairo_surface_flush(kept);

  Rendered full(stage, painter);
  auto* a = cairo_image_surface_get_data(kept);
  int differing = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 800; ++x) {
      std::uint32_t pa = reinterpret_cast<const std::uint32_t*>(a + y * cairo_image_surface_get_stride(kept))[x];
      if ((pa & 0xFFFFFF) != full.rgb(x, y)) ++differing;
    }
  }
  cairo_surface_destroy(kept);
  EXPECT_EQ(differing, 0);

  // A glow under a translucent parent, or on a hidden one, asks for all or nothing.
  stage.clearDirty();
  auto& group = stage.make<DisplayObject>("group");
  auto& inner = group.make<Shape>("inner");
  inner.rect(0, 0, 10, 10, Paint::solid(0xFFFFFF));
  stage.clearDirty();
  group.setAlpha(0.5);
  stage.clearDirty();
  inner.setFilters({glow});
  EXPECT_TRUE(stage.dirty());
  EXPECT_FALSE(stage.dirtyAreas());
  group.setVisible(false);
  stage.clearDirty();
  inner.setFilters({});
  EXPECT_FALSE(stage.dirty());
}
