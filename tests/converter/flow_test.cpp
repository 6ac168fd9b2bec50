// The converter end to end: a category, its units, the keypad and the result.
#include "converter_fixture.h"

namespace qx::test {
namespace {

TEST_F(ConverterTest, MeterToFootConvertsEachKeyAtOnce) {
  choose("length", "meter [m]", "foot [ft]");
  EXPECT_FALSE(selectorShown());
  EXPECT_TRUE(h.visible("mc_converter.numpad"));
  EXPECT_EQ(h.text("mc_converter.b_input.texte"), "meter [m]");
  EXPECT_EQ(h.text("mc_converter.b_output.texte"), "foot [ft]");
  press("1");
  EXPECT_EQ(output(), "3.28083989501312");  // the cell itself
  press("2");
  EXPECT_EQ(input(), "12");
  EXPECT_EQ(h.field("mc_converter.input_number").caretIndex(), 2);
  EXPECT_EQ(output(), "39.37007874015744");
}

}  // namespace
}  // namespace qx::test
