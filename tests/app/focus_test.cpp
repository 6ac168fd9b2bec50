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

TEST_F(Focus, TheUserUnitDialogTakesTheFocusAndGivesItBackWhenItCloses) {
  const std::string name = std::string(kDialog) + "new_unit_name_value";
  h.tap("menu_converter");
  choose("length", "meter [m]", "foot [ft]");
  click("mc_converter.input_number");
  typeKeys("2");
  ASSERT_EQ(output(), "6.56167979002624");
  // The unit selector lies over the entry field: what is typed now goes nowhere.
  click("mc_converter.b_input");
  ASSERT_TRUE(selectorShown());
  typeKeys("9");
  pressKey(SDLK_BACKSPACE);
  EXPECT_EQ(input(), "2");
  tapRow(inputPage(), static_cast<int>(inputPage().rowCount()) - 1);
  ASSERT_TRUE(dialogShown());
  // The dialog's first field has the keys, its sample selected; the entry keeps its text.
  EXPECT_EQ(focused(), &h.field(name));
  typeKeys("5");
  EXPECT_EQ(dialogText("new_unit_name_value"), "5");
  EXPECT_EQ(input(), "2");
  // Through the remove tab and back, the first field has them again.
  tapDialog("b_onglet_remove");
  tapDialog("b_onglet_add");
  EXPECT_EQ(focused(), &h.field(name));
  closeDialog();
  // Closed, the dialog gives the keys back to the entry field.
  EXPECT_EQ(focused(), &h.field("mc_converter.input_number"));
  typeKeys("3");
  EXPECT_EQ(input(), "23");
  EXPECT_EQ(output(), "");  // the add row is no unit
  click("mc_converter.b_input");
  tapRow(inputPage(), "meter [m]");
  EXPECT_EQ(output(), "75.45931758530176");  // 23 times the cell 3.28083989501312
}

TEST_F(Focus, AFieldUnderAVeilOrAnOverlayTakesNoTypedText) {
  const std::string value = std::string(kDialog) + "new_unit_value_value";
  h.tap("menu_converter");
  openAddTab("length");
  click(value);
  pressKey(SDLK_a, KMOD_LCTRL);
  typeKeys("201.168");
  tapDialog("b_add_unit");
  ASSERT_TRUE(h.visible("mc_converter.b_msgbox"));
  // The message box's veil lies over the field that still has the focus.
  ASSERT_EQ(focused(), &h.field(value));
  typeKeys("9");
  pressKey(SDLK_BACKSPACE);
  h.clipboard().setText("44");
  pressKey(SDLK_v, KMOD_LCTRL);
  pressKey(SDLK_x, KMOD_LCTRL);
  EXPECT_EQ(dialogText("new_unit_value_value"), "201.168");
  pressKey(SDLK_RETURN);
  ASSERT_FALSE(h.visible("mc_converter.b_msgbox"));
  typeKeys("9");
  EXPECT_EQ(dialogText("new_unit_value_value"), "201.1689");
  // In the user category the reference-unit list lies over the whole dialog.
  closeDialog();
  openAddTab("user");
  const std::string name = std::string(kDialog) + "new_unit_name_value";
  ASSERT_EQ(focused(), &h.field(name));
  const std::string sample = dialogText("new_unit_name_value");
  tapDialog("b_reference_list");
  ASSERT_TRUE(refListShown());
  typeKeys("kg");
  EXPECT_EQ(dialogText("new_unit_name_value"), sample);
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
