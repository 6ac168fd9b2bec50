// The document as the writer lays it out, byte for byte.
#include <gtest/gtest.h>

#include "platform/services/device.h"
#include "settings/document_reader.h"
#include "settings/document_writer.h"
#include "settings/merge.h"
#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

using engine::UserRefUnit;
using engine::UserUnit;

// The state of a first start: the shipped default merged with itself.
SettingsState firstStartState() {
  platform::Log log(false);
  auto d = parse_document(shippedDefault(), log);
  EXPECT_TRUE(d.has_value());
  SettingsState s;
  // The shipped document stands in both places, so no user's value can get into the state.
  merge_config(s, *d, *d, log);
  return s;
}

// The indexes fix the order: 3 to 10 are the elements of prefs, 13 to 42 the thirty categories,
// and the user unit lists follow from 44 on. An element added to prefs moves the later indexes by
// one.
TEST(DocumentWriter, FirstStartDocumentLinesInOrder) {
  std::string text = write_document(firstStartState());
  auto lines = splitLines(text);
  ASSERT_GT(lines.size(), 15u);
  EXPECT_EQ(lines[0], R"(<?xml version="1.0" encoding="utf-8"?>)");
  EXPECT_EQ(lines[1], "<root>");
  EXPECT_EQ(lines[2], "  <prefs>");
  EXPECT_EQ(lines[3], "    <versionT>1.0.7</versionT>");
  EXPECT_EQ(lines[4], "    <version>7</version>");
  EXPECT_EQ(lines[5], "    <firstStart>yes</firstStart>");
  EXPECT_EQ(lines[6], "    <language>UK</language>");
  EXPECT_EQ(lines[7], "    <current_tool>Converter</current_tool>");
  // A first start has no current unit, and an empty text becomes one self-closing element, not an
  // opening and a closing tag.
  EXPECT_EQ(lines[8], "    <current_unit/>");
  EXPECT_EQ(lines[9], "    <index_input>0</index_input>");
  EXPECT_EQ(lines[10], "    <index_output>0</index_output>");
  EXPECT_EQ(lines[11], "  </prefs>");
  EXPECT_EQ(lines[12], "  <converter_index>");
  EXPECT_EQ(lines[13], R"(    <Unit Nom="length" InputIndex="0" OutputIndex="0"/>)");
  EXPECT_EQ(lines[42], R"(    <Unit Nom="user" InputIndex="0" OutputIndex="0"/>)");
  EXPECT_EQ(lines[43], "  </converter_index>");
  EXPECT_EQ(lines[44], "  <UserUnit_length>");
  EXPECT_EQ(lines[45], R"(    <unit UnitName="marathon" UnitValue="42195"/>)");
  EXPECT_EQ(lines.back(), "</root>");
  EXPECT_EQ(text.substr(text.size() - 7), "</root>");  // no line feed after it
  // These three bytes are the UTF-8 byte order mark; the text has to begin with the XML
  // declaration itself.
  EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
}

// The shipped file is laid out as the writer would lay it out, but for version standing
// before versionT.
TEST(DocumentWriter, ShippedFileIsTheWritersLayoutWithVersionFirst) {
  auto written = splitLines(write_document(firstStartState()));
  auto shipped = splitLines(shippedDefault());
  // The loop below indexes both lists by the length of one, so equal lengths have to be settled
  // first.
  ASSERT_EQ(written.size(), shipped.size());
  std::swap(written[3], written[4]);
  for (std::size_t i = 0; i < written.size(); ++i) EXPECT_EQ(shipped[i], written[i]) << "line " << i;
  // The file ends with a unit, the closing tag of its list and the root's closing tag, so the
  // third line from the end is the last unit. Its name holds a double quote, which must stand as
  // &quot;. The middle literal needs the x delimiter because its text contains a bracket followed
  // by a quote, which would end a plain raw string.
  EXPECT_EQ(shipped[shipped.size() - 3],
            R"(    <unit UnitName="Metric Count [Nm] (length in m per 1 g of mass)&quot;" )"
            R"x(UnitValue="1000" UnitReference="Tex [tex](weight of yarn in g per kilometer)" )x"
            R"(UnitOperator="divide"/>)");
}

// The first text is the name as the state holds it, the second what must stand between the
// attribute's quotes.
struct EscapeCase {
  std::string held;
  std::string written;
};

// GoogleTest finds this overload by the argument's type. PrintToString shows control characters as
// escapes, so the cases with a tab or a line feed stay readable in the test's output.
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.held); }

class AttributeEscaping : public ::testing::TestWithParam<EscapeCase> {};

// Checks both directions: the exact escaped text in the document, then the name got back by
// parsing and merging that same document. An escape that the reader did not undo would pass the
// first half and fail the second.
TEST_P(AttributeEscaping, UnitNameIsEscapedAndReadsBack) {
  SettingsState s;
  s.converter.list_key_user[0] = {{GetParam().held, "2"}};
  std::string text = write_document(s);
  // The search takes in both quotes and the next attribute, so a stray character at either end of
  // the name fails it, as a lost space around "  spaced  " would.
  EXPECT_NE(text.find("    <unit UnitName=\"" + GetParam().written + "\" UnitValue=\"2\"/>"),
            std::string::npos)
      << text;

  platform::Log log(false);
  auto doc = parse_document(text, log);
  ASSERT_TRUE(doc);
  SettingsState back;
  // The parsed document serves as default and as user document alike, so the units in the merged
  // state can only come from it.
  merge_config(back, *doc, *doc, log);
  EXPECT_EQ(back.converter.list_key_user[0], (std::vector<UserUnit>{{GetParam().held, "2"}}));
}

