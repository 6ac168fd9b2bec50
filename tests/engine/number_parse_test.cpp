// The decimal parse and the whole-number parse of the binary, octal and hexadecimal bases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "converter/engine/number_parse.h"

namespace qx::engine {
namespace {

struct ParseCase {
  std::string text;
  double expected;  // NaN: not-a-number
};

// NaN compares unequal even to itself, so it needs its own branch. EXPECT_EQ also takes -0.0 and
// 0.0 as equal, so the sign bit is compared apart: "-1e-400" must give -0.0 where "1e-400" gives
// 0. The text only labels a failure and need not be the numeral that was parsed.
void expectParsed(double actual, double expected, const std::string& text) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << '"' << text << "\" gave " << actual;
  } else {
    EXPECT_EQ(actual, expected) << '"' << text << '"';
    EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << '"' << text << '"';
  }
}

const double kNaN = std::nan("");

TEST(DecimalParse, Grammar) {
  // The parse reads the longest numeral at the start, after white space, and ignores the rest:
  // "1.2.3" gives 1.2 and "0x10" stops at the x with 0. An exponent mark without digits is
  // dropped, so "1e+" is 1. The endless exponents must neither wrap around nor turn a zero
  // mantissa into NaN. Overflow gives infinity, yet the word "Infinity" is no numeral.
  const ParseCase kCases[] = {
      {"12", 12},          {"1E3", 1000},        {"1.5E-2", 0.015},   {"-.5", -0.5},
      {"+.5", 0.5},        {"5.", 5},            {"1A", 1},           {"A", kNaN},
      {"", kNaN},          {"   ", kNaN},        {".", kNaN},         {"-", kNaN},
      {"+.", kNaN},        {"e5", kNaN},         {".e5", kNaN},       {"--1", kNaN},
      {"- 1", kNaN},       {"1.2.3", 1.2},       {"12abc", 12},       {"1,5", 1},
      {"1e", 1},           {"1e+", 1},           {"1E-x", 1},         {"1e+2", 100},
      {"0x10", 0},         {"00012", 12},        {"-0", -0.0},        {"  \t\n12", 12},
      {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL}, {"1e-400", 0},      {"-1e-400", -0.0},
      {"1e0000000000000000000000005", 1e5},      {"0.1", 0.1},        {".1e1", 1},
      {"1e99999999999999999999999", HUGE_VAL},   {"-1e-99999999999999999999999", -0.0},
      {"0e99999999999999999999999", 0},          {"0.000e-99999", 0},
      {"9007199254740993", 9007199254740992.0},  {"5e-324", 4.9406564584124654e-324},
      {"Infinity", kNaN},  {"-Infinity", kNaN},  {" +Infinity", kNaN}, {"NaN", kNaN},
  };
  for (const ParseCase& c : kCases) expectParsed(parseDecimal(c.text), c.expected, c.text);
}

TEST(DecimalParse, UnicodeSpacesAreSkipped) {
  // The literals are split before the 7 because a hex escape takes in every hex digit that follows
  // it; "\xA07" would be one oversized escape.
  const ParseCase kCases[] = {
      {"\xC2\xA0" "7", 7},          // no-break space
      {"\xE2\x80\x83" "7", 7},      // em space
      {"\xE2\x80\xA8" "7", 7},      // line separator
      {"\xE3\x80\x80" "7", 7},      // ideographic space
      {"\xEF\xBB\xBF" "7", 7},      // byte-order mark
      {"\xE1\xA0\x8E" "7", kNaN},   // Mongolian vowel separator is no space
      {"\xE2\x80\x8B" "7", kNaN},   // zero-width space is no space
      {"\xC2" "7", kNaN},           // a broken sequence ends nothing
  };
  for (const ParseCase& c : kCases) expectParsed(parseDecimal(c.text), c.expected, c.text);
}

TEST(DecimalParse, LongNumeralsRoundOnce) {
  expectParsed(parseDecimal(std::string(400, '0') + "1.5"), 1.5, "zeros then 1.5");
  // The digit's place and the exponent must be combined before anything is converted. This
  // mantissa alone is 1e-401, which underflows to 0, and the next one alone is 1e400, which
  // overflows; with their exponents both are exactly 1.
  expectParsed(parseDecimal("0." + std::string(400, '0') + "1e401"), 1, "tiny mantissa");
  expectParsed(parseDecimal("1" + std::string(400, '0') + "e-400"), 1, "huge mantissa");
  // The smallest positive double is about 4.94e-324, so a numeral just above half of it rounds up
  // to it, and one just below half rounds to 0. The two texts differ only in their seventeenth
  // digit.
  expectParsed(parseDecimal("2.4703282292062328e-324"), 4.9406564584124654e-324, "above half");
  expectParsed(parseDecimal("2.4703282292062327e-324"), 0, "below half");
  expectParsed(parseDecimal("1.7976931348623159e308"), HUGE_VAL, "past the largest");
}

TEST(WholeParse, Radixes) {
  struct Case {
    int radix;
    std::string text;
    double expected;
  };
  // Reading stops at the first character that is no digit of the radix: binary "1012" is 101, or
  // 5, and octal "17.5" is 17, or 15. Only radix 16 takes a 0x prefix, and then a digit must
  // follow. There e is a digit, so "1e3" is 256 + 224 + 3 = 483, while radix 10 follows the
  // decimal grammar. Radix 3 gives NaN.
  const Case kCases[] = {
      {2, "1012", 5},       {2, "2", kNaN},        {2, "11111111", 255}, {2, "-101", -5},
      {2, "0x1", 0},        {2, " +1", 1},         {2, "", kNaN},        {2, "-", kNaN},
      {8, "17.5", 15},      {8, "377", 255},       {8, "8", kNaN},       {8, "-0", -0.0},
      {16, "ff", 255},      {16, "FF", 255},       {16, "1E", 30},       {16, "0x1F", 31},
      {16, "-0X1f", -31},   {16, "0x", kNaN},      {16, "0xg", kNaN},    {16, "g", kNaN},
      {16, "1e3", 483},     {16, "12.8", 18},      {16, "\xC2\xA0" "a", 10},
      {10, "1A", 1},        {10, "1E3", 1000},     {3, "12", kNaN},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.radix);
    expectParsed(parseInRadix(c.text, c.radix), c.expected, c.text);
  }
}

TEST(WholeParse, LongRunsRoundToNearestEven) {
  // A double holds 53 significant bits, so 53 ones still fit exactly and a further digit forces a
  // rounding.
  const std::string ones53(53, '1');
  // 54 ones: the 54th bit is a tie above an odd mantissa, so it rounds up to 2^54.
  expectParsed(parseWhole(ones53 + "1", 2), 18014398509481984.0, "54 ones");
  // 1, 52 zeros, 1 (a tie above an even mantissa): stays at 2^53.
  const std::string tieEven = "1" + std::string(52, '0') + "1";
  expectParsed(parseWhole(tieEven, 2), 9007199254740992.0, "tie, even");
  // The same tie with a later one bit is above the half: rounds up.
  expectParsed(parseWhole(tieEven + std::string(20, '0') + "1", 2),
               std::ldexp(9007199254740994.0, 21), "tie broken by a later bit");
  // 300 hex digits make 1200 bits, past the range of a double. The next case has 255 zeros of 4
  // bits each, so it is exactly 2^1020 and still fits.
  expectParsed(parseWhole(std::string(300, 'f'), 16), HUGE_VAL, "beyond the largest");
  expectParsed(parseWhole("1" + std::string(255, '0'), 16), std::ldexp(1.0, 1020), "2^1020");
}

}  // namespace
}  // namespace qx::engine
