// A decimal comma typed into the converter's number fields reads as a point, as in the rule of
// three; the field keeps the text as typed. A user unit stored with a comma, from a document
// written before such values were refused, still reads as it always did.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "converter_fixture.h"

namespace qx::test {
namespace {

namespace fs = std::filesystem;

TEST_F(ConverterTest, ACommaTypedInTheEntryFieldIsADecimalPoint) {
  choose("length", "meter [m]", "centimeter [cm]");
  h.focus("mc_converter.input_number");
  h.type("1,5");
  EXPECT_EQ(input(), "1,5");
  EXPECT_EQ(output(), "150");
  // The keypad goes on from the typed text.
  pressAll("2");
  EXPECT_EQ(input(), "1,52");
  EXPECT_EQ(output(), "152");
}

TEST_F(ConverterTest, ACommaTypedInTheReverseEntryFieldIsADecimalPoint) {
  choose("length", "meter [m]", "centimeter [cm]");
  h.tap("mc_converter.iule");
  h.field("mc_converter.output_number").setText("");
  h.focus("mc_converter.output_number");
  h.type("2,5");
  EXPECT_EQ(input(), "0.025");
}

TEST_F(ConverterTest, ACommaCountsAsAPointWhenTheBaseChanges) {
  choose("length", "meter [m]", "meter [m]");
  h.focus("mc_converter.input_number");
  h.type("2,5");
  EXPECT_EQ(output(), "2.5");
  h.tap("mc_converter.b_input_DEC");  // to binary: the value read is 2.5
  EXPECT_EQ(input(), "10.1");
}

TEST(StoredCommaValue, ReadsAsBeforeCutAtTheComma) {
  Harness h;
  std::ifstream in(fs::path(QX_SOURCE_DIR) / "config" / "Quantorix.xml");
  std::stringstream text;
  text << in.rdbuf();
  std::string doc = text.str();
  const std::string marathon = R"(<unit UnitName="marathon" UnitValue="42195"/>)";
  doc.replace(doc.find(marathon), marathon.size(),
              marathon + R"(<unit UnitName="double step" UnitValue="2,5"/>)");
  fs::create_directories(h.documentsDir() / "config");
  std::ofstream(h.documentsDir() / "config" / "Quantorix.xml", std::ios::binary) << doc;

  ConverterDriver d(h);
  d.startInConverter();
  d.choose("length", "double step", "meter [m]");
  d.pressAll("3");
  EXPECT_EQ(d.output(), "6");  // one "double step" is 2 m, as the value has always read
}

}  // namespace
}  // namespace qx::test
