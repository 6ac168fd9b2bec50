// Selecting and the clipboard with the mouse and the keyboard: drag, double-click, Shift with
// the caret keys, Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V on the system clipboard.
#include "window_fixture.h"

namespace qx::test {
namespace {

class Clipboard : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    h.start();
  }
  // A point inside a field, a fraction of its text's width from its left.
  platform::Point inField(const std::string& path, double at) {
    platform::TextField& f = h.field(path);
    return f.localToGlobal({platform::TextField::kGutter + f.textWidth() * at, f.boxHeight() / 2});
  }
};

TEST_F(Clipboard, APasteByKeyboardIsAUserEditThatTheRuleOfThreeReactsTo) {
  h.clipboard().setText("12");
  click("reglede3.a");
  pressKey(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(text("reglede3.a"), "12");
  click("reglede3.b");
  typeKeys("3");
  click("reglede3.c");
  typeKeys("4");
  EXPECT_EQ(text("reglede3.resultat"), "9");
  // A paste replaces the selection.
  click("reglede3.a");
  pressKey(SDLK_a, KMOD_LCTRL);
  h.clipboard().setText("2");
  pressKey(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(text("reglede3.a"), "2");
  EXPECT_EQ(text("reglede3.resultat"), "1.5");
}

TEST_F(Clipboard, APasteByKeyboardConvertsInTheConverter) {
  h.tap("menu_converter");
  choose("length", "meter [m]", "foot [ft]");
  click("mc_converter.input_number");
  h.clipboard().setText("1.5");
  pressKey(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(input(), "1.5");
  EXPECT_EQ(output(), "4.92125984251968");
}

TEST_F(Clipboard, TheReadOnlyResultsAreSelectedAndCopiedButNotCut) {
  h.tap("menu_converter");
  choose("length", "meter [m]", "foot [ft]");
  click("mc_converter.input_number");
  typeKeys("2");
  const std::string result = output();
  ASSERT_EQ(result, "6.56167979002624");
  click("mc_converter.output_number");
  pressKey(SDLK_a, KMOD_LCTRL);
  pressKey(SDLK_c, KMOD_LCTRL);
  EXPECT_EQ(h.clipboard().text(), result);
  h.clipboard().setText("");
  pressKey(SDLK_x, KMOD_LCTRL);
  EXPECT_EQ(h.clipboard().text(), result);
  EXPECT_EQ(output(), result);
  // Typing into it changes nothing.
  typeKeys("9");
  pressKey(SDLK_BACKSPACE);
  EXPECT_EQ(output(), result);

  // The rule of three's result and a constant's value, by double-click.
  pressKey(SDLK_ESCAPE);
  click("reglede3.a");
  typeKeys("1");
  click("reglede3.b");
  typeKeys("1");
  click("reglede3.c");
  typeKeys("3");
  clickAt(inField("reglede3.resultat", 0.5), 2);
  pressKey(SDLK_c, KMOD_LCTRL);
  EXPECT_EQ(h.clipboard().text(), "0.3333333333333333");

  h.tap("menu_constants");
  h.tap("mc_constants.b_list_constants");
  platform::ui::ListView& constants = *h.main().consts._inputlistConst;
  constants.setScrollOffset(0);
  const platform::Rect row = constants.rowRect(0);
  clickAt(constants.localToGlobal({row.x + row.w / 2, row.y + row.h / 2}));
  const std::string value = text("mc_constants.constant_value");
  ASSERT_FALSE(value.empty());
  click("mc_constants.constant_value");
  pressKey(SDLK_a, KMOD_LCTRL);
  pressKey(SDLK_c, KMOD_LCTRL);
  EXPECT_EQ(h.clipboard().text(), value);
}

TEST_F(Clipboard, CutAndCopyTakeTheSelectionMadeWithShiftAndTheCaretKeys) {
  click("reglede3.a");
  typeKeys("12345");
  pressKey(SDLK_HOME);
  pressKey(SDLK_RIGHT, KMOD_LSHIFT);
  pressKey(SDLK_RIGHT, KMOD_LSHIFT);
  pressKey(SDLK_c, KMOD_LCTRL);
  EXPECT_EQ(h.clipboard().text(), "12");
  pressKey(SDLK_END, KMOD_LSHIFT);
  pressKey(SDLK_x, KMOD_LCTRL);
  EXPECT_EQ(h.clipboard().text(), "12345");
  EXPECT_EQ(text("reglede3.a"), "");
  EXPECT_EQ(text("reglede3.resultat"), "NaN");
  pressKey(SDLK_v, KMOD_LCTRL);
  pressKey(SDLK_v, KMOD_LCTRL);
  EXPECT_EQ(text("reglede3.a"), "1234512345");
  // Without a selection, copy leaves the clipboard as it was.
  pressKey(SDLK_c, KMOD_LCTRL);
  EXPECT_EQ(h.clipboard().text(), "12345");
}

TEST_F(Clipboard, ADragSelectsAndTypingOrBackspaceReplacesTheSelection) {
  click("reglede3.a");
  typeKeys("12345");
  ASSERT_FALSE(h.field("reglede3.a").widerThan(h.field("reglede3.a").boxWidth() - 4));
  platform::Point from = inField("reglede3.a", 1.0 / 5), to = inField("reglede3.a", 4.0 / 5);
  motion(from);
  button(SDL_MOUSEBUTTONDOWN, from);
  motion({(from.x + to.x) / 2, from.y});
  motion(to);
  button(SDL_MOUSEBUTTONUP, to);
  EXPECT_EQ(h.field("reglede3.a").selectedText(), "234");
  typeKeys("9");
  EXPECT_EQ(text("reglede3.a"), "195");
  pressKey(SDLK_HOME, KMOD_LSHIFT);
  pressKey(SDLK_BACKSPACE);
  EXPECT_EQ(text("reglede3.a"), "5");
}

TEST_F(Clipboard, ADoubleClickSelectsAWordAndATripleClickTheWhole) {
  h.tap("menu_converter");
  openAddTab("length");
  const std::string name = std::string(kDialog) + "new_unit_name_value";
  ASSERT_EQ(dialogText("new_unit_name_value"), "sample unit name: kilometer [km]");
  // "kilometer" stands from character 18 to 27 of the text.
  platform::TextField& f = h.field(name);
  const double x = platform::TextField::kGutter + 1 + h.text().caretX(f.layoutRequest(), 22);
  platform::Point in = f.localToGlobal({x, f.boxHeight() / 2});
  clickAt(in);
  clickAt(in, 2);
  EXPECT_EQ(f.selectedText(), "kilometer");
  clickAt(in, 3);
  EXPECT_EQ(f.selectedText(), "sample unit name: kilometer [km]");
}

TEST_F(Clipboard, AMillionPastedDigitsAreTakenWholeAndTheirEndIsShown) {
  const std::string digits = [] {
    std::string s;
    for (int i = 0; i < 1000000; ++i) s += static_cast<char>('0' + i % 10);
    return s;
  }();
  h.clipboard().setText(digits);
  click("reglede3.a");
  pressKey(SDLK_v, KMOD_LCTRL);
  platform::TextField& a = h.field("reglede3.a");
  EXPECT_EQ(a.length(), 1000000u);
  EXPECT_EQ(a.caretIndex(), 1000000);
  EXPECT_EQ(text("reglede3.resultat"), "NaN");
  // The caret is at the end, and the last digits stand in the box before it.
  platform::ShownText shown = a.shownText();
  EXPECT_EQ(shown.end, 1000000u);
  EXPECT_GT(shown.begin, 1000000u - 20);
  EXPECT_GT(a.textWidth(), 1000000 * 5.0);
}

}  // namespace
}  // namespace qx::test
