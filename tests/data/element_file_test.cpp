// Cutting the element data file into lines and fields, and completing a short file.
#include "periodic/data/element_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "element_fixture.h"
#include "periodic/data/element_columns.h"

namespace qx::periodic {
namespace {

using testing_files::elementLine;
using testing_files::fileText;
using testing_files::fullElementLines;

struct LinesCase {
  const char* name;
  std::string text;
  std::vector<std::string_view> lines;
};

class SplitLines : public testing::TestWithParam<LinesCase> {};

// A text with n breaks gives n + 1 lines, so even the empty text gives one empty line.
TEST_P(SplitLines, CutsAtEveryKindOfBreak) {
  EXPECT_EQ(splitLines(GetParam().text), GetParam().lines);
}

// Only CR directly followed by LF counts as a single break. In "a\n\rb" the LF ends "a" and the CR
// ends an empty line, which gives three lines.
INSTANTIATE_TEST_SUITE_P(
    Breaks, SplitLines,
    testing::Values(LinesCase{"CrLf", "a\r\nb", {"a", "b"}}, LinesCase{"Lf", "a\nb", {"a", "b"}},
                    LinesCase{"Cr", "a\rb", {"a", "b"}},
                    LinesCase{"Mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                    LinesCase{"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
                    LinesCase{"TwoCrLf", "a\r\n\r\nb", {"a", "", "b"}},
                    LinesCase{"CrCr", "\r\r", {"", "", ""}},
                    LinesCase{"FinalBreakAddsEmptyLine", "a\nb\n", {"a", "b", ""}},
                    LinesCase{"FinalCrLf", "a\r\n", {"a", ""}},
                    LinesCase{"FinalLoneCr", "a\r", {"a", ""}}, LinesCase{"EmptyText", "", {""}},
                    LinesCase{"NoBreak", "a;b", {"a;b"}}),
    [](const auto& c) { return std::string(c.param.name); });

// n separators give n + 1 fields, so a closing ";" adds an empty one. Blanks stay in the fields,
// and quotes do not protect a separator: "a;b" in quotes is still cut in two.
TEST(SplitFields, CutsAtEverySeparatorAndKeepsBlanks) {
  EXPECT_EQ(splitFields("a;b"), (Row{"a", "b"}));
  EXPECT_EQ(splitFields(""), (Row{""}));
  EXPECT_EQ(splitFields(";"), (Row{"", ""}));
  EXPECT_EQ(splitFields("a;;b;"), (Row{"a", "", "b", ""}));
  EXPECT_EQ(splitFields(" 6.94 ; Li "), (Row{" 6.94 ", " Li "}));
  EXPECT_EQ(splitFields("\"a;b\""), (Row{"\"a", "b\""}));
}

TEST(SplitElementFile, LineEndsDoNotChangeTheTable) {
  const std::vector<std::string> lines = fullElementLines();
  const ElementData lf = splitElementFile(fileText(lines, "\n"));
  const ElementData crlf = splitElementFile(fileText(lines, "\r\n"));
  const ElementData cr = splitElementFile(fileText(lines, "\r"));
  EXPECT_EQ(lf.table, crlf.table);
  EXPECT_EQ(lf.table, cr.table);
  EXPECT_EQ(lf.nbElements, 118);
  EXPECT_EQ(crlf.nbElements, 118);
  EXPECT_EQ(cr.nbElements, 118);
  // Guards against three tables that agree but are wrong. Index 41 is element 41 because the
  // header takes index 0.
  EXPECT_EQ(lf.table[41][1], "E41");
}

TEST(SplitElementFile, LfThenCrAddsAnEmptyLine) {
  const std::vector<std::string> lines = fullElementLines();
  // Written by hand because fileText puts the same break between all lines, and here a single LF
  // CR is wanted after element 2.
  std::string text = "header\n" + lines[0] + "\n" + lines[1] + "\n\r" + lines[2];
  for (std::size_t k = 3; k < lines.size(); ++k) text += "\n" + lines[k];
  const ElementData data = splitElementFile(text);
  // 118 element lines plus the empty one. Element 3 moves from row 3 to row 4, and the last
  // element ends up in row 119.
  EXPECT_EQ(data.nbElements, 119);
  EXPECT_EQ(data.table[2][0], "2");
  EXPECT_EQ(data.table[3], Row(kReadColumns));  // the empty line, completed
  EXPECT_EQ(data.table[4][0], "3");
  EXPECT_EQ(data.table[119][0], "118");
}

TEST(SplitElementFile, FinalBreakCountsOneMoreElementLine) {
  const ElementData data = splitElementFile(fileText(fullElementLines()) + "\n");
  EXPECT_EQ(data.nbElements, 119);
  // Fatal, because row 119 is read next.
  ASSERT_EQ(data.table.size(), 120u);
  EXPECT_EQ(data.table[119], (Row{""}));  // beyond the 118th: left as the file has it
  EXPECT_EQ(data.linesAdded, 0u);
  EXPECT_EQ(data.linesPadded, 0u);
}

TEST(SplitElementFile, HeaderIsKeptAsItStandsWhateverItHolds) {
  const ElementData data = splitElementFile(fileText(fullElementLines(), "\n", "x;;y;"));
  // Three separators give four fields; the header is neither padded to the read columns nor
  // counted as an element.
  EXPECT_EQ(data.table[0], (Row{"x", "", "y", ""}));
  EXPECT_EQ(data.nbElements, 118);
  EXPECT_EQ(data.table[1][0], "1");
}

TEST(SplitElementFile, MarksTheDataLoaded) {
  EXPECT_FALSE(ElementData{}.loaded);
  EXPECT_EQ(ElementData{}.nbElements, 0);
  // A header alone is enough to count as loaded, which sets a read file apart from a
  // default-constructed ElementData.
  EXPECT_TRUE(splitElementFile("header").loaded);
}

TEST(CompleteElementLines, ShortFileGetsEmptyLinesAndFields) {
  const ElementData data =
      splitElementFile(fileText({elementLine(1), "2;He;;18", "", elementLine(4)}));
  ASSERT_EQ(data.table.size(), kShownElements + 1);
  EXPECT_EQ(data.nbElements, 118);
  // Four lines were given, so 118 - 4 = 114 are added. The padded ones are the helium line and the
  // empty line; added lines are not counted as padded too.
  EXPECT_EQ(data.linesAdded, 114u);
  EXPECT_EQ(data.linesPadded, 2u);
  EXPECT_EQ(data.table[0], (Row{"header"}));  // never read, never completed
  for (std::size_t line = 1; line <= kShownElements; ++line) {
    EXPECT_EQ(data.table[line].size(), kReadColumns) << line;
  }
  // Starts as empty fields throughout, so the comparison also covers the blank third field and the
  // padding after the fourth.
  Row helium(kReadColumns);
  helium[0] = "2";
  helium[1] = "He";
  helium[3] = "18";
  EXPECT_EQ(data.table[2], helium);
  EXPECT_EQ(data.table[3], Row(kReadColumns));
  EXPECT_EQ(data.table[4][1], "E4");
  EXPECT_EQ(data.table[118], Row(kReadColumns));
}

TEST(CompleteElementLines, LeavesLongLinesAndLinesAfterTheLastTileAlone) {
  std::vector<std::string> lines = fullElementLines();
  // lines[9] is element 10, since this list has no header; in the table it becomes row 10 with two
  // fields more than are read.
  lines[9] += ";extra;fields";
  lines.push_back("119;Uue");
  const ElementData data = splitElementFile(fileText(lines));
  EXPECT_EQ(data.linesAdded, 0u);
  EXPECT_EQ(data.linesPadded, 0u);
  EXPECT_EQ(data.table[10].size(), kReadColumns + 2);
  EXPECT_EQ(data.table[10].back(), "fields");
  EXPECT_EQ(data.table[119], (Row{"119", "Uue"}));
  EXPECT_EQ(data.nbElements, 119);
}

TEST(CompleteElementLines, EmptyTextBecomesEmptyElementLines) {
  const ElementData data = splitElementFile("");
  // The empty text yields one empty line, which is taken as the header, so all 118 element lines
  // are added and nbElements counts them.
  EXPECT_EQ(data.nbElements, 118);
  EXPECT_EQ(data.linesAdded, 118u);
  EXPECT_EQ(data.table[0], (Row{""}));
  EXPECT_EQ(data.table[118], Row(kReadColumns));
}

TEST(CompleteElementLines, AnEmptyTableGetsAHeader) {
  Table table;
  const auto [added, padded] = completeElementLines(table);
  // The header row is created as well but not counted: 118 added lines make a table of 119 rows.
  EXPECT_EQ(added, 118u);
  EXPECT_EQ(padded, 0u);
  ASSERT_EQ(table.size(), 119u);
  EXPECT_EQ(table[0], (Row{""}));
}

}  // namespace
}  // namespace qx::periodic
