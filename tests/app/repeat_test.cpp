// Keys held down: auto-repeat repeats the editing keys in a field, never a move between
// screens or a quit.
#include "window_fixture.h"

namespace qx::test {
namespace {

class Repeat : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    h.start();
  }
};

TEST_F(Repeat, EscapeHeldInAToolGoesToTheMenuOnceAndNeverQuits) {
  h.tap("menu_converter");
  ASSERT_EQ(h.main().config.current_tool, settings::Tool::Converter);
  hold(SDLK_ESCAPE, 12);
  EXPECT_EQ(h.main().config.current_tool, settings::Tool::Menu);
  EXPECT_FALSE(h.main().quit());
  EXPECT_EQ(h.device().exitCount, 0);
  // A second press is a second Back: on the menu it saves and quits.
  pressKey(SDLK_ESCAPE);
  EXPECT_TRUE(h.main().quit());
  EXPECT_EQ(h.device().exitCount, 1);
}

TEST_F(Repeat, ARightArrowHeldStepsTheCardOnce) {
  h.tap("menu_periodic");
  h.tap("mc_periodic.zoom");
  ASSERT_EQ(h.main().detail_actuel, 1);
  hold(SDLK_RIGHT, 8);
  EXPECT_EQ(h.main().detail_actuel, 2);
  hold(SDLK_LEFT, 8);
  EXPECT_EQ(h.main().detail_actuel, 1);
}

TEST_F(Repeat, BackspaceDeleteAndTheCaretKeysKeepRepeatingInAField) {
  click("reglede3.a");
  typeKeys("123456789");
  hold(SDLK_BACKSPACE, 2);  // three deletions
  EXPECT_EQ(text("reglede3.a"), "123456");
  hold(SDLK_LEFT, 3);  // four steps
  EXPECT_EQ(h.field("reglede3.a").caretIndex(), 2);
  hold(SDLK_DELETE, 1);  // two deletions
  EXPECT_EQ(text("reglede3.a"), "1256");
  hold(SDLK_RIGHT, 5);  // to the end
  EXPECT_EQ(h.field("reglede3.a").caretIndex(), 4);
  // Shift with a held arrow selects as it goes.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_LEFT;
  e.key.keysym.scancode = SDL_SCANCODE_LEFT;
  e.key.keysym.mod = KMOD_LSHIFT;
  feed(e);
  e.key.repeat = 1;
  feed(e);
  EXPECT_EQ(h.field("reglede3.a").selectedText(), "56");
}

}  // namespace
}  // namespace qx::test
