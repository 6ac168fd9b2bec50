// The constant rows and the selector's opening offset, computed without a screen.
#include <gtest/gtest.h>

#include "constants/constant_rows.h"
#include "constants/table/mat_constantes.h"
#include "platform/ui/label_markup.h"

namespace qx::constants {
namespace {

TEST(ConstantRows, OnePerConstantInTableOrderWithSixteenUnitLabels) {
  const auto rows = constantListRows();
  ASSERT_EQ(rows.size(), kConstantCount);
  EXPECT_EQ(rows.front().label2, "{220} lattice spacing of silicon [m]");
  EXPECT_EQ(rows.back().label2, "Wien wavelength displacement law constant [m.K]");
  std::size_t twoSpaces = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const platform::ui::LabelText label = platform::ui::parseLabelMarkup(rows[i].label);
    EXPECT_EQ(label.text, rows[i].label2) << i;
    EXPECT_EQ(label.size, 16.0) << i;
    if (rows[i].label2.find("  [") != std::string::npos) ++twoSpaces;
  }
  // The names the table stores with a trailing space.
  EXPECT_EQ(twoSpaces, 90u);
}

struct OffsetCase {
  double gapV;
  std::size_t rows;
  double offset;
};

class OpeningOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(OpeningOffset, HalfTheEstimatedHeightRoundedHalfUp) {
  EXPECT_EQ(openingScrollOffset(GetParam().gapV, GetParam().rows), GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningOffset,
    ::testing::Values(OffsetCase{0, 335, 3484},    // 6967 / 2 = 3483.5 goes up
                      OffsetCase{10, 335, 6834},   // 13667 / 2
                      OffsetCase{0, 20, 19},       // 37 / 2 = 18.5 goes up
                      OffsetCase{0, 18, -3}));     // -7 / 2 = -3.5 goes up to -3

}  // namespace
}  // namespace qx::constants
