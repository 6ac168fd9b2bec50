// The menu: its entry, the rule of three typed and through the keypad, the caption by
// language, the exit button and the version text.
#include <gtest/gtest.h>

#include <string>

#include "harness/harness.h"
#include "platform/display/stage.h"
#include "shell/quantorix.h"
#include "shell_fixture.h"

namespace qx::test {
namespace {

using shell::Quantorix;

// Drives the whole shell through the harness, by taps and typing on named objects. Each test has
// its own started shell, with the operands empty.
class Menu : public ::testing::Test {
 protected:
  void SetUp() override { h.start(); }
  Quantorix& q() { return h.main(); }
  // Typing on a hardware keyboard into an operand.
  void typeInto(const char* name, const std::string& text) {
    const std::string path = std::string("reglede3.") + name;
    h.focus(path);
    // The caret goes to the end explicitly, so the typed text is added after what the field
    // already holds.
    h.setCaret(path, static_cast<int>(h.field(path).length()));
    h.type(text);
  }
  // Keys 0 to 9 are the digits, 10 is the decimal point and 11 deletes the character before the
  // caret.
  void key(int n) { h.tap("pave.chiffre" + std::to_string(n)); }
  std::string result() { return h.text("reglede3.resultat"); }
  int caret(const char* name) { return h.field(std::string("reglede3.") + name).caretIndex(); }

