// The keypad: insertion and deletion at the caret, clear and enter, the keys' looks, copy and
// paste through the clipboard, the number bases, and the focus of the two number fields.
#include "converter_fixture.h"
#include "platform/display/stage.h"

namespace qx::test {
namespace {

using platform::Clip;

class Keypad : public ConverterTest {
 protected:
  void SetUp() override {
    ConverterTest::SetUp();
    choose("length", "meter [m]", "foot [ft]");
  }
  platform::TextField& entry() { return h.field("mc_converter.input_number"); }
  Clip& key(const std::string& name) { return h.as<Clip>("mc_converter.numpad." + name); }
  bool shows(const std::string& path) { return h.visible("mc_converter.numpad." + path); }
};

TEST_F(Keypad, KeysInsertAtTheCaretAndConvert) {
  pressAll("12");
  entry().setCaret(1);
  press("5");
  EXPECT_EQ(input(), "152");
  EXPECT_EQ(entry().caretIndex(), 2);
  EXPECT_EQ(output(), "498.68766404199425");  // 152 x 3.28083989501312
  // The keys never take the focus away from where it is.
  EXPECT_EQ(h.stage().focus(), nullptr);
}

TEST_F(Keypad, DeleteRemovesTheCharacterBeforeTheCaretAndConverts) {
  pressAll("12");
  h.tap("mc_converter.numpad.chiffre19");
  EXPECT_EQ(input(), "1");
  EXPECT_EQ(entry().caretIndex(), 1);
  EXPECT_EQ(output(), "3.28083989501312");
  EXPECT_EQ(h.stage().focus(), &entry());
  entry().setCaret(0);
  h.tap("mc_converter.numpad.chiffre19");
  EXPECT_EQ(input(), "1");
  EXPECT_EQ(entry().caretIndex(), 0);
}

TEST_F(Keypad, ClearEmptiesBothFieldsAndConvertsNothing) {
  pressAll("12");
  h.tap("mc_converter.numpad.clear");
  EXPECT_EQ(input(), "");
  EXPECT_EQ(output(), "");
  // The next conversion of the empty entry reads not-a-number.
  h.tap("mc_converter.numpad.chiffre19");
  EXPECT_EQ(output(), "NAN");
}

TEST_F(Keypad, EnterHidesTheKeypadAndTheEntryFieldsFocusShowsItAgain) {
  h.tap("mc_converter.numpad.enter");
  EXPECT_FALSE(h.visible("mc_converter.numpad"));
  h.focus("mc_converter.output_number");  // the result field moves no keypad
  EXPECT_FALSE(h.visible("mc_converter.numpad"));
  h.focus("mc_converter.input_number");
  EXPECT_TRUE(h.visible("mc_converter.numpad"));
  EXPECT_EQ(h.position("mc_converter.numpad").x, 398);
  EXPECT_EQ(h.position("mc_converter.numpad").y, 184);
}

TEST_F(Keypad, FocusOnTheResultFieldMakesTheKeysWriteThereAndConvertAgain) {
  pressAll("12");
  h.focus("mc_converter.output_number");
  EXPECT_EQ(q().conv.champ_actif, converter::NumberField::Output);
  press("3");
  EXPECT_EQ(input(), "12");
  EXPECT_EQ(output(), "39.37007874015744");
}

TEST_F(Keypad, HoverLightsAKeyAndAReleasePutsItBack) {
  h.hoverIn("mc_converter.numpad.chiffre4");
  EXPECT_EQ(key("chiffre4").currentFrame(), 2);
  EXPECT_TRUE(shows("chiffre4.chiffreSel"));
  EXPECT_FALSE(shows("chiffre4.chiffre"));
  h.hoverOut();
  EXPECT_EQ(key("chiffre4").currentFrame(), 1);
  EXPECT_FALSE(shows("chiffre4.chiffreSel"));
  EXPECT_TRUE(shows("chiffre4.chiffre"));
  // A release restores the idle look at once, though the pointer is still over the key.
  press("4");
  EXPECT_EQ(key("chiffre4").currentFrame(), 1);
  EXPECT_TRUE(shows("chiffre4.chiffre"));
}

TEST_F(Keypad, TheExponentAndMinusKeysShowTheirOwnCaptions) {
  EXPECT_TRUE(shows("chiffre17.chiffre2"));
  EXPECT_FALSE(shows("chiffre17.chiffre"));
  EXPECT_EQ(h.text("mc_converter.numpad.chiffre17.chiffre"), "E");
  EXPECT_EQ(h.text("mc_converter.numpad.chiffre18.chiffre"), "-");
  h.hoverIn("mc_converter.numpad.chiffre17");
  EXPECT_FALSE(shows("chiffre17.chiffre2"));
  EXPECT_TRUE(shows("chiffre17.chiffreSel"));
  h.hoverOut();
  EXPECT_TRUE(shows("chiffre17.chiffre2"));
  EXPECT_FALSE(shows("chiffre17.chiffre"));
  press("-");
  pressAll("1");
  press("EXP");
  pressAll("3");
  EXPECT_EQ(input(), "-1E3");
  EXPECT_EQ(output(), "-3280.83989501312");
}

TEST_F(Keypad, CopyThenPasteReadsAnExponentResultBack) {
  h.tap("mc_converter.b_input");
  tapRow(inputPage(), "kilometer [km]");
  tapRow(outputPage(), "meter [m]");
  pressAll("1");
  press("EXP");
  pressAll("18");
  ASSERT_EQ(output(), "1E+21");
  h.tap("mc_converter.numpad.copier");
  EXPECT_EQ(h.clipboard().text(), "1E+21");
  // Copy keeps the lit frame until the pointer leaves; its labels are idle again.
  EXPECT_EQ(key("copier").currentFrame(), 2);
  EXPECT_TRUE(shows("copier.chiffre"));
  EXPECT_FALSE(shows("copier.chiffreSel"));
  h.tap("mc_converter.numpad.coller");
  EXPECT_EQ(input(), "1E+21");
  EXPECT_EQ(output(), "1E+24");
}

TEST_F(Keypad, InReverseCopyTakesTheInputFieldAndPasteWritesTheOutputField) {
  pressAll("12");
  h.tap("mc_converter.iule");
  h.tap("mc_converter.numpad.copier");
  EXPECT_EQ(h.clipboard().text(), "12");
  h.clipboard().setText("10");
  h.tap("mc_converter.numpad.coller");
  EXPECT_EQ(output(), "10");
  EXPECT_EQ(input(), "3.048");
}

TEST_F(Keypad, PasteTakesTheClipboardAsItIs) {
  h.clipboard().setText("  7 apples");
  h.tap("mc_converter.numpad.coller");
  EXPECT_EQ(input(), "  7 apples");
  EXPECT_EQ(output(), "22.96587926509184");
  h.clipboard().setText("");
  h.tap("mc_converter.numpad.coller");
  EXPECT_EQ(input(), "");
  EXPECT_EQ(output(), "NAN");
}

TEST_F(Keypad, BaseButtonsCycleOnlyTheirOwnField) {
  pressAll("255");
  const std::string result = output();
  for (const char* expected : {"11111111", "377", "FF", "255"}) {
    h.tap("mc_converter.b_input_DEC");
    EXPECT_EQ(input(), expected);
    EXPECT_EQ(output(), result);
  }
  EXPECT_EQ(h.text("mc_converter.b_input_DEC.texte"), "DEC");
  h.tap("mc_converter.b_output");
  tapRow(outputPage(), "meter [m]");
  ASSERT_EQ(output(), "255");
  h.tap("mc_converter.b_output_DEC");
  EXPECT_EQ(h.text("mc_converter.b_output_DEC.texte"), "BIN");
  EXPECT_EQ(output(), "11111111");
  EXPECT_EQ(input(), "255");
  // The next conversion writes the result in the output field's base.
  h.setCaret("mc_converter.input_number", 3);
  pressAll("0");
  EXPECT_EQ(output(), "100111110110");  // 2550
}

TEST_F(Keypad, EveryKeyInsertsInBinaryAndTheParseReadsWhatItCan) {
  h.tap("mc_converter.numpad.clear");
  h.tap("mc_converter.b_input_DEC");  // BIN
  h.tap("mc_converter.b_output");
  tapRow(outputPage(), "meter [m]");
  pressAll("1012");
  EXPECT_EQ(output(), "5");
  for (const char* start : {"2", "9", "A", "F", "."}) {
    h.tap("mc_converter.numpad.clear");
    press(start);
    EXPECT_EQ(input(), start);
    EXPECT_EQ(output(), "NAN") << start;
  }
  h.tap("mc_converter.numpad.clear");
  press("-");
  press("1");
  EXPECT_EQ(output(), "-1");
}

class NoCategory : public ConverterTest {};

TEST_F(NoCategory, AFocusedFieldAsksForACategoryAndOnlyTheEntryFieldShowsTheKeypad) {
  h.focus("mc_converter.output_number");
  EXPECT_EQ(output(), "Select a category first");
  EXPECT_FALSE(h.visible("mc_converter.numpad"));
  h.focus("mc_converter.input_number");
  EXPECT_EQ(input(), "Select a category first");
  EXPECT_TRUE(h.visible("mc_converter.numpad"));
  // The first key replaces the message; keys convert nothing yet.
  h.setCaret("mc_converter.input_number", 0);
  press("7");
  EXPECT_EQ(input(), "7");
  EXPECT_EQ(output(), "Select a category first");
  // The unit buttons do nothing before a category.
  h.tap("mc_converter.b_input");
  EXPECT_EQ(q().inputList, nullptr);
  // Choosing a category takes the message away; what was typed converts.
  choose("length", "meter [m]", "foot [ft]");
  EXPECT_EQ(input(), "7");
  EXPECT_EQ(output(), "22.96587926509184");
}

TEST_F(NoCategory, AKeyOrThePasteButtonReplacesTheMessageWhereverTheCaretStands) {
  const int length = static_cast<int>(std::string("Select a category first").size());
  h.clipboard().setText("2.5");
  for (int caret : {0, 9, length}) {
    for (const std::string key : {"7", "paste"}) {
      h.focus("mc_converter.output_number");
      h.focus("mc_converter.input_number");
      ASSERT_EQ(input(), "Select a category first");
      h.setCaret("mc_converter.input_number", caret);
      if (key == "paste") {
        h.tap("mc_converter.numpad.coller");
        EXPECT_EQ(input(), "2.5") << caret;
      } else {
        press(key);
        EXPECT_EQ(input(), key) << caret;
      }
    }
  }
  choose("length", "meter [m]", "foot [ft]");
  EXPECT_EQ(output(), "8.2020997375328");
}

TEST_F(NoCategory, TheMessageNeverMixesWithWhatIsTyped) {
  // Typed on a keyboard, the first character replaces the message as well.
  h.focus("mc_converter.input_number");
  h.type("4");
  EXPECT_EQ(input(), "4");
  // The delete key on the message clears it.
  h.focus("mc_converter.output_number");
  h.tap("mc_converter.numpad.chiffre19");
  EXPECT_EQ(output(), "");
  // A category chosen while both fields ask for it clears both: the message is never read
  // as a number.
  h.focus("mc_converter.input_number");
  h.focus("mc_converter.output_number");
  EXPECT_EQ(input(), "Select a category first");
  EXPECT_EQ(output(), "Select a category first");
  h.tap("mc_converter.b_length");
  EXPECT_EQ(input(), "");
  EXPECT_EQ(output(), "");
  tapRow(inputPage(), "meter [m]");
  tapRow(outputPage(), "foot [ft]");
  h.focus("mc_converter.input_number");
  EXPECT_EQ(input(), "");
  pressAll("2");
  EXPECT_EQ(output(), "6.56167979002624");
}

}  // namespace
}  // namespace qx::test
