// Snapshots of the converter as the user sees it, with checks on the pixels that show what
// the screen is about: the chosen face, the band of the chosen rows, the entry field's white.
#include "converter_fixture.h"

namespace qx::test {
namespace {

constexpr platform::Rgb kAmber = 0xFFCC00;

class Snapshots : public ConverterTest {
 protected:
  void save(const std::string& name) {
    ASSERT_TRUE(h.render(Harness::snapshotDir() / ("converter_" + name + ".png")));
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
};

TEST_F(Snapshots, TheSelectorOnItsInputPage) {
  h.tap("mc_converter.b_speed");
  save("selector_input");
  // Below the gloss, the faces show their tints at full strength.
  EXPECT_EQ(inside(h.get("mc_converter.b_speed"), 6, 30), kAmber);
  EXPECT_EQ(inside(h.get("mc_converter.b_time"), 6, 30), 0x0099FFu);
  EXPECT_EQ(bandColour(inputPage(), 0), kAmber);
  EXPECT_NE(bandColour(inputPage(), 1), kAmber);
}

TEST_F(Snapshots, TheSelectorOnItsOutputPage) {
  h.tap("mc_converter.b_length");
  tapRow(inputPage(), "meter [m]");
  save("selector_output");
  EXPECT_EQ(q().inputList->x(), 449);
  EXPECT_EQ(bandColour(outputPage(), 0), kAmber);
  // The input field and its unit button stay in view beside the output page.
  EXPECT_EQ(inside(h.get("mc_converter.input_number"), 200, 23), 0xFFFFFFu);
}

TEST_F(Snapshots, TheKeypadAfterAConversion) {
  choose("length", "meter [m]", "foot [ft]");
  pressAll("12");
  save("keypad");
  EXPECT_TRUE(h.visible("mc_converter.numpad"));
  EXPECT_EQ(inside(h.get("mc_converter.input_number"), 250, 23), 0xFFFFFFu);
  EXPECT_EQ(inside(h.get("mc_converter.output_number"), 295, 40), 0xCCCCCCu);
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
}

}  // namespace
}  // namespace qx::test
