// Reading a settings document: what counts as well-formed, texts, hand-edited bytes.
#include <gtest/gtest.h>

#include "platform/services/device.h"
#include "settings/document_reader.h"
#include "settings/saved_row.h"
#include "settings/utf8.h"
#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

using engine::UserUnit;

// Holds the log next to the parser, so a test can check both what a text gave and what was logged
// about it. gtest builds a new fixture for each test, so counts of log lines start from nothing.
class DocumentReader : public ::testing::Test {
 protected:
  std::optional<SettingsDocument> parse(const std::string& text) {
    return parse_document(text, log);
  }
  platform::Log log{false};
};

// Pins the content of config/Quantorix.xml: a preference or unit added there changes the counts
// here. The name at index 5 ends in a double quote, so a quote inside an attribute value has to
// survive reading.
TEST_F(DocumentReader, ShippedDefaultReadsCompletely) {
  auto d = parse(shippedDefault());
  ASSERT_TRUE(d);
  ASSERT_EQ(d->prefs.size(), 8u);
  EXPECT_EQ(d->prefs[0].name, "version");
  EXPECT_EQ(d->pref("versionT"), "1.0.7");
  EXPECT_EQ(d->pref("current_unit"), "");
  EXPECT_EQ(d->pref("current_tool"), "Converter");
  EXPECT_EQ(d->units.size(), 30u);
  EXPECT_EQ(d->userUnits[0], (std::vector<UserUnit>{{"marathon", "42195"}}));
  ASSERT_EQ(d->userRefUnits.size(), 6u);
  EXPECT_EQ(d->userRefUnits[5].name, "Metric Count [Nm] (length in m per 1 g of mass)\"");
  EXPECT_EQ(d->userRefUnits[4].op, "divide");
}

TEST_F(DocumentReader, NotWellFormedTextsGiveNothing) {
  const std::string shipped = shippedDefault();
  // The binary case passes its length of 9 because the literal starts with a NUL; without the
  // length it would end there and repeat the empty case. The case one character short needs the
  // shipped file to end right at its closing bracket: after a final newline the cut would leave a
  // well-formed document.
  const std::vector<std::string> texts = {
      "",
      "   \n",
      shipped.substr(0, shipped.size() / 2),  // truncated
      shipped.substr(0, shipped.size() - 1),  // "</root" without its ">"
      "<root><prefs></root>",
      "plain words, no markup",
      std::string("\x00\x01\x02\xFF\xFE<\x00r\x00", 9),  // binary
      "<root><unit UnitName=\"open></root>",
  };
  for (const auto& t : texts) EXPECT_FALSE(parse(t)) << t.substr(0, 40);
}

// The comment's filler alone is as long as the limit, so with the markup around it the text is
// over it. The log is counted before the second parse, which could add lines of its own. That
// parse, with 1048576 bytes of filler, keeps the limit from being set too tight.
TEST_F(DocumentReader, TextFarBeyondAnySettingsDocumentIsRefused) {
  std::string big = rootWith("<!--" + std::string(kMaxDocumentBytes, 'x') + "-->");
  EXPECT_FALSE(parse(big));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(parse(rootWith("<!--" + std::string(1 << 20, 'x') + "-->")));
}

TEST_F(DocumentReader, LayoutCarriesNoMeaning) {
  std::string flat = shippedDefault();
  std::string compact;
  // Strips the indentation and joins the lines without a break. The shipped file must have no
  // blank line, not even a last one: find_first_not_of would give npos there and substr would
  // throw.
  for (const auto& line : splitLines(flat)) compact += line.substr(line.find_first_not_of(' '));
  auto a = parse(flat), b = parse(compact);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->pref("language"), b->pref("language"));
  EXPECT_EQ(a->units.size(), b->units.size());
  EXPECT_EQ(a->userRefUnits, b->userRefUnits);
}

// Trimming also reaches into CDATA, so " 2.0 " comes out as "2.0", and a text of nothing but
// spaces becomes empty. A unit's name and value are attributes and keep their spaces, as " wide "
// does.
TEST_F(DocumentReader, ElementTextsAreTrimmedAttributesAreNot) {
  auto d = parse(rootWith(
      "<prefs><language>\n   FR \t\n</language><current_unit>  </current_unit>"
      "<versionT><![CDATA[ 2.0 ]]></versionT></prefs>"
      "<UserUnit_length><unit UnitName=\" wide \" UnitValue=\" 3 \"/></UserUnit_length>"));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->pref("language"), "FR");
  EXPECT_EQ(d->pref("current_unit"), "");
  EXPECT_EQ(d->pref("versionT"), "2.0");
  EXPECT_EQ(d->userUnits[0], (std::vector<UserUnit>{{" wide ", " 3 "}}));
}

