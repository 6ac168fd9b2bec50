// Whether a text is one decimal numeral and nothing else, white space at either end aside:
// the check a user unit's value must pass.
#include <gtest/gtest.h>

#include <string>

#include "converter/engine/number_parse.h"

namespace qx::engine {
namespace {

struct WholeCase {
  std::string text;
  bool whole;
};

class WholeDecimal : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeDecimal, IsOneNumeralAndNothingElse) {
  EXPECT_EQ(isWholeDecimal(GetParam().text), GetParam().whole) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WholeDecimal,
    ::testing::Values(
        WholeCase{"2.5", true}, WholeCase{"42195", true}, WholeCase{"-.5", true},
        WholeCase{"+3", true}, WholeCase{"5.", true}, WholeCase{"2e3", true},
        WholeCase{"1.5E-3", true}, WholeCase{"  7", true}, WholeCase{"7 \t\r\n", true},
        WholeCase{"\xC2\xA0" "8\xE3\x80\x80", true},  // no-break and ideographic spaces
        WholeCase{"1e999", true},  // a numeral, however large its value
        WholeCase{"2,5", false}, WholeCase{"1,5", false}, WholeCase{"12abc", false},
        WholeCase{"3 m", false}, WholeCase{"1 2", false}, WholeCase{"1e", false},
        WholeCase{"1e+", false}, WholeCase{"1.2.3", false}, WholeCase{".", false},
        WholeCase{"-", false}, WholeCase{"", false}, WholeCase{"   ", false},
        WholeCase{"Infinity", false}, WholeCase{"NaN", false}, WholeCase{"0x10", false},
        WholeCase{"--5", false}));

// The parse itself is unchanged by the check: a text keeps reading as its first numeral.
TEST(WholeDecimal, TheParseStillReadsTheBeginning) {
  EXPECT_EQ(parseDecimal("2,5"), 2);
  EXPECT_EQ(parseDecimal("12abc"), 12);
  EXPECT_EQ(parseDecimal(" 2.5 "), 2.5);
}

}  // namespace
}  // namespace qx::engine
