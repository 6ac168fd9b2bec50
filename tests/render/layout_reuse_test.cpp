// Each text keeps its layout between paints: an unchanged stage painted again lays nothing out,
// and a text whose characters, format, wrapping or width changed is laid out anew and painted
// exactly as by an engine that never saw it before.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "render/painter.h"
#include "render/text_engine.h"

using namespace qx::platform;

namespace {

using Picture = std::vector<std::uint32_t>;

Picture paint(const Stage& stage, const qx::render::Painter& painter) {
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  cairo_t* cr = cairo_create(surf);
  painter.paintStage(stage, cr);
  cairo_destroy(cr);
  cairo_surface_flush(surf);
  Picture p(800 * 480);
  const int stride = cairo_image_surface_get_stride(surf);
  for (int y = 0; y < 480; ++y) {
    std::memcpy(p.data() + y * 800, cairo_image_surface_get_data(surf) + y * stride, 800 * 4);
  }
  cairo_surface_destroy(surf);
  return p;
}

RunStyle style(double size, Script script = Script::Normal) {
  RunStyle s;
  s.size = size;
  s.color = 0xFFFFFF;
  s.script = script;
  return s;
}

// A one-line number field with its caret, a wrapped caption and a strip of powers of ten.
struct LayoutReuse : ::testing::Test {
  qx::render::TextEngine text;
  qx::render::Painter painter{text};
  Stage stage;
  TextField& line = stage.make<TextField>(text, "line");
  TextField& caption = stage.make<TextField>(text, "caption");
  RichText& strip = stage.make<RichText>(text, "strip");

  void SetUp() override {
    line.setType(TextFieldType::Input);
    line.setPosition(20, 20);
    line.setBox(290, 44);
    line.setBackground(true, 0xFFFFFF);
    line.setDefaultTextFormat(TextFormat::ofSize(30));
    line.setText("39.37007874015744");
    stage.setFocus(&line);
    line.setCaret(5);
    caption.setPosition(20, 100);
    caption.setBox(200, 120);
    caption.setWordWrap(true);
    TextFormat f = TextFormat::ofSize(20);
    f.color = 0xFFFFFF;
    caption.setDefaultTextFormat(f);
    caption.setText("Add new unit for category length");
    strip.setPosition(20, 300);
    strip.setRuns({{"10", style(16)}, {"-3", style(16, Script::Super)}, {" milli", style(16)}});
  }
  // What an engine that never laid these texts out paints.
  Picture fresh() const {
    qx::render::TextEngine newText;
    qx::render::Painter newPainter(newText);
    return paint(stage, newPainter);
  }
};

TEST_F(LayoutReuse, AnUnchangedStagePaintedAgainLaysNothingOut) {
  const Picture first = paint(stage, painter);
  const std::size_t made = text.layoutsMade();
  EXPECT_GT(made, 0u);
  EXPECT_TRUE(paint(stage, painter) == first);
  EXPECT_EQ(text.layoutsMade(), made);
  EXPECT_TRUE(first == fresh());
}

struct Change {
  const char* what;
  std::function<void(LayoutReuse&)> apply;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.what; }

class LayoutChange : public LayoutReuse, public ::testing::WithParamInterface<Change> {};

TEST_P(LayoutChange, IsLaidOutAnewAndPaintedAsAFreshEngineWould) {
  const Picture before = paint(stage, painter);
  const std::size_t made = text.layoutsMade();
  GetParam().apply(*this);
  const Picture after = paint(stage, painter);
  EXPECT_GT(text.layoutsMade(), made) << GetParam().what;
  EXPECT_TRUE(after != before) << GetParam().what << " shows no change";
  EXPECT_TRUE(after == fresh()) << GetParam().what << " painted with a stale layout";
}

TextFormat colour(Rgb c) {
  TextFormat f;
  f.color = c;
  return f;
}
TextFormat bold() {
  TextFormat f;
  f.bold = true;
  return f;
}
TextFormat face(const char* name) {
  TextFormat f;
  f.face = name;
  return f;
}
TextFormat centred() {
  TextFormat f;
  f.align = Align::Center;
  return f;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutChange,
    ::testing::Values(
        Change{"a line's text", [](LayoutReuse& s) { s.line.setText("49.37007874015744"); }},
        Change{"a line's size", [](LayoutReuse& s) { s.line.setTextFormat(TextFormat::ofSize(28)); }},
        Change{"the colour of part of a line",
               [](LayoutReuse& s) { s.line.setTextFormat(colour(0xCC0000), 0, 2); }},
        Change{"a line made bold", [](LayoutReuse& s) { s.line.setTextFormat(bold()); }},
        Change{"a line's face",
               [](LayoutReuse& s) { s.line.setTextFormat(face("DejaVu Sans Condensed")); }},
        Change{"a wrapped text's width", [](LayoutReuse& s) { s.caption.setBox(150, 120); }},
        Change{"a wrapped text's alignment",
               [](LayoutReuse& s) { s.caption.setTextFormat(centred()); }},
        Change{"a text's wrapping switched off", [](LayoutReuse& s) { s.caption.setWordWrap(false); }},
        Change{"a strip's runs",
               [](LayoutReuse& s) {
                 s.strip.setRuns({{"10", style(16)}, {"-3", style(16, Script::Sub)}, {" milli", style(16)}});
               }},
        Change{"a strip wrapped",
               [](LayoutReuse& s) { s.strip.setWrapWidth(60); }}),
    [](const ::testing::TestParamInfo<Change>& p) {
      std::string name;
      for (const char* c = p.param.what; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      }
      return name;
    });

TEST_F(LayoutReuse, AChangeUndoneFindsTheLayoutItHadBefore) {
  const Picture first = paint(stage, painter);
  line.setText("12");
  caption.setBox(150, 120);
  paint(stage, painter);
  const std::size_t made = text.layoutsMade();
  line.setText("39.37007874015744");
  line.setCaret(5);
  caption.setBox(200, 120);
  EXPECT_TRUE(paint(stage, painter) == first);
  EXPECT_EQ(text.layoutsMade(), made);
}

}  // namespace