// An entry with attributes missing is kept, not dropped: the unit "x" still comes back as a
// record, with three empty fields.
TEST_F(DocumentReader, MissingAttributesReadAsEmptyTexts) {
  auto d = parse(rootWith("<converter_index><Unit Nom=\"mass\"/></converter_index>"
                          "<UserUnit_user><unit UnitName=\"x\"/></UserUnit_user>"));
  ASSERT_TRUE(d);
  ASSERT_EQ(d->units.size(), 1u);
  EXPECT_EQ(d->units[0].inputIndex, "");
  ASSERT_EQ(d->userRefUnits.size(), 1u);
  EXPECT_EQ(d->userRefUnits[0], (engine::UserRefUnit{"x", "", "", ""}));
}

// A second UserUnit_length adds to slot 0 instead of replacing it, even with another category's
// list in between. The unknown element inside the list is passed over without ending it.
TEST_F(DocumentReader, UnitsOfRepeatedListElementsFollowInDocumentOrder) {
  auto d = parse(rootWith("<UserUnit_length><unit UnitName=\"a\" UnitValue=\"1\"/></UserUnit_length>"
                          "<UserUnit_mass><unit UnitName=\"m\" UnitValue=\"1\"/></UserUnit_mass>"
                          "<UserUnit_length><unit UnitName=\"b\" UnitValue=\"2\"/><other/>"
                          "</UserUnit_length>"));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->userUnits[0], (std::vector<UserUnit>{{"a", "1"}, {"b", "2"}}));
  EXPECT_EQ(d->userUnits[11], (std::vector<UserUnit>{{"m", "1"}}));
}

// In UTF-8 the byte E8 opens a three-byte sequence, but the "t" after it cannot continue one. So
// that single byte becomes U+FFFD (EF BF BD), "tre" stays, and the document is read rather than
// refused.
TEST_F(DocumentReader, BytesThatAreNotUtf8ReadAsReplacementCharacters) {
  // A name saved by an editor in Latin-1: "m\xE8tre".
  auto d = parse(rootWith("<prefs><language>UK</language></prefs><UserUnit_length>"
                          "<unit UnitName=\"m\xE8tre\" UnitValue=\"1\"/></UserUnit_length>"));
  ASSERT_TRUE(d);
  EXPECT_EQ(d->pref("language"), "UK");
  EXPECT_EQ(d->userUnits[0], (std::vector<UserUnit>{{"m\xEF\xBF\xBDtre", "1"}}));
}

TEST_F(DocumentReader, LeadingByteOrderMarkIsAccepted) {
  auto d = parse("\xEF\xBB\xBF" + shippedDefault());
  ASSERT_TRUE(d);
  EXPECT_EQ(d->pref("language"), "UK");
}

struct Utf8Case {
  std::string in;
  std::string out;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Utf8Case.
// PrintToString escapes unprintable bytes, which keeps broken input readable in a failure message.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << ::testing::PrintToString(c.in); }

class Utf8Repair : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Repair, KeepsValidSequencesReplacesTheRest) {
  EXPECT_EQ(repair_utf8(GetParam().in), GetParam().out);
}

// Replacement goes byte by byte: the two bytes of a cut-short sequence give two marks, not one. ED
// A0 80 would decode to U+D800, a surrogate, and F4 90 80 80 to U+110000, one past the last code
// point. A leading byte order mark is dropped without a mark. Its literal is split because "b" is
// a hex digit and would be taken into the escape \xBF.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8Repair,
    ::testing::Values(Utf8Case{"plain", "plain"},
                      Utf8Case{"\xC3\xA8\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xA8\xE2\x82\xAC\xF0\x9F\x98\x80"},
                      Utf8Case{"a\xE8z", "a\xEF\xBF\xBDz"},               // lone Latin-1 byte
                      Utf8Case{"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},   // overlong "/"
                      Utf8Case{"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
                      Utf8Case{"\xF4\x90\x80\x80x", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDx"},
                      Utf8Case{"end\xE2\x82", "end\xEF\xBF\xBD\xEF\xBF\xBD"},  // cut short
                      Utf8Case{"\xEF\xBB\xBF" "bom", "bom"}));

struct RowCase {
  std::string text;
  int row;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.text); }

class SavedRowText : public ::testing::TestWithParam<RowCase> {};

TEST_P(SavedRowText, ReadsAsANonNegativeWholeRow) {
  EXPECT_EQ(parse_row(GetParam().text), GetParam().row) << GetParam().text;
}

// The number at the start counts and the rest is ignored, so " 4rows" gives 4. Fractions are cut
// off, negative numbers and texts without a number give 0, and large ones stop at the greatest
// 32-bit int, even 1e999, which is beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Texts, SavedRowText,
    ::testing::Values(RowCase{"0", 0}, RowCase{"17", 17}, RowCase{"2.7", 2}, RowCase{"", 0},
                      RowCase{"abc", 0}, RowCase{" 4rows", 4}, RowCase{"-3", 0},
                      RowCase{"-0.5", 0}, RowCase{"1e3", 1000}, RowCase{"1e12", 2147483647},
                      RowCase{"2147483647", 2147483647}, RowCase{"1e999", 2147483647},
                      RowCase{"NaN", 0}));

}  // namespace
}  // namespace qx::settings::test
