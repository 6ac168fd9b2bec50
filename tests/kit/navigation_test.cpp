// The navigation view: pages, the title bar's buttons, the title, automatic paging.
#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/ui/navigation_view.h"

namespace qx::test {
namespace {

using namespace qx::platform;
using platform::ui::ListView;
using platform::ui::NavigationView;

// Builds a two-page navigation view over the main object, fills both lists and checks how pages,
// title bar and buttons change together. Pages turn in three ways: by goToPage, by a tap on a row
// and by the back key, the last two only while automatic paging is on. The back button follows the
// page shown, so tests that need it go to page 1 first.
const std::string kTwoPages =
    R"(<navigation id="nav" title="Two pages" autoScale="false">)"
    R"(<list id="p0" showPressed="true"/><list id="p1" showPressed="true"/></navigation>)";

struct Clicks {
  // Separate counts show a tap that reaches the wrong button.
  int back = 0, right = 0;
  void onBack(Event&) { ++back; }
  void onRight(Event&) { ++right; }
};

class NavigationTest : public KitFixture {
 protected:
  void SetUp() override {
    container = &mainObject.make<DisplayObject>("overlay");
    nav = kit.build(*container, kTwoPages, 350, 381);
    ASSERT_NE(nav, nullptr) << kit.lastError();
    for (std::size_t i = 0; i < 2; ++i) {
      nav->list(i)->setData(numberedRows(30, 18));
      nav->list(i)->relayout();
    }
  }
  // A page is the list's parent object, and turning pages shows or hides that object, so the
  // list's own flag would not tell.
  bool pageShown(std::size_t i) const { return nav->list(i)->parent()->visible(); }

  DisplayObject* container = nullptr;
  NavigationView* nav = nullptr;
};

TEST_F(NavigationTest, BuiltWithPageZeroTheLayoutsTitleAndNoButtons) {
  EXPECT_EQ(nav->page(), 0);
  EXPECT_EQ(nav->pageCount(), 2u);
  EXPECT_TRUE(pageShown(0));
  EXPECT_FALSE(pageShown(1));
  EXPECT_EQ(nav->title(), "Two pages");
  EXPECT_FALSE(nav->backButton().visible());
  EXPECT_FALSE(nav->rightButton().visible());
  // The pages fill the view below the 46-unit bar.
  EXPECT_EQ(nav->list(0)->listHeight(), 381 - 46);
  EXPECT_EQ(nav->list(0)->localToGlobal({0, 0}).y, 46);
}

TEST_F(NavigationTest, GoToPageShowsOnePageAndTheBackButtonAbovePageZero) {
  nav->goToPage(1);
  EXPECT_EQ(nav->page(), 1);
  EXPECT_FALSE(pageShown(0));
  EXPECT_TRUE(pageShown(1));
  EXPECT_TRUE(nav->backButton().visible());
  EXPECT_EQ(nav->backButton().text(), "Back");
  for (int n : {1, 7, -1}) {  // the page shown, and no pages: nothing happens
    nav->goToPage(n);
    EXPECT_EQ(nav->page(), 1);
    EXPECT_TRUE(pageShown(1));
  }
  nav->goToPage(0);
  EXPECT_TRUE(pageShown(0));
  EXPECT_FALSE(pageShown(1));
  EXPECT_FALSE(nav->backButton().visible());
}

// The back button needs both a page above zero and a text to show.
TEST_F(NavigationTest, BackButtonWithoutTextStaysHidden) {
  nav->backButton().setText("");
  nav->goToPage(1);
  EXPECT_FALSE(nav->backButton().visible());
}

TEST_F(NavigationTest, ButtonsReportTheirReleaseAcrossTheBarsHeight) {
  Clicks clicks;
  nav->rightButton().setVisible(true);
  nav->rightButton().setText("X");
  nav->rightButton().addEventListener(EventType::MouseUp, &clicks, &Clicks::onRight);
  nav->backButton().addEventListener(EventType::MouseUp, &clicks, &Clicks::onBack);
  nav->backButton().setText("Back");
  nav->goToPage(1);
  // Near the corners of the bar, outside the drawn faces: still the buttons.
  tap(347, 2);
  // The right button's drawn face ends at 350 - 7 = 343, so the tap at x 347 missed the face and
  // still has to count. This one does the same at the left end, 2 units above the bar's lower
  // edge.
  tap(2, 44);
  EXPECT_EQ(clicks.right, 1);
  EXPECT_EQ(clicks.back, 1);
  // The middle of the bar is neither; hidden buttons take nothing.
  tap(175, 23);
  nav->goToPage(0);
  tap(20, 23);
  EXPECT_EQ(clicks.right, 1);
  EXPECT_EQ(clicks.back, 1);
  // The right button sits at the right end whatever its text.
  nav->rightButton().setText("Close all");
  // The face is held by its right edge, so a longer text has to move x to the left.
  Rect face{nav->rightButton().x(), 0, nav->rightButton().faceWidth(), 46};
  EXPECT_NEAR(face.right(), 350 - 7, 0.01);
}

TEST_F(NavigationTest, TheBarCoversRowsScrolledBeneathIt) {
  TapRecorder taps;
  taps.listen(*nav->list(0));
  // An offset of 100 moves rows up behind the 46-unit bar, so the tap at y 30 would meet a row if
  // the bar let it through.
  nav->list(0)->setScrollOffset(100);
  tap(175, 30);
  EXPECT_TRUE(taps.rows.empty());
}

TEST_F(NavigationTest, TitleIsWhiteAndCentredInTheBar) {
  nav->setTitle("Select output unit");
  EXPECT_EQ(nav->title(), "Select output unit");
  Picture pic = render("navigation-title.png");
  // The start values are crossed over so that a bar without white fails the check that right is
  // greater than left. Only pure white counts, which leaves out blended edge pixels; the centre
  // may therefore be off by up to 3.
  int left = 350, right = -1;
  for (int y = 0; y < 46; ++y) {
    for (int x = 0; x < 350; ++x) {
      if (pic.at(x, y) == 0xFFFFFF) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  ASSERT_GT(right, left);
  EXPECT_NEAR((left + right) / 2.0, 175, 3);
  EXPECT_GT(right - left, 120);
}

TEST_F(NavigationTest, AutomaticPagingTurnsOnATapAndBackOnTheBackKey) {
  Point p = rowCentre(*nav->list(0), 2);
  tap(p.x, p.y);
  EXPECT_EQ(nav->page(), 1);
  stage.keyDown(keys::Back);
  EXPECT_EQ(nav->page(), 0);
  // A hidden overlay does not hear the key.
  nav->goToPage(1);
  // The view inside is still on page 1 with paging on, so only the hidden container keeps the key
  // from it.
  container->setVisible(false);
  stage.keyDown(keys::Back);
  EXPECT_EQ(nav->page(), 1);
}

// With paging off the tap is still reported and goToPage still works; just the turns made by a tap
// and by the back key are gone.
TEST_F(NavigationTest, PagingOffLeavesPagesToTheCaller) {
  nav->setAutoPaging(false);
  TapRecorder taps;
  taps.listen(*nav->list(0));
  Point p = rowCentre(*nav->list(0), 2);
  tap(p.x, p.y);
  EXPECT_EQ(taps.rows, std::vector<int>{2});
  EXPECT_EQ(nav->page(), 0);
  nav->goToPage(1);
  stage.keyDown(keys::Back);
  EXPECT_EQ(nav->page(), 1);
}

}  // namespace
}  // namespace qx::test
