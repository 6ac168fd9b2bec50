// Snapshots of the converter as the user sees it, each checked for what it must show: the
// texts of the state whole and readable (the unit selector's title and rows, the chosen units
// and the numbers), and the pixels that say what the screen is about: the chosen face, the
// band of the chosen rows, the white of the field that takes the typing.
#include "converter_fixture.h"
#include "converter/converter_screen.h"
#include "support/snapshot_checks.h"

namespace qx::test {
namespace {

constexpr platform::Rgb kAmber = 0xFFCC00;

class Snapshots : public ConverterTest {
 protected:
  void SetUp() override {
    ConverterTest::SetUp();
    audit.setRoom(h.get("mc_converter.prefixe"), converter::mc_converter_12::kStripRoom);
  }
  void save(const std::string& name) {
    ASSERT_FALSE(SnapshotPicture::take(h, "converter_" + name + ".png").empty());
  }
  // The colour at a point inside an object, a few units in from its left edge.
  platform::Rgb inside(const platform::DisplayObject& o, double dx, double dy) {
    const platform::Point p = o.localToGlobal({dx, dy});
    return h.pixel(p.x, p.y);
  }
  platform::Rgb bandColour(platform::ui::ListView& list, int row) {
    const platform::Rect r = list.rowRect(static_cast<std::size_t>(row));
    const platform::Point p = list.localToGlobal({r.x + r.w - 30, r.y + r.h / 2});
    return h.pixel(p.x, p.y);
  }
  // The reading check over the whole stage, or over one layer of it that covers the rest on
  // purpose (the unit selector).
  std::vector<SeenText> read(const std::string& state, const std::string& layer = {}) {
    audit.limitTo(layer.empty() ? nullptr : &h.get(layer));
    return expectReadable(audit, state);
  }

  TextAudit audit{h};
};

TEST_F(Snapshots, TheSelectorOnItsInputPage) {
  h.tap("mc_converter.b_speed");
  save("selector_input");
  // Below the gloss, the faces show their tints at full strength.
  EXPECT_EQ(inside(h.get("mc_converter.b_speed"), 6, 30), kAmber);
  EXPECT_EQ(inside(h.get("mc_converter.b_time"), 6, 30), 0x0099FFu);
  EXPECT_EQ(bandColour(inputPage(), 0), kAmber);
  EXPECT_NE(bandColour(inputPage(), 1), kAmber);
  // The selector opens at the left with the speed units, first to last down its window.
  const auto seen = read("speed input page", "inputList");
  expectShown(seen,
              {"Select input unit", "X", "meter per second [m/s]", "kilometer per hour [km/h]",
               "mile per hour [mph]", "knot [kt]=[kn]=NMPH"},
              "speed input page");
  expectNotShown(seen, {"Back", "Select output unit"}, "speed input page");
  EXPECT_EQ(stageBounds(h.get("inputList")).x, 0);
  // The chosen category's caption stays in view beside it.
  expectShown(read("speed's face beside the selector", "mc_converter.b_speed"), {"Speed"},
              "speed's face");
}

TEST_F(Snapshots, TheSelectorOnItsOutputPage) {
  h.tap("mc_converter.b_length");
  tapRow(inputPage(), "meter [m]");
  save("selector_output");
  EXPECT_EQ(q().inputList->x(), 449);
  EXPECT_EQ(bandColour(outputPage(), 0), kAmber);
  // The input field and its unit button stay in view beside the output page.
  EXPECT_EQ(inside(h.get("mc_converter.input_number"), 200, 23), 0xFFFFFFu);
  const auto seen = read("length output page", "inputList");
  expectShown(seen, {"Select output unit", "Back", "X", "meter [m]", "kilometer [km]", "foot [ft]"},
              "length output page");
  expectNotShown(seen, {"Select input unit"}, "length output page");
  expectShown(read("the chosen input unit beside the selector", "mc_converter.b_input"),
              {"meter [m]"}, "the input unit button");
}

TEST_F(Snapshots, TheKeypadAfterAConversion) {
  choose("length", "meter [m]", "foot [ft]");
  pressAll("12");
  save("keypad");
  EXPECT_TRUE(h.visible("mc_converter.numpad"));
  EXPECT_EQ(inside(h.get("mc_converter.input_number"), 250, 23), 0xFFFFFFu);
  EXPECT_EQ(inside(h.get("mc_converter.output_number"), 295, 40), 0xCCCCCCu);
  // The whole screen reads: both units, the number typed and its conversion, every key.
  const auto seen = read("keypad after a conversion");
  expectShown(seen,
              {"Length", "meter [m]", "12", "foot [ft]", "39.37007874015744", "DEC", "0", "1", "9",
               ".", "A", "F", "EXP", "\u2212", "\u232B", "Copy", "Paste", "Clear", "OK"},
              "keypad after a conversion");
  // The hint that asks for a tap on the field gives way to the keypad.
  expectNotShown(seen, {"Tap the white number field to type a value", "Select a category first"},
                 "keypad after a conversion");
}

TEST_F(Snapshots, TheReverseDirection) {
  choose("temperature", "Celsius [°C]", "Fahrenheit [°F]");
  h.tap("mc_converter.iule");
  h.tap("mc_converter.numpad.clear");
  pressAll("212");
  save("reverse");
  EXPECT_EQ(input(), "100");
  EXPECT_EQ(inside(h.get("mc_converter.output_number"), 250, 23), 0xFFFFFFu);
  EXPECT_EQ(inside(h.get("mc_converter.input_number"), 250, 23), 0xCCCCCCu);
  // The units keep their places; the number typed shows in the output field, its conversion
  // in the input field.
  const auto seen = read("reversed temperature");
  expectShown(seen, {"Temperature", "Celsius [°C]", "100", "Fahrenheit [°F]", "212"},
              "reversed temperature");
  const SeenText* typed = findShown(seen, "212");
  ASSERT_NE(typed, nullptr);
  EXPECT_NE(typed->path.find("output_number"), std::string::npos) << typed->path;
  const SeenText* converted = findShown(seen, "100");
  ASSERT_NE(converted, nullptr);
  EXPECT_NE(converted->path.find("input_number"), std::string::npos) << converted->path;
}

}  // namespace
}  // namespace qx::test
