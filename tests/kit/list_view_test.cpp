// Touch on a list view: taps, drags, the band, the current row, scrolling and its window.
#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/ui/list_view.h"
#include "platform/ui/row_view.h"

namespace qx::test {
namespace {

using namespace qx::platform;
using platform::ui::ListView;

// Drives a one-list overlay with touches at stage points and checks the three results: the rows
// recorded in taps, the list's current row, and the amber band read from the drawn rows. A test
// fills the list first, then takes a point from rowCentre, which follows the present scroll
// offset, and presses, moves or releases there. The recorder only gathers, so a test that looks at
// a later gesture alone clears it before that gesture. Motion that goes on after a release is seen
// by running frames.
class ListViewTest : public OneListFixture {
 protected:
  void fill(int rows) {
    list->setData(numberedRows(rows, 16));
    list->relayout();
  }
  // Which rows show the band, read from what each drawn row paints; a row is known by where
  // it stands (only the rows near the window are drawn).
  std::vector<int> bandRows() const {
    // All banded rows are gathered, not just the first, so a band left behind on an old row fails
    // the comparison: {1, 4} is not {4}. The row comes from the y position because a child's place
    // among the drawn rows is not its index once the list is scrolled.
    std::vector<int> out;
    for (const auto& child : list->childByName("rows")->children()) {
      auto* r = dynamic_cast<const ui::RowView*>(child.get());
      if (r && r->fill() == kAmber) out.push_back(list->geometry().rowAt(r->y()));
    }
    return out;
  }
  // The row must be in view, since the tap goes to the stage point where the row stands now.
  void tapRow(std::size_t i) {
    Point p = rowCentre(*list, i);
    tap(p.x, p.y);
  }

};

TEST_F(ListViewTest, PressPaintsTheBandAtOnceAndReleaseReportsTheRow) {
  fill(5);
  Point p = rowCentre(*list, 2);
  press(p.x, p.y);
  EXPECT_EQ(bandRows(), std::vector<int>{2});
  // The band comes with the press but the report waits for the release, which leaves room for the
  // press to become a drag.
  EXPECT_TRUE(taps.rows.empty());
  release(p.x, p.y);
  EXPECT_EQ(taps.rows, std::vector<int>{2});
  EXPECT_EQ(list->currentRow(), 2);
  // showPressed keeps the band after the release.
  EXPECT_EQ(bandRows(), std::vector<int>{2});
}

TEST_F(ListViewTest, TapOnTheMarkedRowReportsAgain) {
  fill(5);
  tapRow(1);
  tapRow(1);
  // Both taps are recorded, so a listener cannot take a report to mean that the current row
  // changed.
  EXPECT_EQ(taps.rows, (std::vector<int>{1, 1}));
  EXPECT_EQ(bandRows(), std::vector<int>{1});
}

TEST_F(ListViewTest, DragReportsNothingAndPutsTheBandBackOnTheRowChosenBefore) {
  fill(40);
  tapRow(1);
  taps.rows.clear();
  Point p = rowCentre(*list, 4);
  press(p.x, p.y);
  EXPECT_EQ(bandRows(), std::vector<int>{4});
  clock.advance(16);
  // A move of 30 is enough to turn the press into a drag; the wobble test below stays under that
  // limit.
  moveTo(p.x, p.y - 30);
  // As soon as the press is a drag, the band is back on the chosen row.
  EXPECT_EQ(bandRows(), std::vector<int>{1});
  clock.advance(16);
  moveTo(p.x, p.y - 120);
  release(p.x, p.y - 120);
  EXPECT_TRUE(taps.rows.empty());
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(bandRows(), std::vector<int>{1});
  // The finger travels 120 in all; the lower bound of 80 leaves open how much of that is spent
  // before the rows follow.
  EXPECT_GT(list->scrollOffset(), 80);
}

TEST_F(ListViewTest, DragWithNoRowChosenLeavesNoBand) {
  fill(40);
  Point p = rowCentre(*list, 3);
  drag(p.x, p.y, p.y - 100);
  EXPECT_TRUE(taps.rows.empty());
  EXPECT_TRUE(bandRows().empty());
  EXPECT_EQ(list->currentRow(), -1);
}

TEST_F(ListViewTest, SmallWobbleIsStillATap) {
  fill(5);
  Point p = rowCentre(*list, 2);
  press(p.x, p.y);
  // This ends about 7.2 units from the press (6 across, 4 down), so the limit between tap and drag
  // lies above that and no higher than 30.
  moveTo(p.x + 6, p.y + 4);
  release(p.x + 6, p.y + 4);
  EXPECT_EQ(taps.rows, std::vector<int>{2});
  EXPECT_EQ(list->scrollOffset(), 0);
}

TEST_F(ListViewTest, ReleaseAwayFromTheListReportsNothing) {
  fill(5);
  tapRow(0);
  taps.rows.clear();
  Point p = rowCentre(*list, 2);
  press(p.x, p.y);
  release(600, p.y);  // beside the overlay: the stage hears the release
  EXPECT_TRUE(taps.rows.empty());
  EXPECT_EQ(list->currentRow(), 0);
  EXPECT_EQ(bandRows(), std::vector<int>{0});
  // The next tap works as usual.
  tapRow(3);
  EXPECT_EQ(taps.rows, std::vector<int>{3});
}

// Setting the row from code is silent and leaves the offset alone, so a caller that wants the row
// in view has to scroll to it as well.
TEST_F(ListViewTest, SettingTheCurrentRowPaintsWithoutReportOrScroll) {
  fill(40);
  list->clearBand();
  list->setCurrentRow(30);
  EXPECT_EQ(list->currentRow(), 30);
  EXPECT_EQ(list->scrollOffset(), 0);
  EXPECT_TRUE(taps.rows.empty());
  // Row 30 lies below the window: scrolled into view, it shows the band.
  list->setScrollOffset(list->rowRect(30).y);
  EXPECT_EQ(bandRows(), std::vector<int>{30});
  EXPECT_TRUE(taps.rows.empty());
}

TEST_F(ListViewTest, AnIndexThatIsNoRowPaintsNothing) {
  fill(3);
  // With three rows the valid indexes are 0 to 2: 3 is the first one past the end, 5 lies further
  // out and -2 is below zero. All three read back as -1, not as the number given.
  for (int i : {5, 3, -2}) {
    list->clearBand();
    list->setCurrentRow(i);
    EXPECT_TRUE(bandRows().empty()) << i;
    EXPECT_EQ(list->currentRow(), -1) << i;
  }
}

// The band and the current row are separate state: clearing the first leaves the second readable.
TEST_F(ListViewTest, ClearBandKeepsTheCurrentRow) {
  fill(5);
  tapRow(2);
  list->clearBand();
  EXPECT_TRUE(bandRows().empty());
  EXPECT_EQ(list->currentRow(), 2);
  // A drag now finds no band to put back.
  Point p = rowCentre(*list, 1);
  drag(p.x, p.y, p.y + 60);
  EXPECT_TRUE(bandRows().empty());
}

TEST_F(ListViewTest, NewDataTakesTheBandOffAndKeepsTheOffset) {
  fill(40);
  tapRow(2);
  list->setScrollOffset(200);
  list->setData(numberedRows(30, 16, "other "));
  EXPECT_TRUE(bandRows().empty());
  EXPECT_EQ(list->currentRow(), -1);
  // The offset of 200 survives because thirty rows still reach far enough; a list too short for it
  // would have it clamped.
  EXPECT_EQ(list->scrollOffset(), 200);
  ASSERT_EQ(list->data().size(), 30u);
  EXPECT_EQ(list->data()[7].label2, "other 7");
}

TEST_F(ListViewTest, EmptyListShowsItsGreyAreaAndReportsNothing) {
  fill(0);
  tap(100, 150);
  drag(100, 300, 100);
  runFrames(1000);
  EXPECT_TRUE(taps.rows.empty());
  EXPECT_EQ(list->currentRow(), -1);
  EXPECT_EQ(list->scrollOffset(), 0);
  Picture pic = render("empty-list.png");
  // The list runs from y 46 to 381, which is 335 high, so all 350 * 335 = 117250 pixels must be
  // grey.
  EXPECT_EQ(pic.count(0xCCCCCC, 0, 46, 350, 381), 350 * 335);
}

TEST_F(ListViewTest, PressBelowTheLastRowReportsNothing) {
  fill(3);
  // The point at y 360 is inside the list, which ends at 381, but under its three rows.
  tap(100, 360);
  EXPECT_TRUE(taps.rows.empty());
}

TEST_F(ListViewTest, ScrollOffsetClampsToTheRowArea) {
  fill(40);
  double max = list->geometry().areaHeight() - 335;
  struct Case {
    double asked, expected;
  };
  // The cases are a value in range, the exact limit, one past it and one below zero. An offset set
  // from code is clamped at once, while a drag may pass the ends for a time.
  for (Case c : {Case{100, 100}, Case{max, max}, Case{max + 500, max}, Case{-40, 0}}) {
    list->setScrollOffset(c.asked);
    EXPECT_DOUBLE_EQ(list->scrollOffset(), c.expected) << c.asked;
  }
  // A list shorter than its height cannot scroll at all.
  fill(3);
  list->setScrollOffset(50);
  EXPECT_EQ(list->scrollOffset(), 0);
}

TEST_F(ListViewTest, ScrolledRowsAreTappedWhereTheyAreShown) {
  fill(40);
  list->setScrollOffset(list->rowRect(20).y);  // row 20 at the list's top
  Point p = rowCentre(*list, 20);
  // rowRect measures within the row area and rowCentre on the stage, so with row 20 at the top its
  // centre is the 46 units above the list plus half a row.
  EXPECT_NEAR(p.y, 46 + list->rowRect(20).h / 2, 0.01);
  tap(p.x, p.y);
  EXPECT_EQ(taps.rows, std::vector<int>{20});
}

TEST_F(ListViewTest, FlickKeepsMovingOnFramesAndComesToRest) {
  fill(120);
  Point p = rowCentre(*list, 6);
  drag(p.x, p.y, p.y - 150, 5, 10);  // a quick flick
  double atRelease = list->scrollOffset();
  EXPECT_TRUE(list->scrolling());
  runFrames(100);
  double later = list->scrollOffset();
  EXPECT_GT(later, atRelease + 50);
  runFrames(5000);
  EXPECT_FALSE(list->scrolling());
  // A list at rest must stop asking for frames, or the loop would go on running for nothing.
  EXPECT_FALSE(loop.wantsFrames());
  double rest = list->scrollOffset();
  runFrames(500);
  EXPECT_EQ(list->scrollOffset(), rest);
}

TEST_F(ListViewTest, PressStopsAFlickAndIsNotADrag) {
  fill(120);
  Point p = rowCentre(*list, 6);
  drag(p.x, p.y, p.y - 150, 5, 10);
  runFrames(50);
  double held = list->scrollOffset();
  press(100, 200);
  runFrames(200);
  // The finger is still down here, so the exact match shows that the press ended the flick and did
  // not just slow it.
  EXPECT_EQ(list->scrollOffset(), held);
  release(100, 200);
  // Only the number of reports is checked, as the row under the finger depends on where the flick
  // was stopped.
  EXPECT_EQ(taps.rows.size(), 1u);
}

TEST_F(ListViewTest, SpringsBackAtBothEnds) {
  fill(40);
  double max = list->maxScrollOffset();
  Point p = rowCentre(*list, 2);
  drag(p.x, p.y, p.y + 200);  // pulls the top down
  EXPECT_LT(list->scrollOffset(), 0);
  EXPECT_GT(list->scrollOffset(), -200);  // held back: less than the finger's travel
  runFrames(2000);
  EXPECT_EQ(list->scrollOffset(), 0);

  list->setScrollOffset(max);
  // The point from the top of the list is used again just as a place on the stage; another row
  // stands there now.
  drag(p.x, p.y, p.y - 200);  // pushes past the bottom
  EXPECT_GT(list->scrollOffset(), max);
  runFrames(2000);
  EXPECT_DOUBLE_EQ(list->scrollOffset(), max);
  EXPECT_FALSE(loop.wantsFrames());
  EXPECT_TRUE(taps.rows.empty());
}

TEST_F(ListViewTest, WindowClipsWhatShowsAndWhereItIsTapped) {
  fill(40);
  list->setVisibleWindow(350, 150);
  // Inside the window a tap reports; below it, a row that is there is neither hit nor drawn.
  Point inside = rowCentre(*list, 1);
  tap(inside.x, inside.y);
  EXPECT_EQ(taps.rows, std::vector<int>{1});
  Point below = rowCentre(*list, 6);
  // Row 6 must really lie below the window's end at 46 + 150 = 196, or the next tap would prove
  // nothing.
  ASSERT_GT(below.y, 46 + 150);
  tap(below.x, below.y);
  EXPECT_EQ(taps.rows, std::vector<int>{1});
  Picture pic = render("list-window.png");
  EXPECT_EQ(pic.count(0xFFFFFF, 0, 46 + 150, 350, 381), 0);
  // White inside the window shows that the rows were drawn, so the zero count below it is not that
  // of a blank picture.
  EXPECT_GT(pic.count(0xFFFFFF, 0, 46, 350, 46 + 150), 10000);
}

TEST_F(ListViewTest, WithoutShowPressedTheBandGoesWithTheRelease) {
  ASSERT_TRUE(kit.build(*container, oneListLayout(R"(showPressed="false")"), 350, 381));
  // The build replaces the fixture's tree, so the list pointer and the tap recorder have to be
  // attached to the new list before use.
  list = kit.findAs<ListView>("items");
  taps.listen(*list);
  fill(5);
  Point p = rowCentre(*list, 2);
  press(p.x, p.y);
  EXPECT_EQ(bandRows(), std::vector<int>{2});
  release(p.x, p.y);
  EXPECT_EQ(taps.rows, std::vector<int>{2});
  EXPECT_EQ(list->currentRow(), 2);
  EXPECT_TRUE(bandRows().empty());
  // Here the band belongs to the press alone, so a row set from code becomes current without being
  // painted.
  list->setCurrentRow(3);
  EXPECT_TRUE(bandRows().empty());
}

// The handler builds a new tree while the old list is still in the middle of its report. After
// that the fixture's list pointer is stale, so the checks look the list up by its id.
TEST_F(ListViewTest, HandlerThatReplacesTheTreeDuringTheReportIsSafe) {
  fill(5);
  struct Rebuilder {
    KitFixture* f;
    ui::Kit* kit;
    DisplayObject* container;
    int calls = 0;
    void chosen(Event&) {
      ++calls;
      kit->build(*container, oneListLayout(kList), 350, 381);
    }
  } rebuilder{this, &kit, container};
  list->addTapListener(&rebuilder, &Rebuilder::chosen);
  tapRow(1);
  EXPECT_EQ(rebuilder.calls, 1);
  ASSERT_NE(kit.findAs<ListView>("items"), nullptr);
  EXPECT_EQ(kit.findAs<ListView>("items")->rowCount(), 0u);  // the new tree's list
  // One child means that the new tree took the old one's place and was not added beside it.
  EXPECT_EQ(container->numChildren(), 1u);
}

}  // namespace
}  // namespace qx::test

