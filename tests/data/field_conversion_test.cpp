// Reading the numbers of the element data file.
#include "periodic/data/field_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace qx::periodic {
namespace {

// Pins down how numeric fields are read. fieldToDouble ignores surrounding blanks and then takes
// the whole field or gives not-a-number, except that a blank field is 0 and a number beyond the
// range becomes infinity or zero. toInt32 cuts a double toward zero and wraps it to 32 bits, and
// fieldToInt32 behaves like the two in sequence. The tables of cases feed a shared check for each
// function.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct DoubleCase {
  const char* text;
  double expected;
};

// The quotes make leading and trailing blanks visible in a failure report.
void PrintTo(const DoubleCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class FieldToDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(FieldToDouble, ReadsTheWholeFieldOrNothing) {
  const DoubleCase& c = GetParam();
  const double got = fieldToDouble(c.text);
  // Not-a-number equals nothing, not even itself, so a case expecting it needs its own branch.
  if (std::isnan(c.expected)) {
    EXPECT_TRUE(std::isnan(got)) << got;
  } else {
    EXPECT_EQ(got, c.expected);
    // -0.0 == 0.0 holds, so the sign has to be compared separately for cases such as "-0" and
    // "-1e-400".
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected));
  }
}

// Digits may be missing on one side of the point, and leading zeros do not mean octal. The last
// two cases are the largest finite double and the smallest positive one.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FieldToDouble,
    testing::Values(DoubleCase{"6.94", 6.94}, DoubleCase{" 6.94 ", 6.94},
                    DoubleCase{"\t 6.94\t\t", 6.94}, DoubleCase{"-38.83", -38.83},
                    DoubleCase{"+5", 5}, DoubleCase{".5", 0.5}, DoubleCase{"5.", 5},
                    DoubleCase{"0.1", 0.1}, DoubleCase{"1e3", 1000}, DoubleCase{"1E-3", 0.001},
                    DoubleCase{"2.5e+2", 250}, DoubleCase{"0.00008988", 0.00008988},
                    DoubleCase{"-0", -0.0}, DoubleCase{"007", 7},
                    DoubleCase{"1.7976931348623157e308", 1.7976931348623157e308},
                    DoubleCase{"4.9e-324", 4.9e-324}));

// A blank field counts as 0 and not as unreadable, even when it holds line-break characters.
INSTANTIATE_TEST_SUITE_P(Empty, FieldToDouble,
                         testing::Values(DoubleCase{"", 0}, DoubleCase{" ", 0},
                                         DoubleCase{" \t \r\n", 0}));

// A readable beginning is not enough: "25 C" must not give 25, nor "12,5" give 12. Hexadecimal and
// the words for infinity and not-a-number, which the C library's strtod would accept, are refused
// too.
INSTANTIATE_TEST_SUITE_P(NotWhollyANumber, FieldToDouble,
                         testing::Values(DoubleCase{"12,5", kNaN}, DoubleCase{"1.2.3", kNaN},
                                         DoubleCase{"25 C", kNaN}, DoubleCase{"3 (est.)", kNaN},
                                         DoubleCase{"[98]", kNaN}, DoubleCase{"1 000", kNaN},
                                         DoubleCase{"six", kNaN}, DoubleCase{".", kNaN},
                                         DoubleCase{"-", kNaN}, DoubleCase{"+-5", kNaN},
                                         DoubleCase{"--5", kNaN}, DoubleCase{"1e", kNaN},
                                         DoubleCase{"1e+", kNaN}, DoubleCase{"e5", kNaN},
                                         DoubleCase{"1e5.0", kNaN}, DoubleCase{"0x10", kNaN},
                                         DoubleCase{"Infinity", kNaN}, DoubleCase{"inf", kNaN},
                                         DoubleCase{"nan", kNaN}, DoubleCase{"- 5", kNaN}));

// The digits and the exponent decide together. 1e340 alone would overflow, but with 32 zeros after
// the point the value is 1e307 and fits. A zero stays zero under a huge exponent, and the exponent
// may itself be too long for an integer type.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheRange, FieldToDouble,
    testing::Values(DoubleCase{"1e400", kInf}, DoubleCase{"-1e400", -kInf},
                    DoubleCase{"1e-400", 0.0}, DoubleCase{"-1e-400", -0.0},
                    DoubleCase{"0.0001e-330", 0.0}, DoubleCase{"1e99999999999999999999", kInf},
                    DoubleCase{"0e99999999999999999999", 0.0},
                    DoubleCase{"0.000000000000000000000000000000001e340", 1e307}));

TEST(FieldToDoubleLong, ManyDigitsOverflowOnlyWhenTheyShould) {
  // A 1 with 400 zeros is 1e400, past the largest double of about 1.8e308. The next line is 1e-401
  // and underflows to 0, while leading zeros add nothing to the size.
  EXPECT_EQ(fieldToDouble("1" + std::string(400, '0')), kInf);
  EXPECT_EQ(fieldToDouble("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(fieldToDouble(std::string(400, '0') + "12.5"), 12.5);
}

struct IntCase {
  double value;
  std::int32_t expected;
};

class ToInt32 : public testing::TestWithParam<IntCase> {};

// Wrapping is modulo 2^32 = 4294967296 after the fraction is cut: 3e9 - 4294967296 = -1294967296,
// and 4294967297.5 becomes 4294967297 and then 1. A plain cast would be undefined for such values.
TEST_P(ToInt32, CutsTowardZeroAndWraps) {
  EXPECT_EQ(toInt32(GetParam().value), GetParam().expected) << GetParam().value;
}

// Not-a-number and both infinities give 0. The lowest value is written as -2147483647 - 1 because
// 2147483648 does not fit a 32-bit int literal.
INSTANTIATE_TEST_SUITE_P(Values, ToInt32,
                         testing::Values(IntCase{12.7, 12}, IntCase{-3.5, -3}, IntCase{-0.5, 0},
                                         IntCase{6.0, 6}, IntCase{kNaN, 0}, IntCase{kInf, 0},
                                         IntCase{-kInf, 0}, IntCase{2147483647.9, 2147483647},
                                         IntCase{2147483648.0, -2147483647 - 1},
                                         IntCase{4294967296.0, 0}, IntCase{4294967297.5, 1},
                                         IntCase{-2147483649.0, 2147483647},
                                         IntCase{3e9, -1294967296}, IntCase{-3e9, 1294967296},
                                         IntCase{1e20, 1661992960}, IntCase{-1e20, -1661992960},
                                         IntCase{9007199254740992.0, 0}));

TEST(FieldToInt32, ReadsLikeADoubleThenCuts) {
  EXPECT_EQ(fieldToInt32("6.0"), 6);
  EXPECT_EQ(fieldToInt32(" 7 "), 7);
  EXPECT_EQ(fieldToInt32("-3.5"), -3);
  // Unreadable, empty and overflowing fields all end as 0, so a caller cannot tell them from a
  // real 0.
  EXPECT_EQ(fieldToInt32("six"), 0);
  EXPECT_EQ(fieldToInt32(""), 0);
  EXPECT_EQ(fieldToInt32("1e400"), 0);
}

}  // namespace
}  // namespace qx::periodic