  Harness h;
};

// The three operands as typed and the text expected in the result field, which is a times b
// divided by c.
struct TypedCase {
  const char *a, *b, *c, *result;
};

class MenuTyped : public Menu, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(MenuTyped, ShowsTheResultOfTheTypedTexts) {
  const TypedCase& t = GetParam();
  typeInto("a", t.a);
  typeInto("b", t.b);
  typeInto("c", t.c);
  EXPECT_EQ(result(), t.result);
  // The fields keep their text as typed.
  EXPECT_EQ(h.text("reglede3.a"), t.a);
}

// The product is taken first: 0.1 * 3 / 3 gives 0.10000000000000002, where 3 / 3 first would give
// 0.1. A typed comma counts as the decimal point, so 1,5 * 2 / 3 is 1. Text after the leading
// number is dropped: 1.2.3 reads as 1.2 and 12abc as 12. Division by zero is shown as it comes
// out, Infinity for 1 / 0 and NaN for 0 / 0.
INSTANTIATE_TEST_SUITE_P(Cases, MenuTyped,
                         ::testing::Values(TypedCase{"2", "3", "4", "1.5"},
                                           TypedCase{"1,5", "2", "3", "1"},
                                           TypedCase{"0.1", "3", "3", "0.10000000000000002"},
                                           TypedCase{"1e20", "100", "1", "1e+22"},
                                           TypedCase{"1", "1", "0", "Infinity"},
                                           TypedCase{"0", "5", "0", "NaN"},
                                           TypedCase{"1.2.3", "1", "1", "1.2"},
                                           TypedCase{"12abc", "2", "1", "24"}));

// The operand c stays empty and counts as no number. Read as zero it would give 6 / 0, that is
// Infinity.
TEST_F(Menu, AnEmptyOperandShowsNaN) {
  typeInto("a", "2");
  typeInto("b", "3");
  EXPECT_EQ(result(), "NaN");
}

TEST_F(Menu, TheKeypadReadsATypedCommaAsTheEndOfTheNumber) {
  typeInto("a", "1,5");
  typeInto("b", "2");
  typeInto("c", "3");
  ASSERT_EQ(result(), "1");
  ASSERT_EQ(q().textfield_actif, shell::Operand::C);
  key(0);
  EXPECT_EQ(h.text("reglede3.c"), "30");
  EXPECT_EQ(result(), "0.06666666666666667");
  EXPECT_EQ(h.text("reglede3.a"), "1,5");
}

TEST_F(Menu, StraightAfterStartTheKeypadWritesIntoA) {
  // No field has the focus yet, so the key has to go by the active field's name, which must
  // already be a. The tap then gives that field the focus, with the caret behind the digit.
  ASSERT_EQ(h.stage().focus(), nullptr);
  key(7);
  EXPECT_EQ(h.text("reglede3.a"), "7");
  EXPECT_EQ(h.stage().focus(), &h.field("reglede3.a"));
  EXPECT_EQ(caret("a"), 1);
  EXPECT_EQ(result(), "NaN");
}

TEST_F(Menu, TheFieldThatGainsFocusTakesTheKeypad) {
  h.focus("reglede3.b");
  EXPECT_EQ(q().textfield_actif, shell::Operand::B);
  key(5);
  EXPECT_EQ(h.text("reglede3.b"), "5");
  EXPECT_EQ(h.text("reglede3.a"), "");
  // A tap on the operand's box gives it the focus too.
  h.tap("reglede3.c");
  EXPECT_EQ(q().textfield_actif, shell::Operand::C);
}

// The text is 13 with the caret between the digits; the 2 goes in there and the caret moves behind
// it, to 2, not to the end of the text.
TEST_F(Menu, KeypadInsertsAtTheCaret) {
  key(1);
  key(3);
  h.setCaret("reglede3.a", 1);
  key(2);
  EXPECT_EQ(h.text("reglede3.a"), "123");
  EXPECT_EQ(caret("a"), 2);
  // A selection is not replaced: the label goes in at the caret.
  h.field("reglede3.a").setSelection(0, 3);
  h.setCaret("reglede3.a", 3);
  key(10);
  EXPECT_EQ(h.text("reglede3.a"), "123.");
  EXPECT_EQ(caret("a"), 4);
}

// Deletes in the middle, at the end and at the start. From 123 with the caret at 2 the key takes
// the 2 away and leaves the caret at 1.
TEST_F(Menu, KeypadDeletesBeforeTheCaret) {
  for (int n : {1, 2, 3}) key(n);
  h.setCaret("reglede3.a", 2);
  key(11);
  EXPECT_EQ(h.text("reglede3.a"), "13");
  EXPECT_EQ(caret("a"), 1);
  EXPECT_EQ(h.stage().focus(), &h.field("reglede3.a"));
  // Puts the 2 back, so that the next deletion starts from 123 with the caret at its end.
  h.setCaret("reglede3.a", 1);
  key(2);
  h.setCaret("reglede3.a", 3);
  key(11);
  EXPECT_EQ(h.text("reglede3.a"), "12");
  EXPECT_EQ(caret("a"), 2);
  // Nothing before the caret at the start: the text stays.
  h.setCaret("reglede3.a", 0);
  key(11);
  EXPECT_EQ(h.text("reglede3.a"), "12");
  EXPECT_EQ(caret("a"), 0);
}

TEST_F(Menu, KeypadComputesFromTheTextsAsTheyStand) {
  // The keys spell 1.2.3: the keypad accepts a second point, and the calculation reads the number
  // up to it, so 1.2 * 1 / 1 shows 1.2.
  for (int n : {1, 10, 2, 10, 3}) key(n);
  EXPECT_EQ(h.text("reglede3.a"), "1.2.3");
  h.focus("reglede3.b");
  key(1);
  h.focus("reglede3.c");
  key(1);
  EXPECT_EQ(result(), "1.2");
  // Empties c again; the deletion recomputes too, and an empty operand gives NaN.
  key(11);
  EXPECT_EQ(result(), "NaN");
}

TEST_F(Menu, LabelsAreWrittenAndHighlightsHidden) {
  for (int n = 0; n <= 9; ++n) {
    EXPECT_EQ(h.text("pave.chiffre" + std::to_string(n) + ".chiffre"), std::to_string(n));
  }
  EXPECT_EQ(h.text("pave.chiffre10.chiffre"), ".");
  for (int n = 0; n <= 11; ++n) {
    EXPECT_FALSE(h.get("pave.chiffre" + std::to_string(n) + ".chiffreSel").visible()) << n;
  }
}

TEST_F(Menu, AnotherEntryNeitherClearsNorRecomputes) {
  typeInto("a", "2");
  typeInto("b", "3");
  typeInto("c", "4");
  h.field("reglede3.resultat").setText("kept");
  h.tap("menu_converter");
  h.key(platform::keys::Back);
  EXPECT_EQ(h.text("reglede3.a"), "2");
  EXPECT_EQ(h.text("reglede3.resultat"), "kept");
  EXPECT_EQ(q().textfield_actif, shell::Operand::C);
}

TEST_F(Menu, ShowsTheVersionText) {
  EXPECT_EQ(h.text("menu_version"), "Professional v.1.0.7");
}

TEST_F(Menu, ExitButtonSavesAndQuits) {
  ASSERT_TRUE(h.visible("b_close"));
  h.tap("b_close");
  EXPECT_TRUE(q().quit());
  EXPECT_EQ(h.device().exitCount, 1);
  EXPECT_FALSE(h.device().keepAwake());
}

// Builds its own harness, since the player type has to be set before the start and the fixture
// starts with the default options. The hidden button must also carry no release handler.
TEST(MenuKeyValue, HidesTheExitButton) {
  HarnessOptions o;
  o.playerType = "ActiveX";
  Harness h(o);
  h.start();
  EXPECT_FALSE(h.get("b_close").visible());
  EXPECT_EQ(h.get("b_close").listenerCount(platform::EventType::MouseUp), 0u);
}

struct CaptionCase {
  const char* language;
  const char* caption;
};

// Not based on the Menu fixture, which has already started the shell when a test body begins; the
// language must be stored before the start reads the settings.
class MenuCaption : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(MenuCaption, FollowsTheLanguageOfTheSettings) {
  Harness h;
  storeLanguage(h, GetParam().language);
  h.start();
  // Confirms that the stored language arrived; otherwise a caption in English could pass for the
  // wrong reason.
  ASSERT_EQ(h.main().config.language, GetParam().language);
  EXPECT_EQ(h.text("reglede3.legende"), GetParam().caption);
}

// FR and DE have captions of their own; UK, IT and SP share the English one.
INSTANTIATE_TEST_SUITE_P(Languages, MenuCaption,
                         ::testing::Values(CaptionCase{"FR", "règle de 3"},
                                           CaptionCase{"DE", "Dreisatz"},
                                           CaptionCase{"UK", "Rule of three"},
                                           CaptionCase{"IT", "Rule of three"},
                                           CaptionCase{"SP", "Rule of three"}));

}  // namespace
}  // namespace qx::test