// Replaced are the less-than sign, the ampersand, the double quote, tab, line feed and carriage
// return; the apostrophe, the greater-than sign, spaces and non-ASCII bytes stay as they are. The
// three control characters need numeric references because an XML parser turns them into spaces
// when they stand bare in an attribute.
INSTANTIATE_TEST_SUITE_P(
    Names, AttributeEscaping,
    ::testing::Values(EscapeCase{"pied d'Henri", "pied d'Henri"},
                      EscapeCase{"a<b", "a&lt;b"},
                      EscapeCase{"R&D unit", "R&amp;D unit"},
                      EscapeCase{"inch\"", "inch&quot;"},
                      EscapeCase{"a>b", "a>b"},
                      EscapeCase{"tab\there", "tab&#9;here"},
                      EscapeCase{"two\nlines\r", "two&#10;lines&#13;"},
                      EscapeCase{"  spaced  ", "  spaced  "},
                      EscapeCase{"m\xC3\xA8tre", "m\xC3\xA8tre"}));

// Unlike an attribute, element text has its greater-than sign escaped too. The ampersand of an
// escape already written must not be escaped again: a<b>&c gives a&lt;b&gt;&amp;c, with a single
// &amp;.
TEST(DocumentWriter, ElementTextEscapesAmpersandAndAngles) {
  SettingsState s;
  s.language = "a<b>&c";
  EXPECT_NE(write_document(s).find("    <language>a&lt;b&gt;&amp;c</language>\n"),
            std::string::npos);
}

TEST(DocumentWriter, UserUnitElementsOnlyForNonEmptyListsInCategoryOrder) {
  SettingsState s;
  EXPECT_EQ(write_document(s).find("UserUnit_"), std::string::npos);

  // Mass is filled before length on purpose for the check: the lists must come out by category
  // index, 0 before 11, whatever the order of assignment.
  s.converter.list_key_user[11] = {{"pood", "16.38"}};  // mass
  s.converter.list_key_user[0] = {{"league", "4828"}, {"span", "0.2286"}};
  s.converter.list_user_user = {{"sheet", "1", "sheet", "multiply"}};
  auto lines = splitLines(write_document(s));
  // Twelve lines from the end: the closing converter_index, four lines for length with its two
  // units, three for mass, three for user, and the closing root.
  std::vector<std::string> tail(lines.end() - 12, lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "  </converter_index>",
                      "  <UserUnit_length>",
                      R"(    <unit UnitName="league" UnitValue="4828"/>)",
                      R"(    <unit UnitName="span" UnitValue="0.2286"/>)",
                      "  </UserUnit_length>",
                      "  <UserUnit_mass>",
                      R"(    <unit UnitName="pood" UnitValue="16.38"/>)",
                      "  </UserUnit_mass>",
                      "  <UserUnit_user>",
                      R"(    <unit UnitName="sheet" UnitValue="1" UnitReference="sheet" UnitOperator="multiply"/>)",
                      "  </UserUnit_user>",
                      "</root>"}));
}

TEST(DocumentWriter, ValuesAreWrittenAsHeld) {
  SettingsState s;
  s.version = 7.25;
  s.converter.current_unit = *engine::categoryIndex("mass");
  s.converter.index_input = 3;
  s.converter.index_output = 12;
  s.converter.index_key_input[11] = 3;
  s.converter.index_key_output[29] = 4;
  s.converter.list_key_user[0] = {{"marathon", "42195.0"}, {"tiny", "1e-7"}};
  std::string text = write_document(s);
  for (const char* line : {"    <version>7.25</version>\n", "    <current_unit>mass</current_unit>\n",
                           "    <index_input>3</index_input>\n",
                           "    <index_output>12</index_output>\n",
                           "    <Unit Nom=\"mass\" InputIndex=\"3\" OutputIndex=\"0\"/>\n",
                           "    <Unit Nom=\"user\" InputIndex=\"0\" OutputIndex=\"4\"/>\n",
                           "UnitName=\"marathon\" UnitValue=\"42195.0\"",
                           "UnitName=\"tiny\" UnitValue=\"1e-7\""}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

TEST(DocumentWriter, ReferenceUnitRecordRoundTripsWithAllFourTexts) {
  SettingsState s;
  // The first record is its own reference, with value 1; the other two refer to it by name, so the
  // ampersand has to survive in UnitName and in UnitReference.
  s.converter.list_user_user = {{"sheet & co", "1", "sheet & co", "multiply"},
                                {"ream \"500\"", "500", "sheet & co", "multiply"},
                                {"per <sheet>", "2", "sheet & co", "divide"}};
  platform::Log log(false);
  auto doc = parse_document(write_document(s), log);
  ASSERT_TRUE(doc);
  // Compares what the parser delivers, before any merge, so a difference lies with the writer or
  // the parser. The comparison covers the order of the records as well.
  EXPECT_EQ(doc->userRefUnits, s.converter.list_user_user);
}

}  // namespace
}  // namespace qx::settings::test
