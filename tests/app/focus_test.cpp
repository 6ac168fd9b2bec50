// The keyboard focus on the desktop: it leaves a field that is hidden, Tab and Shift+Tab move
// it through the fields of the screen in view, and Enter is the message box's OK.
#include "window_fixture.h"

namespace qx::test {
namespace {

class Focus : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    h.start();
  }
};

TEST_F(Focus, TypingAfterTheUserUnitDialogClosedGoesIntoNoHiddenField) {
  h.tap("menu_converter");
  openAddTab("length");
  click(std::string(kDialog) + "new_unit_name_value");
  ASSERT_EQ(focused(), &h.field(std::string(kDialog) + "new_unit_name_value"));
  pressKey(SDLK_a, KMOD_LCTRL);
  typeKeys("furlong");
  ASSERT_EQ(dialogText("new_unit_name_value"), "furlong");
  closeDialog();
  EXPECT_EQ(focused(), nullptr);
  typeKeys("xyz");
  pressKey(SDLK_BACKSPACE);
  EXPECT_EQ(dialogText("new_unit_name_value"), "furlong");
}

TEST_F(Focus, LeavingAScreenTakesTheFocusFromItsFields) {
  click("reglede3.b");
  typeKeys("4");
  h.tap("menu_constants");
  EXPECT_EQ(focused(), nullptr);
  typeKeys("9");
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(text("reglede3.b"), "4");
}

TEST_F(Focus, TabAndShiftTabGoThroughTheRuleOfThreeSelectingEachField) {
  click("reglede3.a");
  typeKeys("2");
  pressKey(SDLK_TAB);
  EXPECT_EQ(focused(), &h.field("reglede3.b"));
  EXPECT_EQ(h.main().textfield_actif, shell::Operand::B);
  typeKeys("3");
  pressKey(SDLK_TAB);
  EXPECT_EQ(focused(), &h.field("reglede3.c"));
  typeKeys("4");
  EXPECT_EQ(text("reglede3.resultat"), "1.5");
  pressKey(SDLK_TAB);  // round to the first
  EXPECT_EQ(focused(), &h.field("reglede3.a"));
  EXPECT_EQ(h.field("reglede3.a").selectedText(), "2");
  typeKeys("6");  // the selection is replaced
  EXPECT_EQ(text("reglede3.a"), "6");
  EXPECT_EQ(text("reglede3.resultat"), "4.5");
  pressKey(SDLK_TAB, KMOD_LSHIFT);
  EXPECT_EQ(focused(), &h.field("reglede3.c"));
  EXPECT_EQ(h.main().textfield_actif, shell::Operand::C);
  pressKey(SDLK_TAB, KMOD_LSHIFT);
  EXPECT_EQ(focused(), &h.field("reglede3.b"));
}

TEST_F(Focus, TabStaysInTheUserUnitDialogOverTheConverter) {
  h.tap("menu_converter");
  openAddTab("user");
  const std::string reference = std::string(kDialog) + "new_category_name_value";
  const std::string name = std::string(kDialog) + "new_unit_name_value";
  const std::string value = std::string(kDialog) + "new_unit_value_value";
  click(reference);
  pressKey(SDLK_TAB);
  EXPECT_EQ(focused(), &h.field(name));
  pressKey(SDLK_TAB);
  EXPECT_EQ(focused(), &h.field(value));
  pressKey(SDLK_TAB);
  EXPECT_EQ(focused(), &h.field(reference));
  pressKey(SDLK_TAB, KMOD_LSHIFT);
  EXPECT_EQ(focused(), &h.field(value));
  // In a built-in category the reference is read-only: two fields.
  closeDialog();
  openAddTab("length");
  click(name);
  pressKey(SDLK_TAB);
  EXPECT_EQ(focused(), &h.field(value));
  pressKey(SDLK_TAB);
  EXPECT_EQ(focused(), &h.field(name));
}

TEST_F(Focus, TheDialogsFieldsTakeATypedUnitAndEnterClosesTheMessage) {
  h.tap("menu_converter");
  openAddTab("length");
  click(std::string(kDialog) + "new_unit_name_value");
  pressKey(SDLK_a, KMOD_LCTRL);
  typeKeys("furlong");
  pressKey(SDLK_TAB);
  typeKeys("201.168");
  tapDialog("b_add_unit");
  ASSERT_TRUE(h.visible("mc_converter.b_msgbox"));
  EXPECT_EQ(text("mc_converter.b_msgbox.legende"), kCreatedText);
  pressKey(SDLK_RETURN);
  EXPECT_FALSE(h.visible("mc_converter.b_msgbox"));
  EXPECT_NE(document().find("UnitName=\"furlong\" UnitValue=\"201.168\""), std::string::npos);
  // Enter with no message up does nothing; the keypad's Enter is its own.
  pressKey(SDLK_KP_ENTER);
  EXPECT_TRUE(dialogShown());
  tapDialog("b_add_unit");
  pressKey(SDLK_KP_ENTER);
  EXPECT_FALSE(h.visible("mc_converter.b_msgbox"));
}

}  // namespace
}  // namespace qx::test
