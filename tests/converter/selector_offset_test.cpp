// The unit selector after a list scrolled to its end: the next category's rows show from the
// top of the window (or from the end of a list that is long too), never an empty window.
#include <gtest/gtest.h>

#include "converter_fixture.h"

namespace qx::test {
namespace {

struct OffsetCase {
  const char* name;
  const char* scrolled;  // the category scrolled to its end first
  const char* next;      // the category chosen after it
};

void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

class SelectorOffset : public ConverterTest, public ::testing::WithParamInterface<OffsetCase> {
 protected:
  // A finger that pushes the input list up, again and again, then lets it come to rest.
  void dragInputToItsEnd() {
    platform::ui::ListView& list = inputPage();
    for (int stroke = 0; stroke < 6; ++stroke) {
      const platform::Point top = list.localToGlobal({175, 300});
      h.stage().pointerDown(top.x, top.y);
      for (int i = 1; i <= 8; ++i) {
        h.clock().advance(16);
        h.stage().pointerMove(top.x, top.y - 30 * i);
        h.loop().tick();
      }
      h.stage().pointerUp(top.x, top.y - 240);
      h.advance(3000);
    }
  }
  // The rows of the input page that show in its window.
  std::vector<std::size_t> rowsInWindow() {
    std::vector<std::size_t> out;
    platform::ui::ListView& list = inputPage();
    for (std::size_t i = 0; i < list.rowCount(); ++i) {
      const platform::Rect r = list.rowRect(i);
      if (r.bottom() > 0 && r.y < 335) out.push_back(i);
    }
    return out;
  }
};

TEST_P(SelectorOffset, TheNextCategoryShowsItsRows) {
  h.tap(std::string("mc_converter.b_") + GetParam().scrolled);
  ASSERT_TRUE(selectorShown());
  dragInputToItsEnd();
  ASSERT_GT(inputPage().scrollOffset(), 0);
  ASSERT_DOUBLE_EQ(inputPage().scrollOffset(), inputPage().maxScrollOffset());
  tapClose();

  h.tap(std::string("mc_converter.b_") + GetParam().next);
  ASSERT_TRUE(selectorShown());
  platform::ui::ListView& list = inputPage();
  EXPECT_LE(list.scrollOffset(), list.maxScrollOffset());
  const auto seen = rowsInWindow();
  ASSERT_FALSE(seen.empty());
  // The window holds the whole list, or is full of rows.
  if (list.maxScrollOffset() == 0) {
    EXPECT_EQ(seen.front(), 0u);
    EXPECT_EQ(seen.back(), list.rowCount() - 1);
  } else {
    EXPECT_LE(list.rowRect(seen.front()).y, 0);
    EXPECT_GE(list.rowRect(seen.back()).bottom(), 335);
  }
  // What shows is drawn: a tap on the last row seen chooses it.
  const std::string name = list.data()[seen.back()].label2;
  tapRow(list, static_cast<int>(seen.back()));
  EXPECT_EQ(list.currentRow(), static_cast<int>(seen.back())) << name;
}

INSTANTIATE_TEST_SUITE_P(Cases, SelectorOffset,
                         ::testing::Values(OffsetCase{"AreaThenTemperature", "surface", "temperature"},
                                           OffsetCase{"AngleThenCapacity", "angle", "capacity"},
                                           OffsetCase{"VolumeThenLength", "volume", "length"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx::test
