// How a text field's text is laid out: the pieces of its formats, long texts measured and
// shown whole, the part of a one-line text that shows when it is wider than its box.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <string>

#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "render/painter.h"
#include "render/text_engine.h"

using namespace qx::platform;

namespace {

std::string digits(std::size_t n) {
  std::string s;
  s.reserve(n);
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + i % 10);
  return s;
}

struct LayoutFixture : ::testing::Test {
  qx::render::TextEngine text;
  qx::render::Painter painter{text};
  Stage stage;
  TextField& field = stage.make<TextField>(text, "f");

  void SetUp() override {
    field.setType(TextFieldType::Input);
    field.setPosition(100, 100);
    field.setBox(200, 34);
    field.setDefaultTextFormat(TextFormat::ofSize(24));
  }
  double room() const { return field.boxWidth() - 2 * TextField::kGutter; }
  // The width of characters begin..end-1 as laid out on their own.
  double widthOf(std::size_t begin, std::size_t end) const {
    return text.measure(field.layoutRequest(begin, end)).width;
  }
  // Pixels of the stage as painted (0xRRGGBB).
  struct Picture {
    cairo_surface_t* surf;
    Picture(const Stage& s, const qx::render::Painter& p) {
      surf = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 480);
      cairo_t* cr = cairo_create(surf);
      p.paintStage(s, cr);
      cairo_destroy(cr);
      cairo_surface_flush(surf);
    }
    ~Picture() { cairo_surface_destroy(surf); }
    Rgb at(int x, int y) const {
      auto* row = cairo_image_surface_get_data(surf) + y * cairo_image_surface_get_stride(surf);
      return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }
    // Pixels in the rectangle darker than a light background.
    int inked(int x0, int y0, int x1, int y1) const {
      int n = 0;
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) n += (at(x, y) & 0xFF) < 0x80;
      }
      return n;
    }
  };
};

}  // namespace

TEST_F(LayoutFixture, ThePiecesOfTheLayoutFollowTheFormatsCharacterByCharacter) {
  field.setText("aµcdéf");
  field.setTextFormat(TextFormat::ofSize(10));
  field.setTextFormat(TextFormat::ofSize(20), 2, 4);
  TextFormat red;
  red.color = 0xFF0000;
  field.setTextFormat(red, 3, 6);
  TextLayoutRequest req = field.layoutRequest();
  ASSERT_EQ(req.runs.size(), 4u);
  EXPECT_EQ(req.runs[0].text, "aµ");
  EXPECT_EQ(req.runs[0].style.size, 10);
  EXPECT_EQ(req.runs[1].text, "c");
  EXPECT_EQ(req.runs[1].style.size, 20);
  EXPECT_EQ(req.runs[2].text, "d");
  EXPECT_EQ(req.runs[2].style.color, 0xFF0000u);
  EXPECT_EQ(req.runs[3].text, "éf");
  EXPECT_EQ(req.runs[3].style.size, 10);
  // A part of the text carries the formats of its characters.
  TextLayoutRequest part = field.layoutRequest(1, 5);
  ASSERT_EQ(part.runs.size(), 4u);
  EXPECT_EQ(part.runs[0].text, "µ");
  EXPECT_EQ(part.runs[3].text, "é");
  EXPECT_EQ(part.runs[3].style.color, 0xFF0000u);
  // An empty part still has a line in the style around it.
  TextLayoutRequest empty = field.layoutRequest(6, 6);
  ASSERT_EQ(empty.runs.size(), 1u);
  EXPECT_EQ(empty.runs[0].style.color, 0xFF0000u);
}

TEST_F(LayoutFixture, AFormatOverTheWholeTextTakesOverOnlyWhatItSets) {
  field.setText("abc");
  TextFormat boldB;
  boldB.bold = true;
  boldB.size = 40;
  field.setTextFormat(boldB, 1, 2);
  for (int i = 0; i < 500; ++i) field.setTextFormat(TextFormat::ofSize(10 + i % 20));
  field.setTextFormat(TextFormat::ofSize(18));
  // The size came last over everything; the bold of "b" stays.
  EXPECT_EQ(field.styleAt(1).size, 18);
  EXPECT_TRUE(field.styleAt(1).bold);
  EXPECT_FALSE(field.styleAt(0).bold);
  TextLayoutRequest req = field.layoutRequest();
  ASSERT_EQ(req.runs.size(), 3u);
  EXPECT_EQ(req.runs[1].text, "b");
}

TEST_F(LayoutFixture, ALongTextIsMeasuredWholeWithoutOverflow) {
  field.setText(digits(100000));
  const double w100 = field.textWidth();
  field.setText(digits(300000));
  const double w300 = field.textWidth();
  // Digits of one face have one width: three times the text, three times as wide.
  EXPECT_GT(w100, 100000 * 10.0);
  EXPECT_NEAR(w300 / w100, 3.0, 0.001);
  EXPECT_TRUE(field.widerThan(room()));
  field.setText("0123");
  const double lineHeight = field.textHeight();
  field.setText(digits(300000));
  EXPECT_NEAR(field.textHeight(), lineHeight, 0.5);
}

