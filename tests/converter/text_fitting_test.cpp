// Text fitting on the real text layout.
#include <gtest/gtest.h>

#include "converter/text_fitting.h"
#include "render/text_engine.h"

namespace qx::converter {
namespace {

class TextFitting : public ::testing::Test {
 protected:
  render::TextEngine metrics;
};

TEST_F(TextFitting, ALongNumberStepsDownByTwoAndStopsAtTheSmallestSize) {
  platform::TextField f(metrics);
  // Wide enough that the wrapped text is still wider than the limit at the first size.
  f.setBox(600, 46);
  f.setWordWrap(true);
  f.setText(std::string(40, '8'));
  // The sizes tried run 30, 28, 26, 24, 22, 20. As the text does not fit at first, the false also
  // lets word wrap be switched off.
  fitTextField(f, 30, 20, 290, false);
  EXPECT_EQ(f.styleAt(0).size, 20);
  // The last character is checked too, since the new size must cover the whole text.
  EXPECT_EQ(f.styleAt(39).size, 20);
  EXPECT_GT(f.textWidth(), 290);  // still too wide: the size does not go below 20
  EXPECT_FALSE(f.wordWrap());
}

TEST_F(TextFitting, StopsAtTheFirstSizeThatFits) {
  platform::TextField f(metrics);
  f.setBox(300, 46);
  f.setText("39.37007874015744");
  fitTextField(f, 30, 20, 290, false);
  const double size = f.styleAt(0).size;
  EXPECT_LE(f.textWidth(), 290);
  // Puts the text back one step larger to show that the fitting did not shrink too far. At 30
  // there was no larger size to try.
  if (size < 30) {
    f.setTextFormat(platform::TextFormat::ofSize(size + 2));
    EXPECT_GT(f.textWidth(), 290) << "one size larger would have fitted";
  }
}

TEST_F(TextFitting, ATextThatFitsKeepsTheLargestSizeAndItsWrapSetting) {
  platform::TextField f(metrics);
  f.setBox(300, 46);
  f.setWordWrap(true);
  f.setText("12");
  fitTextField(f, 30, 20, 290, false);
  EXPECT_EQ(f.styleAt(0).size, 30);
  // Wrap is given up only when the text has to shrink.
  EXPECT_TRUE(f.wordWrap());
}

TEST_F(TextFitting, AnOddDifferenceCanEndOneBelowTheSmallestSize) {
  platform::TextField f(metrics);
  f.setBox(200, 40);
  f.setWordWrap(true);
  f.setText("a very long reference unit caption that wraps over many lines of the box");
  // From 25 the steps reach 13, still above 12, so one more is taken and ends at 11.
  fitTextField(f, 25, 12, 32, true);
  EXPECT_EQ(f.styleAt(0).size, 11);
  EXPECT_TRUE(f.wordWrap());
}

TEST_F(TextFitting, AnEmptyFieldKeepsItsDefaultFormat) {
  platform::TextField f(metrics);
  f.setDefaultTextFormat(platform::TextFormat::ofSize(24));
  fitTextField(f, 30, 20, 290, false);
  // The text comes after the fitting, so it shows whether the empty field's default of 24 was
  // changed.
  f.setText("Select a category first");
  EXPECT_EQ(f.styleAt(0).size, 24);
}

}  // namespace
}  // namespace qx::converter
