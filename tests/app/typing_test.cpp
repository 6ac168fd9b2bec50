// Typing on a real keyboard into the screens: characters arrive as text, never as one of the
// runtime's key codes, so "." is no Delete and "'" no Right.
#include <vector>

#include "window_fixture.h"

namespace qx::test {
namespace {

class Typing : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    h.start();
  }
};

TEST_F(Typing, FifteenLeftPointInTheRuleOfThreeGivesOnePointFive) {
  click("reglede3.a");
  ASSERT_EQ(focused(), &h.field("reglede3.a"));
  typeKeys("15");
  pressKey(SDLK_LEFT);
  typeKeys(".");
  EXPECT_EQ(text("reglede3.a"), "1.5");
  EXPECT_EQ(h.field("reglede3.a").caretIndex(), 2);
  click("reglede3.b");
  typeKeys("2");
  click("reglede3.c");
  typeKeys("3");
  EXPECT_EQ(text("reglede3.resultat"), "1");
}

TEST_F(Typing, EveryPrintableCharacterOfTheKeyboardIsTypedAsItself) {
  click("reglede3.a");
  const std::string all = "0123456789.,'%$#&(!\"-+eE)*/:;<=>?@[]^_`{|}~ abcxyzABCXYZ";
  typeKeys(all);
  EXPECT_EQ(text("reglede3.a"), all);
  EXPECT_EQ(h.main().config.current_tool, settings::Tool::Menu);
}

TEST_F(Typing, OnePointBeforeATwoInTheConverterKeepsTheTwo) {
  h.tap("menu_converter");
  choose("length", "meter [m]", "foot [ft]");
  click("mc_converter.input_number");
  typeKeys("2");
  pressKey(SDLK_HOME);
  typeKeys("1.");
  EXPECT_EQ(input(), "1.2");
  EXPECT_EQ(output(), "3.9370078740157437");
  // The same with the keys typed after the two: 15, Left, "." reads 1.5.
  pressKey(SDLK_a, KMOD_LCTRL);
  typeKeys("15");
  pressKey(SDLK_LEFT);
  typeKeys(".");
  EXPECT_EQ(input(), "1.5");
  EXPECT_EQ(output(), "4.92125984251968");
}

TEST_F(Typing, WhatIsTypedOrPastedReplacesTheCategoryPromptWhereverTheCaretStands) {
  h.tap("menu_converter");
  struct Key {
    SDL_Keycode sym;
    Uint16 mod = KMOD_NONE;
  };
  struct Case {
    const char* caret;
    std::vector<Key> keys;  // after the click, which leaves the caret where it fell
    std::string typed, shown;
  };
  const Case kCases[] = {
      {"where the click put it", {}, "12", "12"},
      {"at the start", {{SDLK_HOME}}, "7", "7"},
      {"at the end", {{SDLK_END}}, "7", "7"},
      {"three to the right", {{SDLK_RIGHT}, {SDLK_RIGHT}, {SDLK_RIGHT}}, "7", "7"},
      {"over two characters", {{SDLK_LEFT, KMOD_LSHIFT}, {SDLK_LEFT, KMOD_LSHIFT}}, "7", "7"},
      {"after a Backspace", {{SDLK_END}, {SDLK_BACKSPACE}}, "7", "7"},
      {"pasted at the end", {{SDLK_END}, {SDLK_v, KMOD_LCTRL}}, "", "3.5"},
      {"pasted where the click put it", {{SDLK_v, KMOD_LCTRL}}, "", "3.5"},
      {"where the click put it", {}, "12", "12"},
  };
  h.clipboard().setText("3.5");
  for (const Case& c : kCases) {
    // The focus goes to the other field and back: the entry field asks again.
    click("mc_converter.output_number");
    click("mc_converter.input_number");
    ASSERT_EQ(input(), "Select a category first") << c.caret;
    for (const Key& k : c.keys) pressKey(k.sym, k.mod);
    typeKeys(c.typed);
    EXPECT_EQ(input(), c.shown) << c.caret;
  }
  // What was typed last is the value that the units convert.
  choose("length", "meter [m]", "foot [ft]");
  EXPECT_EQ(input(), "12");
  EXPECT_EQ(output(), "39.37007874015744");
}

TEST_F(Typing, AnApostropheNeitherStepsTheElementCardNorChangesTheTool) {
  h.tap("menu_periodic");
  h.tap("mc_periodic.zoom");
  ASSERT_TRUE(h.visible("detail"));
  const int element = h.main().detail_actuel;
  typeKeys("'%'");
  EXPECT_EQ(h.main().detail_actuel, element);
  // The real arrow keys still step the card.
  pressKey(SDLK_RIGHT);
  EXPECT_EQ(h.main().detail_actuel, element + 1);
  pressKey(SDLK_LEFT);
  EXPECT_EQ(h.main().detail_actuel, element);
  // With the keys free after the card's close button, "'" and "%" change no tool; Right does.
  h.tap("detail.b_close");
  ASSERT_FALSE(h.main().navigation_interdite);
  typeKeys("'%");
  EXPECT_EQ(h.main().config.current_tool, settings::Tool::Periodic);
  pressKey(SDLK_RIGHT);
  EXPECT_EQ(h.main().config.current_tool, settings::Tool::Converter);
}

TEST_F(Typing, EscapeIsBackAndGoesToTheMenu) {
  h.tap("menu_constants");
  ASSERT_EQ(h.main().config.current_tool, settings::Tool::Constants);
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(h.main().config.current_tool, settings::Tool::Menu);
  EXPECT_EQ(h.device().exitCount, 0);
}

TEST_F(Typing, TheWindowKeepsADesignAreaThatCanBeUsed) {
  int minW = 0, minH = 0;
  SDL_GetWindowMinimumSize(window().sdlWindow(), &minW, &minH);
  EXPECT_EQ(minW, 400);
  EXPECT_EQ(minH, 240);
}

}  // namespace
}  // namespace qx::test