TEST_F(LayoutFixture, ALongTextIsFoundTallerOrWiderThanALimitAsItsWholeLayoutIs) {
  // Words of every length, a word longer than a line, digits without a break, spaces.
  std::string words;
  for (std::size_t i = 0; words.size() < 2500; ++i) words += std::string(1 + i % 13, 'w') + ' ';
  const std::string cases[] = {"12", digits(300), digits(2500), words,
                               std::string(600, ' ') + "end", "a " + std::string(900, 'm')};
  field.setWordWrap(true);
  for (const std::string& t : cases) {
    field.setText(t);
    const double height = text.measure(field.layoutRequest()).height;
    for (double limit : {0.0, 20.0, 100.0, 400.0, height - 1, height, height + 1}) {
      field.setText(t);  // nothing measured before
      EXPECT_EQ(field.tallerThan(limit), height > limit)
          << t.size() << " characters against " << limit << " (height " << height << ")";
    }
  }
  field.setWordWrap(false);
  const std::string longer[] = {digits(9000), digits(40000), words + words + words + words};
  for (const std::string& t : longer) {
    field.setText(t);
    const double width = field.textWidth();
    for (double limit : {0.0, 50.0, room(), 5000.0, width - 5, width + 5}) {
      field.setText(t);
      EXPECT_EQ(field.widerThan(limit), width > limit)
          << t.size() << " characters against " << limit << " (width " << width << ")";
    }
  }
}

TEST_F(LayoutFixture, AFocusedTextWiderThanItsBoxKeepsTheCaretInView) {
  field.setText(digits(60));
  stage.setFocus(&field);
  field.setCaret(60);
  ShownText shown = field.shownText();
  EXPECT_GT(shown.begin, 0u);
  EXPECT_EQ(shown.end, 60u);
  EXPECT_LE(widthOf(shown.begin, 60), room() + 0.01);
  EXPECT_GT(widthOf(shown.begin - 1, 60), room());  // as much as fits
  // Moving the caret within what shows moves nothing; past the left edge, the text follows.
  const std::size_t first = shown.begin;
  field.setCaret(static_cast<int>(first) + 2);
  EXPECT_EQ(field.shownText().begin, first);
  field.setCaret(static_cast<int>(first) - 3);
  EXPECT_EQ(field.shownText().begin, first - 3);
  field.setCaret(0);
  EXPECT_EQ(field.shownText().begin, 0u);
  // Cutting the end leaves no empty room where earlier characters fit.
  field.setCaret(60);
  field.shownText();
  field.setText(digits(20));
  field.setCaret(20);
  shown = field.shownText();
  EXPECT_LE(widthOf(shown.begin, 20), room() + 0.01);
  EXPECT_GT(widthOf(shown.begin - 1, 20), room());
  // A text that fits shows whole, from its start.
  field.setText("12");
  EXPECT_EQ(field.shownText().begin, 0u);
  EXPECT_EQ(field.shownText().x, TextField::kGutter);
}

TEST_F(LayoutFixture, APointInAScrolledFieldGivesTheCharacterShownThere) {
  field.setText(digits(60));
  stage.setFocus(&field);
  field.setCaret(60);
  ShownText shown = field.shownText();
  ASSERT_GT(shown.begin, 10u);
  // Half a digit in from the left edge: the second character shown, or the first.
  const double digit = widthOf(0, 1);
  EXPECT_EQ(field.indexAtPoint({TextField::kGutter + digit * 0.25, 15}),
            static_cast<int>(shown.begin));
  EXPECT_EQ(field.indexAtPoint({TextField::kGutter + digit * 1.75, 15}),
            static_cast<int>(shown.begin) + 2);
  EXPECT_EQ(field.indexAtPoint({field.boxWidth() - 1, 15}), 60);
}

TEST_F(LayoutFixture, AMillionCharactersShowTheirEndAtTheCaret) {
  field.setBackground(true, 0xFFFFFF);
  field.setText(digits(1000000));
  stage.setFocus(&field);
  field.setCaret(1000000);
  ShownText shown = field.shownText();
  EXPECT_EQ(shown.end, 1000000u);
  EXPECT_LE(shown.end - shown.begin, TextField::kShownChars);
  Picture p(stage, painter);
  // Ink across the box, up to the caret at its right end.
  const int x0 = 100, x1 = 300, y0 = 100, y1 = 134;
  EXPECT_GT(p.inked(x0, y0, x0 + 50, y1), 30);
  EXPECT_GT(p.inked(x1 - 50, y0, x1, y1), 30);
  // At the start the first digits show instead.
  field.setCaret(0);
  Picture start(stage, painter);
  EXPECT_EQ(field.shownText().begin, 0u);
  EXPECT_GT(start.inked(x0, y0, x0 + 50, y1), 30);
}

TEST_F(LayoutFixture, TheSelectionIsDrawnBehindTheSelectedCharactersOfTheFocusedField) {
  field.setBackground(true, 0xFFFFFF);
  field.setText("0000000000");
  field.setSelection(2, 5);
  const double x2 = 100 + TextField::kGutter + text.caretX(field.layoutRequest(), 2);
  const double x5 = 100 + TextField::kGutter + text.caretX(field.layoutRequest(), 5);
  const int y = 105;  // above the digits, inside the line
  {
    Picture p(stage, painter);
    EXPECT_EQ(p.at(static_cast<int>((x2 + x5) / 2), y), 0xFFFFFFu);  // not focused: not drawn
  }
  stage.setFocus(&field);
  Picture p(stage, painter);
  const Rgb inside = p.at(static_cast<int>((x2 + x5) / 2), y);
  EXPECT_NE(inside, 0xFFFFFFu);
  EXPECT_GT(inside & 0xFF, (inside >> 16) & 0xFF);  // bluish
  EXPECT_EQ(p.at(static_cast<int>(x2) - 3, y), 0xFFFFFFu);
  EXPECT_EQ(p.at(static_cast<int>(x5) + 3, y), 0xFFFFFFu);
  // A read-only field that takes a selection draws it too.
  field.setType(TextFieldType::Dynamic);
  Picture ro(stage, painter);
  EXPECT_EQ(ro.at(static_cast<int>((x2 + x5) / 2), y), inside);
}