namespace qx::test {
namespace {

TEST_F(ListViewTest, RowTextWithMarkupCharactersShowsAsTyped) {
  std::vector<ui::ListRow> rows = sampleRows({"a<b & c", "x &amp; </font> y"}, 16);
  list->setData(rows);
  const auto& drawn = list->childByName("rows")->children();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Child i is row i only because the list is short and not scrolled.
    auto* r = dynamic_cast<const ui::RowView*>(drawn[i].get());
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->label().runs().size(), 1u);
    EXPECT_EQ(r->label().runs()[0].text, rows[i].label2);
    EXPECT_EQ(r->label().runs()[0].style.size, 16);
    EXPECT_EQ(r->label().runs()[0].style.color, 0x333333u);
    // Laid out as the whole plain text: nothing was taken for markup.
    TextLayoutRequest plain;
    plain.runs.push_back({rows[i].label2, r->label().runs()[0].style});
    // A tag or entity read as markup would change the text laid out, and with it the width.
    EXPECT_DOUBLE_EQ(r->label().extent().width, text.measure(plain).width);
  }
}

}  // namespace
}  // namespace qx::test

namespace qx::test {
namespace {

TEST_F(ListViewTest, PressWhoseReleaseWasLostGivesWayToTheNextOne) {
  fill(5);
  Point a = rowCentre(*list, 1), b = rowCentre(*list, 3);
  stage.pointerDown(a.x, a.y);  // no release follows
  // The second press has to end the first one's hold: the band moves from row 1 to row 3, and only
  // row 3 is reported.
  stage.pointerDown(b.x, b.y);
  EXPECT_EQ(bandRows(), std::vector<int>{3});
  stage.pointerUp(b.x, b.y);
  EXPECT_EQ(taps.rows, std::vector<int>{3});
}

}  // namespace
}  // namespace qx::test
