// The rule of three and the caret edits of the keypads, without a screen.
#include <gtest/gtest.h>

#include "shell/caret_text.h"
#include "shell/rule_of_three.h"

namespace qx::shell {
namespace {

struct RuleCase {
  const char *a, *b, *c, *result;
};

class RuleOfThreeText : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleOfThreeText, WritesTheNumberText) {
  const RuleCase& t = GetParam();
  EXPECT_EQ(ruleOfThreeText(t.a, t.b, t.c), t.result) << t.a << " x " << t.b << " / " << t.c;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleOfThreeText,
    ::testing::Values(RuleCase{"2", "3", "4", "1.5"},
                      // The product is taken first, in double precision.
                      RuleCase{"0.1", "3", "3", "0.10000000000000002"},
                      RuleCase{"1e20", "100", "1", "1e+22"},
                      RuleCase{"1", "3", "1e7", "3e-7"},
                      RuleCase{"1", "1", "3", "0.3333333333333333"},
                      RuleCase{"3", "1", "3", "1"},
                      RuleCase{"", "2", "3", "NaN"},
                      RuleCase{"x", "2", "3", "NaN"},
                      RuleCase{"1", "1", "0", "Infinity"},
                      RuleCase{"-1", "1", "0", "-Infinity"},
                      RuleCase{"0", "5", "0", "NaN"},
                      // The longest numeral at the start counts, the rest is ignored.
                      RuleCase{"1.2.3", "1", "1", "1.2"},
                      RuleCase{"12abc", "1", "1", "12"},
                      RuleCase{"1,5", "2", "3", "0.6666666666666666"},
                      RuleCase{"  4", "1", "2", "2"}));

TEST(CommasAsPoints, EveryCommaBecomesAPoint) {
  EXPECT_EQ(commasAsPoints("1,5"), "1.5");
  EXPECT_EQ(commasAsPoints("1,2,3"), "1.2.3");
  EXPECT_EQ(commasAsPoints("12"), "12");
  EXPECT_EQ(ruleOfThreeText(commasAsPoints("1,5"), "2", "3"), "1");
}

TEST(CaretText, InsertsAtTheCaret) {
  EXPECT_EQ(insertAtCaret("13", 1, "2"), "123");
  EXPECT_EQ(insertAtCaret("13", 0, "2"), "213");
  EXPECT_EQ(insertAtCaret("13", 2, "2"), "132");
  EXPECT_EQ(insertAtCaret("", 0, "7"), "7");
  // The caret counts characters, not bytes.
  EXPECT_EQ(insertAtCaret("é1", 1, "2"), "é21");
  EXPECT_EQ(insertAtCaret("1", 9, "2"), "12");
}

TEST(CaretText, ErasesTheCharacterBeforeTheCaret) {
  EXPECT_EQ(eraseBeforeCaret("123", 2), "13");
  EXPECT_EQ(eraseBeforeCaret("123", 3), "12");
  EXPECT_EQ(eraseBeforeCaret("123", 1), "23");
  // Nothing stands before the caret at the start.
  EXPECT_EQ(eraseBeforeCaret("123", 0), "123");
  EXPECT_EQ(eraseBeforeCaret("", 0), "");
  EXPECT_EQ(eraseBeforeCaret("aé1", 2), "a1");
}

}  // namespace
}  // namespace qx::shell
