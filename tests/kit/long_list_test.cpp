// Long lists and new data: a list of any length draws only the rows near its window, and a
// list given new rows never stands scrolled past their end.
#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/ui/list_view.h"
#include "platform/ui/row_view.h"

namespace qx::test {
namespace {

using namespace qx::platform;
using platform::ui::ListView;

// The one-list overlay with its window as the unit selector's.
class LongList : public OneListFixture {
 protected:
  void SetUp() override {
    OneListFixture::SetUp();
    ASSERT_NE(list, nullptr);
    list->setVisibleWindow(350, 335);
  }
  void fill(int rows, const std::string& stem = "row ") {
    list->setData(numberedRows(rows, 18, stem));
    list->relayout();
  }
  // The drawn rows, as (row, shown, amber) read from the row objects and where they stand.
  struct Drawn {
    int row;
    bool shown, amber;
    std::string text;
  };
  std::vector<Drawn> drawn() const {
    std::vector<Drawn> out;
    for (const auto& child : list->childByName("rows")->children()) {
      auto* r = dynamic_cast<const ui::RowView*>(child.get());
      if (!r) continue;
      out.push_back({list->geometry().rowAt(r->y()), r->visible(), r->fill() == kAmber,
                     r->label().runs().at(0).text});
    }
    return out;
  }
  // The rows a user sees: drawn, shown and reaching into the window.
  std::vector<int> seenRows() const {
    std::vector<int> out;
    for (const Drawn& d : drawn()) {
      const Rect r = list->rowRect(static_cast<std::size_t>(d.row));
      if (d.shown && r.bottom() > 0 && r.y < 335) out.push_back(d.row);
    }
    return out;
  }

};

TEST_F(LongList, AHundredThousandRowsDrawOnlyThoseNearTheWindow) {
  fill(100000);
  EXPECT_EQ(list->rowCount(), 100000u);
  const auto atTop = drawn();
  EXPECT_LE(atTop.size(), 20u);
  ASSERT_FALSE(seenRows().empty());
  EXPECT_EQ(seenRows().front(), 0);
  // Every drawn row shows its own record, in order.
  for (std::size_t k = 0; k < atTop.size(); ++k) {
    EXPECT_EQ(atTop[k].row, static_cast<int>(k));
    EXPECT_EQ(atTop[k].text, list->data()[k].label2);
  }

  // Far down the list: the rows there are drawn, and a tap reports the row under the finger.
  list->setScrollOffset(list->rowRect(73210).y);
  const auto seen = seenRows();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), 73210);
  EXPECT_LE(drawn().size(), 20u);
  for (const Drawn& d : drawn()) EXPECT_EQ(d.text, list->data()[static_cast<std::size_t>(d.row)].label2);
  Point p = rowCentre(*list, 73212);
  tap(p.x, p.y);
  EXPECT_EQ(taps.rows, std::vector<int>{73212});

  // The band goes with its row out of the window and back.
  list->setScrollOffset(0);
  for (const Drawn& d : drawn()) EXPECT_FALSE(d.amber) << d.row;
  list->setScrollOffset(list->rowRect(73205).y);
  int amber = 0;
  for (const Drawn& d : drawn()) {
    if (d.amber) {
      EXPECT_EQ(d.row, 73212);
      ++amber;
    }
  }
  EXPECT_EQ(amber, 1);
  // The last row can be reached.
  list->setScrollOffset(list->maxScrollOffset());
  EXPECT_EQ(seenRows().back(), 99999);
}

TEST_F(LongList, ADragThroughTheListDrawsTheRowsItBringsInOnBothSides) {
  fill(2000);
  list->setScrollOffset(list->rowRect(1000).y);
  Point p = rowCentre(*list, 1003);
  drag(p.x, p.y, p.y - 200);  // up the list: rows come in at the bottom
  auto seen = seenRows();
  ASSERT_FALSE(seen.empty());
  EXPECT_GT(seen.front(), 1000);
  for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_EQ(seen[k], seen[k - 1] + 1);
  runFrames(3000);
  p = rowCentre(*list, static_cast<std::size_t>(seenRows().front() + 2));
  drag(p.x, p.y, p.y + 250);  // down: rows come in at the top
  runFrames(3000);
  seen = seenRows();
  ASSERT_FALSE(seen.empty());
  for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_EQ(seen[k], seen[k - 1] + 1);
  // The window is full: the rows seen cover it without a gap.
  const Rect first = list->rowRect(static_cast<std::size_t>(seen.front()));
  const Rect last = list->rowRect(static_cast<std::size_t>(seen.back()));
  EXPECT_LE(first.y, 0);
  EXPECT_GE(last.bottom(), 335);
}

struct NewDataCase {
  const char* name;
  int before, after;
  bool scrolledToEnd;  // else to the middle
};

void PrintTo(const NewDataCase& c, std::ostream* os) { *os << c.name; }

class LongListNewData : public LongList, public ::testing::WithParamInterface<NewDataCase> {};

TEST_P(LongListNewData, NewRowsClampTheOffsetAndShowThemselves) {
  fill(GetParam().before, "old ");
  const double end = list->maxScrollOffset();
  list->setScrollOffset(GetParam().scrolledToEnd ? end : end / 2);
  const double before = list->scrollOffset();
  fill(GetParam().after, "new ");
  EXPECT_EQ(list->scrollOffset(), std::min(before, list->maxScrollOffset()));
  if (GetParam().after == 0) {
    EXPECT_EQ(list->scrollOffset(), 0);
    EXPECT_TRUE(drawn().empty());
    return;
  }
  const auto seen = seenRows();
  ASSERT_FALSE(seen.empty());
  // The window is filled with new rows as far as they go.
  const Rect last = list->rowRect(static_cast<std::size_t>(seen.back()));
  EXPECT_TRUE(seen.back() == GetParam().after - 1 || last.bottom() >= 335);
  if (list->maxScrollOffset() == 0) {
    EXPECT_EQ(seen.front(), 0);
  }
  for (const Drawn& d : drawn()) EXPECT_EQ(d.text.rfind("new ", 0), 0u) << d.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, LongListNewData,
                         ::testing::Values(NewDataCase{"EndThenShortList", 40, 3, true},
                                           NewDataCase{"EndThenFiveRows", 30, 5, true},
                                           NewDataCase{"EndThenShorterLongList", 80, 30, true},
                                           NewDataCase{"MiddleThenLongerList", 40, 80, false},
                                           NewDataCase{"EndThenNoRows", 40, 0, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx::test
