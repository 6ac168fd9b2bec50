// The lists scroll with the mouse wheel (and a touchpad's two-finger scroll) and with the
// Up, Down, Page Up, Page Down, Home and End keys while the pointer is over them, never past
// their ends.
#include "window_fixture.h"

namespace qx::test {
namespace {

class Scroll : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    h.start();
    h.tap("menu_converter");
    h.tap("mc_converter.b_length");
    ASSERT_TRUE(selectorShown());
    ASSERT_GT(list().maxScrollOffset(), 0);
  }
  platform::ui::ListView& list() { return inputPage(); }
  // A point in the middle of the list's window.
  platform::Point overList() {
    platform::Rect window = list().clipRect().value_or(
        platform::Rect{0, 0, list().listWidth(), list().listHeight()});
    return list().localToGlobal({window.x + window.w / 2, window.y + window.h / 2});
  }
};

TEST_F(Scroll, TheWheelScrollsTheListUnderThePointerAndStopsAtItsEnds) {
  wheelAt(overList(), -1);  // towards the user: down the list
  const double one = list().scrollOffset();
  EXPECT_GT(one, 0);
  wheelAt(overList(), -0.5f);  // a touchpad's half step
  EXPECT_NEAR(list().scrollOffset(), one * 1.5, 0.01);
  wheelAt(overList(), 1.5f);
  EXPECT_NEAR(list().scrollOffset(), 0, 0.01);
  wheelAt(overList(), 3);  // past the top: stays there
  EXPECT_EQ(list().scrollOffset(), 0);
  for (int i = 0; i < 50; ++i) wheelAt(overList(), -1);
  EXPECT_EQ(list().scrollOffset(), list().maxScrollOffset());
  EXPECT_FALSE(list().scrolling());
  // Away from the list, the wheel leaves it.
  const double before = list().scrollOffset();
  wheelAt({700, 300}, 2);
  EXPECT_EQ(list().scrollOffset(), before);
  // A row is still chosen by a tap after the wheel.
  tapRow(list(), static_cast<int>(list().rowCount()) - 2);
  EXPECT_EQ(title(), "Select output unit");
}

TEST_F(Scroll, TheKeysScrollTheListWhileThePointerIsOverIt) {
  motion(overList());
  pressKey(SDLK_DOWN);
  EXPECT_EQ(list().scrollOffset(), list().geometry().ruleTop(1));
  pressKey(SDLK_DOWN);
  EXPECT_EQ(list().scrollOffset(), list().geometry().ruleTop(2));
  pressKey(SDLK_UP);
  EXPECT_EQ(list().scrollOffset(), list().geometry().ruleTop(1));
  pressKey(SDLK_END);
  EXPECT_EQ(list().scrollOffset(), list().maxScrollOffset());
  pressKey(SDLK_DOWN);
  EXPECT_EQ(list().scrollOffset(), list().maxScrollOffset());
  pressKey(SDLK_HOME);
  EXPECT_EQ(list().scrollOffset(), 0);
  pressKey(SDLK_UP);
  EXPECT_EQ(list().scrollOffset(), 0);
  pressKey(SDLK_PAGEDOWN);
  const double page = list().scrollOffset();
  EXPECT_GT(page, list().geometry().ruleTop(3));
  hold(SDLK_PAGEDOWN, 20);  // held, it keeps going, up to the end
  EXPECT_EQ(list().scrollOffset(), list().maxScrollOffset());
  pressKey(SDLK_PAGEUP);
  EXPECT_NEAR(list().scrollOffset(), list().maxScrollOffset() - page, 0.01);
  // The keys reach the list even where the wheel scrolled other rows under the pointer.
  wheelAt(overList(), 2);
  pressKey(SDLK_HOME);
  EXPECT_EQ(list().scrollOffset(), 0);
}

TEST_F(Scroll, AwayFromTheListTheKeysLeaveIt) {
  motion({700, 300});
  pressKey(SDLK_END);
  pressKey(SDLK_PAGEDOWN);
  EXPECT_EQ(list().scrollOffset(), 0);
  // A key held over the list on a closed selector reaches nothing.
  motion(overList());
  tapClose();
  ASSERT_FALSE(selectorShown());
  motion(overList());
  pressKey(SDLK_END);
  EXPECT_EQ(list().scrollOffset(), 0);
}

}  // namespace
}  // namespace qx::test
