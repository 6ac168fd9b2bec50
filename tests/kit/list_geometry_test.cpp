// Row placement: rules, gaps, pitch, the row under a point and the scroll range.
#include <gtest/gtest.h>

#include "platform/ui/list_geometry.h"

namespace qx::platform::ui {
namespace {

TEST(ListGeometryTest, ContentHeightMatchesTheRowEstimates) {
  // The overlays estimate a row as its font size plus 6 (size 16) or 7 (size 18).
  EXPECT_EQ(ListGeometry::contentHeight(16), 22);
  EXPECT_EQ(ListGeometry::contentHeight(18), 25);
}

// A row's pitch is its content plus the gap above and below: 25 + 20 = 45, and 22 + 20 = 42 for
// the last, so the rules stand at 0, 45, 90 and 132. The rule is 1 high, so the fill of row 1
// starts at 46 and is 44 high.
TEST(ListGeometryTest, RowsStandGapVAroundTheirContentBetweenRules) {
  ListGeometry g;
  g.layout({25, 25, 22}, 10);
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g.ruleTop(0), 0);
  EXPECT_EQ(g.contentTop(0), 10);
  EXPECT_EQ(g.ruleTop(1), 45);  // content + 2 x gapV
  EXPECT_EQ(g.pitch(1), 45);
  EXPECT_EQ(g.ruleTop(2), 90);
  EXPECT_EQ(g.ruleTop(3), 132);
  EXPECT_EQ(g.fillTop(1), 46);
  EXPECT_EQ(g.fillHeight(1), 44);
  EXPECT_EQ(g.areaHeight(), 133);  // the rule below the last row
}

TEST(ListGeometryTest, WithoutGapRowsAreTheirContentApart) {
  ListGeometry g;
  g.layout(std::vector<double>(335, 22), 0);
  EXPECT_EQ(g.pitch(100), 22);
  EXPECT_EQ(g.areaHeight(), 335 * 22 + 1);
  // The largest offset is the area less the window: 7371 - 374 = 6997.
  EXPECT_EQ(g.maxOffset(374), 335 * 22 + 1 - 374);
}

TEST(ListGeometryTest, RowAtFindsTheRowFromItsRuleToTheNext) {
  ListGeometry g;
  g.layout({25, 25, 25}, 10);
  struct Case {
    double y;
    int row;
  };
  // A row owns its top rule but not the next one, so 44.9 is row 0 and 45 is row 1. The closing
  // rule at 135 belongs to no row and gives -1, as do points outside.
  for (Case c : {Case{-0.5, -1}, Case{0, 0}, Case{44.9, 0}, Case{45, 1}, Case{134.9, 2},
                 Case{135, -1}, Case{500, -1}}) {
    EXPECT_EQ(g.rowAt(c.y), c.row) << c.y;
  }
}

TEST(ListGeometryTest, EmptyListHasNoAreaAndNoRows) {
  ListGeometry g;
  g.layout({}, 10);
  // Without rows there is no closing rule either, so the area is 0 and not 1.
  EXPECT_EQ(g.areaHeight(), 0);
  EXPECT_EQ(g.maxOffset(100), 0);
  EXPECT_EQ(g.rowAt(0), -1);
  EXPECT_EQ(g.rowsWithin(0, 100), (std::pair<std::size_t, std::size_t>{0, 0}));
}

TEST(ListGeometryTest, MaxOffsetIsNeverBelowZero) {
  ListGeometry g;
  g.layout({22, 22}, 0);
  // The area is 2 x 22 + 1 = 45, less than the window of 300, so the difference is raised to 0.
  EXPECT_EQ(g.maxOffset(300), 0);
  EXPECT_EQ(g.maxOffset(20), 45 - 20);
}

TEST(ListGeometryTest, RowsWithinAWindow) {
  ListGeometry g;
  g.layout(std::vector<double>(10, 20), 0);  // rules at 0, 20, ..., 200
  using Range = std::pair<std::size_t, std::size_t>;
  // The result is a half-open range of row indexes. Row 2 starts at 40, so a window ending at 40
  // leaves it out and one ending at 41 takes it in. Past the last row the range is empty, at 10.
  EXPECT_EQ(g.rowsWithin(0, 40), (Range{0, 2}));
  EXPECT_EQ(g.rowsWithin(10, 41), (Range{0, 3}));
  EXPECT_EQ(g.rowsWithin(20, 40), (Range{1, 2}));
  EXPECT_EQ(g.rowsWithin(-100, 10), (Range{0, 1}));
  EXPECT_EQ(g.rowsWithin(190, 900), (Range{9, 10}));
  EXPECT_EQ(g.rowsWithin(300, 900), (Range{10, 10}));
}

}  // namespace
}  // namespace qx::platform::ui
