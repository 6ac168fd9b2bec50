// A list view under the mouse wheel and the scrolling keys: it moves at once, stays within
// the range a drag comes to rest in, and chooses no row.
#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/ui/list_view.h"
#include "platform/ui/theme.h"

namespace qx::test {
namespace {

using namespace qx::platform;
using platform::ui::ListView;

constexpr const char* kList =
    R"(gapV="10" gapH="10" colour="#FFFFFF" lines="true" highlightPressed="true" showPressed="true" background="#CCCCCC,#FFFFFF")";

class ListScroll : public KitFixture {
 protected:
  // Forty rows overflow the window, and the assertion on the scroll range guards that, since
  // without it the checks at both ends would prove nothing. The relayout comes after the data and
  // before the range is read. The pointer is left over the list before a test sends any key.
  void SetUp() override {
    container = &mainObject.make<DisplayObject>("overlay");
    ASSERT_TRUE(kit.build(*container, oneListLayout(kList), 350, 381)) << kit.lastError();
    list = kit.findAs<ListView>("items");
    ASSERT_NE(list, nullptr);
    taps.listen(*list);
    list->setData(numberedRows(40, 16));
    list->relayout();
    ASSERT_GT(list->maxScrollOffset(), 0);
    over = list->localToGlobal({100, 100});
    moveTo(over.x, over.y);
  }
  void key(int code) { stage.keyDown(code); }
  ListView* list = nullptr;
  DisplayObject* container = nullptr;
  TapRecorder taps;
  Point over;
};

// A negative wheel delta scrolls down, in proportion to its size: one notch and then a quarter
// give 1.25 steps. Deltas that go too far stop at 0 or at the largest offset.
TEST_F(ListScroll, EachNotchOfTheWheelScrollsAStepWithinTheEnds) {
  stage.wheel(over.x, over.y, 0, -1);
  EXPECT_EQ(list->scrollOffset(), ui::theme::kWheelStep);
  stage.wheel(over.x, over.y, 0, -0.25);
  EXPECT_EQ(list->scrollOffset(), ui::theme::kWheelStep * 1.25);
  stage.wheel(over.x, over.y, 0, 5);
  EXPECT_EQ(list->scrollOffset(), 0);
  stage.wheel(over.x, over.y, 0, -1000);
  EXPECT_EQ(list->scrollOffset(), list->maxScrollOffset());
  // The clock hasn't advanced, so the wheel must have moved the list directly, with no motion left
  // running.
  EXPECT_FALSE(list->scrolling());
  // The rows now in the window are the ones drawn.
  Point last = rowCentre(*list, 39);
  tap(last.x, last.y);
  EXPECT_EQ(taps.rows, std::vector<int>{39});
  // A sideways scroll moves nothing.
  stage.wheel(over.x, over.y, 3, 0);
  EXPECT_EQ(list->scrollOffset(), list->maxScrollOffset());
}

// Down goes to the next rule. Up from inside row 3 first goes back to that row's own top, and only
// the next Up reaches row 2.
TEST_F(ListScroll, DownUpPageHomeAndEndStepThroughTheRows) {
  const auto& g = list->geometry();
  key(keys::Down);
  EXPECT_EQ(list->scrollOffset(), g.ruleTop(1));
  list->setScrollOffset(g.ruleTop(3) + 5);  // between two rows
  key(keys::Up);
  EXPECT_EQ(list->scrollOffset(), g.ruleTop(3));
  key(keys::Up);
  EXPECT_EQ(list->scrollOffset(), g.ruleTop(2));
  key(keys::Down);
  EXPECT_EQ(list->scrollOffset(), g.ruleTop(3));
  key(keys::PageDown);
  // A page is the visible height: the clip rectangle's when the list has one, otherwise the list's
  // own.
  const double window = list->clipRect() ? list->clipRect()->h : list->listHeight();
  EXPECT_DOUBLE_EQ(list->scrollOffset(), g.ruleTop(3) + window);
  key(keys::PageUp);
  EXPECT_DOUBLE_EQ(list->scrollOffset(), g.ruleTop(3));
  key(keys::End);
  EXPECT_EQ(list->scrollOffset(), list->maxScrollOffset());
  // At the end, more keys downward leave the offset where it is, as PageUp does at the top.
  key(keys::PageDown);
  key(keys::Down);
  EXPECT_EQ(list->scrollOffset(), list->maxScrollOffset());
  key(keys::Home);
  EXPECT_EQ(list->scrollOffset(), 0);
  key(keys::PageUp);
  EXPECT_EQ(list->scrollOffset(), 0);
  EXPECT_TRUE(taps.rows.empty());
}

// While the pointer is down, neither the wheel nor End may move the list. The offset is checked
// before the release, and the release must still choose row 2, so the ignored input hasn't spoiled
// the tap.
TEST_F(ListScroll, TheWheelWaitsWhileAFingerHoldsTheList) {
  Point p = rowCentre(*list, 2);
  press(p.x, p.y);
  stage.wheel(p.x, p.y, 0, -3);
  key(keys::End);
  EXPECT_EQ(list->scrollOffset(), 0);
  release(p.x, p.y);
  EXPECT_EQ(taps.rows, std::vector<int>{2});
}

// Three rows replace the forty. With a range of 0, the wheel, End and PageDown all have to leave
// the offset at 0.
TEST_F(ListScroll, AShortListThatFitsDoesNotMove) {
  list->setData(numberedRows(3, 16));
  list->relayout();
  ASSERT_EQ(list->maxScrollOffset(), 0);
  stage.wheel(over.x, over.y, 0, -2);
  key(keys::End);
  key(keys::PageDown);
  EXPECT_EQ(list->scrollOffset(), 0);
}

}  // namespace
}  // namespace qx::test
