// Return on the keyboard as the OK of the user-unit dialog's message box: it closes a box that
// is shown, whichever message it shows and however often the converter was entered, and does
// nothing while no box is shown.
#include "window_fixture.h"

namespace qx::test {
namespace {

class MessageBoxKeys : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    startInConverter();
  }
  bool boxShown() { return h.visible("mc_converter.b_msgbox"); }
  std::size_t okHandlers() {
    return h.get("mc_converter.b_msgbox.b_ok").listenerCount(platform::EventType::MouseUp);
  }
  std::size_t stageKeyHandlers() { return h.stage().listenerCount(platform::EventType::KeyDown); }
  // The user category's sample texts are rejected: the box shows the invalid-input message.
  void showInvalidMessage() {
    tapDialog("b_add_unit");
    ASSERT_TRUE(boxShown());
    ASSERT_EQ(h.text("mc_converter.b_msgbox.legende"), kInvalidText);
  }
};

TEST_F(MessageBoxKeys, ReturnClosesTheBoxAndLeavesTheDialogOpen) {
  openAddTab("user");
  showInvalidMessage();
  ASSERT_EQ(okHandlers(), 1u);
  pressKey(SDLK_RETURN);
  EXPECT_FALSE(boxShown());
  EXPECT_EQ(okHandlers(), 0u);  // as the OK button's release leaves it
  EXPECT_TRUE(dialogShown());

  // A second message, an accepted unit this time, closes the same way, also from the keypad's
  // Enter key.
  fill("hank", "skein", "2");
  tapDialog("b_add_unit");
  ASSERT_TRUE(boxShown());
  EXPECT_EQ(h.text("mc_converter.b_msgbox.legende"), kCreatedText);
  keyDown(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM);
  EXPECT_FALSE(boxShown());
  EXPECT_TRUE(dialogShown());
}

TEST_F(MessageBoxKeys, ReturnWithNoBoxShownChangesNothing) {
  openAddTab("length");
  const std::size_t units = q().config.converter.list_key_user[0].size();
  pressKey(SDLK_RETURN);
  EXPECT_FALSE(boxShown());
  EXPECT_TRUE(dialogShown());
  EXPECT_EQ(q().config.converter.list_key_user[0].size(), units);
  // The box then still opens and closes on Return.
  tapDialog("b_add_unit");
  ASSERT_TRUE(boxShown());
  EXPECT_EQ(h.text("mc_converter.b_msgbox.legende"), kCreatedText);
  pressKey(SDLK_RETURN);
  EXPECT_FALSE(boxShown());
}

TEST_F(MessageBoxKeys, EveryEntryAndEveryMessageLeaveOneKeyHandler) {
  openAddTab("user");
  showInvalidMessage();
  pressKey(SDLK_RETURN);
  const std::size_t handlers = stageKeyHandlers();
  for (int i = 0; i < 3; ++i) {
    showInvalidMessage();
    pressKey(SDLK_RETURN);
    ASSERT_FALSE(boxShown());
    // Leaving and entering the converter again wires the key again, once.
    pressKey(SDLK_ESCAPE);
    ASSERT_EQ(q().config.current_tool, settings::Tool::Menu);
    h.tap("menu_converter");
    openAddTab("user");
  }
  EXPECT_EQ(stageKeyHandlers(), handlers);
  showInvalidMessage();
  pressKey(SDLK_RETURN);
  EXPECT_FALSE(boxShown());
}

}  // namespace
}  // namespace qx::test
