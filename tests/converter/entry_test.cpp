// Entering the converter: the row lists built once, the wiring repeated without doubling, the
// forward direction at every entry, and the choice of a category.
#include "converter_fixture.h"
#include "converter/engine/categories.h"
#include "platform/display/stage.h"

namespace qx::test {
namespace {

using platform::EventType;
namespace keys = platform::keys;

std::size_t rowsOf(shell::Quantorix& q, std::string_view key) {
  return q.conv.lists[*engine::categoryIndex(key)]->size();
}

TEST_F(ConverterTest, TheFirstEntryBuildsTheListsButNoSelector) {
  EXPECT_EQ(q().inputList, nullptr);
  EXPECT_FALSE(q().conv.areUnitListsCreated);
  EXPECT_FALSE(h.visible("mc_converter.numpad"));
  EXPECT_FALSE(h.visible("mc_converter.UI_add_unit"));
  EXPECT_FALSE(h.visible("mc_converter.b_msgbox"));
  for (std::string_view key : engine::list_units) {
    EXPECT_FALSE(h.tint("mc_converter.b_" + std::string(key) + ".fond")) << key;
  }
  // The shipped settings: "marathon" in length, six yarn units and their reference.
  EXPECT_EQ(rowsOf(q(), "length"), 21u);
  EXPECT_EQ(rowsOf(q(), "capacity"), 7u);
  EXPECT_EQ(rowsOf(q(), "temperature"), 5u);
  EXPECT_EQ(rowsOf(q(), "fuel_economy"), 10u);
  EXPECT_EQ(rowsOf(q(), "user"), 7u);
  EXPECT_EQ(q().conv.lists[*engine::categoryIndex("user")]->front().label2, "kilotex [ktex]");
}

// Enters again by two routes, the menu and the arrows, since each could repeat the wiring.
TEST_F(ConverterTest, EnteringAgainAddsNoRowsAndNoSecondHandler) {
  choose("length", "meter [m]", "foot [ft]");
  h.key(keys::Back);  // to the menu
  ASSERT_EQ(q().config.current_tool, settings::Tool::Menu);
  h.tap("menu_converter");
  h.key(keys::Right);  // locked: nothing
  h.tap("unitSup");    // constants
  h.tap("unitInf");    // the converter again
  ASSERT_EQ(q().config.current_tool, settings::Tool::Converter);
  EXPECT_EQ(rowsOf(q(), "length"), 21u);
  EXPECT_EQ(rowsOf(q(), "user"), 7u);
  auto count = [&](const std::string& path, EventType type) {
    return h.get("mc_converter." + path).listenerCount(type);
  };
  // Exactly one is wanted: none would leave the button dead, and two would run its action twice
  // for one release.
  EXPECT_EQ(count("b_length", EventType::MouseUp), 1u);
  EXPECT_EQ(count("b_user", EventType::MouseUp), 1u);
  EXPECT_EQ(count("b_input", EventType::MouseUp), 1u);
  // A doubled handler here would toggle twice for one tap and leave the direction as it was.
  EXPECT_EQ(count("iule", EventType::MouseUp), 1u);
  EXPECT_EQ(count("b_output_DEC", EventType::MouseUp), 1u);
  for (const char* key : {"numpad.chiffre0", "numpad.chiffre17", "numpad.chiffre19", "numpad.copier",
                          "numpad.enter"}) {
    EXPECT_EQ(count(key, EventType::MouseUp), 1u) << key;
    EXPECT_EQ(count(key, EventType::MouseOver), 1u) << key;
    EXPECT_EQ(count(key, EventType::MouseOut), 1u) << key;
  }
  EXPECT_EQ(count("input_number", EventType::FocusIn), 1u);
  EXPECT_EQ(count("input_number", EventType::SoftKeyboardActivating), 1u);
  EXPECT_EQ(count("input_number", EventType::TextInput), 1u);
  // Only the active entry field listens for typed text, and in the forward direction that is the
  // input field.
  EXPECT_EQ(count("output_number", EventType::TextInput), 0u);
  EXPECT_EQ(h.get("unitSup").listenerCount(EventType::MouseUp), 1u);
  EXPECT_TRUE(q().arrowsLive());
  // One release, one insertion: the keypad shows again for the entry field.
  h.focus("mc_converter.input_number");
  ASSERT_TRUE(h.visible("mc_converter.numpad"));
  // With a second handler on the key the field would read "77".
  press("7");
  EXPECT_EQ(input(), "7");
}

TEST_F(ConverterTest, EveryEntryReturnsToTheForwardDirection) {
  choose("length", "meter [m]", "foot [ft]");
  h.tap("mc_converter.iule");
  ASSERT_FALSE(q().conv.input_to_output);
  ASSERT_EQ(h.as<platform::Clip>("mc_converter.iule").currentFrame(), 2);
  h.key(keys::Back);
  h.tap("menu_converter");
  EXPECT_TRUE(q().conv.input_to_output);
  EXPECT_EQ(h.as<platform::Clip>("mc_converter.iule").currentFrame(), 1);
  EXPECT_EQ(q().conv.champ_actif, converter::NumberField::Input);
  EXPECT_TRUE(h.field("mc_converter.input_number").editable());
  EXPECT_EQ(h.field("mc_converter.input_number").backgroundColor(), 0xFFFFFFu);
  EXPECT_FALSE(h.field("mc_converter.output_number").editable());
  EXPECT_EQ(h.field("mc_converter.output_number").backgroundColor(), 0xCCCCCCu);
  // A hardware keyboard types into the entry field and converts forward.
  h.focus("mc_converter.input_number");
  h.type("12");
  EXPECT_EQ(output(), "39.37007874015744");
  EXPECT_EQ(h.field("mc_converter.input_number").styleAt(0).size, 30);
}

TEST_F(ConverterTest, ChoosingACategoryTintsItsFaceAndOpensTheInputPage) {
  h.tap("mc_converter.b_speed");
  EXPECT_EQ(q().config.converter.current_unit.documentText(), "speed");
  for (std::string_view key : engine::list_units) {
    const auto tint = h.tint("mc_converter.b_" + std::string(key) + ".fond");
    EXPECT_EQ(tint, key == "speed" ? 0xFFCC00u : 0x0099FFu) << key;
  }
  EXPECT_EQ(h.get("mc_converter.b_length").listenerCount(EventType::MouseUp), 0u);
  ASSERT_TRUE(selectorShown());
  EXPECT_EQ(title(), "Select input unit");
  EXPECT_EQ(navigator().page(), 0);
  EXPECT_EQ(inputPage().rowCount(), 23u);
  EXPECT_EQ(input(), "");  // choosing converts nothing
  EXPECT_EQ(output(), "");
}

TEST_F(ConverterTest, TheDirectionToggleSwapsTheFieldsAndConvertsNothing) {
  choose("length", "meter [m]", "foot [ft]");
  pressAll("12");
  h.tap("mc_converter.iule");
  EXPECT_EQ(q().conv.champ_actif, converter::NumberField::Output);
  EXPECT_TRUE(h.field("mc_converter.output_number").editable());
  EXPECT_EQ(h.field("mc_converter.output_number").backgroundColor(), 0xFFFFFFu);
  EXPECT_FALSE(h.field("mc_converter.input_number").editable());
  EXPECT_EQ(h.field("mc_converter.input_number").backgroundColor(), 0xCCCCCCu);
  EXPECT_EQ(input(), "12");
  EXPECT_EQ(output(), "39.37007874015744");
  EXPECT_TRUE(h.visible("mc_converter.numpad"));
  h.tap("mc_converter.iule");
  EXPECT_TRUE(q().conv.input_to_output);
  EXPECT_EQ(input(), "12");
  EXPECT_EQ(output(), "39.37007874015744");
}

TEST_F(ConverterTest, TheReverseDirectionConvertsTheOtherWay) {
  choose("length", "meter [m]", "foot [ft]");
  h.tap("mc_converter.iule");
  // The keys now write into the output field and the input field shows meters.
  h.tap("mc_converter.numpad.clear");
  pressAll("10");
  // Ten feet are 3.048 m: the typed value stays in the output field and the result lands in the
  // input field.
  EXPECT_EQ(output(), "10");
  EXPECT_EQ(input(), "3.048");
  // Typed text in the reverse entry field converts in reverse too.
  h.field("mc_converter.output_number").setText("");
  // The field was emptied first, so the typed 1 stands alone instead of joining the 10 left from
  // the keypad.
  h.focus("mc_converter.output_number");
  h.type("1");
  EXPECT_EQ(input(), "0.3048");
}

// Temperature needs an offset as well as a factor, so the reverse cannot be a plain division: (212
// - 32) / 1.8 = 100.
TEST_F(ConverterTest, TemperatureInReverse) {
  choose("temperature", "Celsius [°C]", "Fahrenheit [°F]");
  h.tap("mc_converter.iule");
  pressAll("212");
  EXPECT_EQ(input(), "100");
}

}  // namespace
}  // namespace qx::test
