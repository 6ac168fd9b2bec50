// The element data file's text on its way to the screen: bytes that are no UTF-8 repaired as
// the file is read, what was read counted, and a field far too long for a text field shortened
// where it is shown.
#include <gtest/gtest.h>

#include <string>

#include "element_fixture.h"
#include "periodic/data/element_columns.h"
#include "periodic/data/element_file.h"
#include "periodic/data/element_records.h"
#include "periodic/data/shown_text.h"

namespace qx::periodic {
namespace {

using testing_files::elementLine;
using testing_files::fileText;
using testing_files::fullElementLines;

// Takes element text from damaged bytes to what is displayed. The repair happens in
// splitElementFile, which also sets the repaired flag and the line counts; the repaired field must
// then reach the record from buildElements unchanged. Shortening is separate: the records keep the
// full text, and shownText cuts it to kShownTextBytes when it is shown.
struct RepairCase {
  const char* name;
  std::string field, reads;
};

// Makes the test framework print the case name in place of a dump of the struct's bytes.
void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.name; }

class ElementFileRepair : public ::testing::TestWithParam<RepairCase> {};

TEST_P(ElementFileRepair, FieldsReadAsValidUtf8) {
  std::vector<std::string> lines = fullElementLines();
  lines[25] = elementLine(26);
  // "Element 26" is 10 characters long and occurs once in the line, as the English name, so the
  // other columns stay intact.
  lines[25].replace(lines[25].find("Element 26"), 10, GetParam().field);
  const ElementData data = splitElementFile(fileText(lines));
  EXPECT_EQ(data.table[26][column::kNameEnglish], GetParam().reads);
  // The rest of the file is plain ASCII, so the flag must be set exactly when this one field
  // changes.
  EXPECT_EQ(data.repaired, GetParam().field != GetParam().reads);
  EXPECT_EQ(buildElements(data)[25].getNom("UK"), GetParam().reads);
  // The other fields and lines are as they were.
  EXPECT_EQ(data.table[26][column::kSymbol], "E26");
  EXPECT_EQ(data.table[27][column::kNameEnglish], "Element 27");
}

// Every invalid byte here gets its own U+FFFD: the three-byte surrogate gives three, the overlong
// pair two. In the cut sequence the next byte is the ";" separator, which must survive or the
// following columns would shift.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElementFileRepair,
    ::testing::Values(RepairCase{"StrayByte", "Ir\xFFon", "Ir\uFFFDon"},
                      RepairCase{"CutSequenceAtTheEnd", "Iron\xC3", "Iron\uFFFD"},
                      RepairCase{"EncodedSurrogate", "a\xED\xA0\x80z", "a\uFFFD\uFFFD\uFFFDz"},
                      RepairCase{"Overlong", "\xC0\xAFx", "\uFFFD\uFFFDx"},
                      RepairCase{"Valid", "Eisen \u00E9\u4E2D\U0001F600", "Eisen \u00E9\u4E2D\U0001F600"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ElementFileCount, ReportsTheElementLinesTheTextHeld) {
  // linesRead counts before completion and leaves out the header, so an empty text and a lone
  // header both give 0 although 118 lines are added.
  EXPECT_EQ(splitElementFile("").linesRead, 0u);
  EXPECT_EQ(splitElementFile("").linesAdded, 118u);
  EXPECT_EQ(splitElementFile("header").linesRead, 0u);
  EXPECT_EQ(splitElementFile(fileText({elementLine(1), elementLine(2)})).linesRead, 2u);
  const ElementData full = splitElementFile(fileText(fullElementLines()));
  EXPECT_EQ(full.linesRead, 118u);
  EXPECT_EQ(full.linesAdded, 0u);
  EXPECT_FALSE(full.repaired);
}

struct ShownCase {
  const char* name;
  std::string text, shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class ShownText : public ::testing::TestWithParam<ShownCase> {};

TEST_P(ShownText, LongFieldsShowTheirStart) {
  const std::string shown = shownText(GetParam().text);
  EXPECT_EQ(shown, GetParam().shown);
  // The limit is in bytes and includes the ellipsis.
  EXPECT_LE(shown.size(), kShownTextBytes);
}

// Three bytes in UTF-8, which is why the expected texts below keep kShownTextBytes - 3 bytes of
// the field.
const std::string kEllipsis = "\u2026";
const std::string kTwoByte = "\u00E9";  // é

// In the long case 6 + (limit - 9) + 3 gives exactly the limit. In the last one, limit - 4 letters
// leave a single byte before the ellipsis, too few for the two-byte character, so the result is
// one byte under the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownText,
    ::testing::Values(
        ShownCase{"Short", "Iron", "Iron"}, ShownCase{"Empty", "", ""},
        ShownCase{"AtTheLimit", std::string(kShownTextBytes, 'a'), std::string(kShownTextBytes, 'a')},
        ShownCase{"JustOver", std::string(kShownTextBytes + 1, 'a'),
                  std::string(kShownTextBytes - 3, 'a') + kEllipsis},
        ShownCase{"TenMegabytes", "Ferrum" + std::string(10u << 20, 'm'),
                  "Ferrum" + std::string(kShownTextBytes - 9, 'm') + kEllipsis},
        // The cut falls inside a two-byte character: the whole character goes.
        ShownCase{"NeverHalfACharacter", std::string(kShownTextBytes - 4, 'a') + kTwoByte + kTwoByte + "zz",
                  std::string(kShownTextBytes - 4, 'a') + kEllipsis}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx::periodic
