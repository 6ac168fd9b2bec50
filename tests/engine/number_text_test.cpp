// Number text: the radix-10 layout, the converter's upper case and the other radixes.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "converter/engine/number_text.h"

namespace qx::engine {
namespace {

struct TextCase {
  double value;
  std::string lower;
};

TEST(NumberText, RadixTenLayout) {
  // Plain digits run from 1e-6 up to just below 1e21, and the exponent form takes over outside
  // that range. The neighbours of both limits are here: 999999999999999900000 stays plain, and the
  // double next below 1e-6 turns to e-7. A positive exponent carries its plus sign, and negative
  // zero loses its sign.
  const TextCase kCases[] = {
      {12, "12"},
      {1e20, "100000000000000000000"},
      {39.37007874015744, "39.37007874015744"},
      {0.3, "0.3"},
      {0.000001, "0.000001"},
      {0.0000015, "0.0000015"},
      {1e21, "1e+21"},
      {1.5e-7, "1.5e-7"},
      {9.4607304725808e21, "9.4607304725808e+21"},
      {999999999999999900000.0, "999999999999999900000"},
      {123e-20, "1.23e-18"},
      {-28.000000000000004, "-28.000000000000004"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0, "1"},
      {0.0, "0"},
      {-0.0, "0"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {HUGE_VAL, "Infinity"},
      {-HUGE_VAL, "-Infinity"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {std::nextafter(1e-6, 0.0), "9.999999999999997e-7"},
  };
  for (const TextCase& c : kCases) {
    EXPECT_EQ(numberText(c.value), c.lower) << c.lower;
  }
}

// Each layout with both signs and both cases, at the edges where the layout changes: the
// point among the digits or past them, leading zeros, one or several digits before the
// exponent, and exponents of one, two and three digits.
TEST(NumberText, EveryLayoutSignedAndUpperCase) {
  const TextCase kCases[] = {
      {12345, "12345"},
      {123450, "123450"},
      {1.5, "1.5"},
      {12345.678, "12345.678"},
      {0.5, "0.5"},
      {0.012, "0.012"},
      {0.00000123, "0.00000123"},
      {123456789012345680000.0, "123456789012345680000"},
      {1.2345678901234568e21, "1.2345678901234568e+21"},
      {1e22, "1e+22"},
      {1.25e-7, "1.25e-7"},
      {1e-10, "1e-10"},
      {1e99, "1e+99"},
      {1e100, "1e+100"},
      {1.5e-99, "1.5e-99"},
      {2.5e-100, "2.5e-100"},
      {2.2250738585072014e-308, "2.2250738585072014e-308"},
  };
  const auto upperCase = [](std::string s) {
    for (char& c : s) c = (c == 'e') ? 'E' : c;
    return s;
  };
  for (const TextCase& c : kCases) {
    EXPECT_EQ(numberText(c.value), c.lower) << c.lower;
    EXPECT_EQ(numberText(-c.value), "-" + c.lower) << c.lower;
    EXPECT_EQ(numberText(-c.value, true), "-" + upperCase(c.lower)) << c.lower;
    char buffer[kNumberTextCapacity];
    EXPECT_EQ(std::string(buffer, writeNumberText(c.value, true, buffer)), upperCase(c.lower));
  }
}

// The flag raises the exponent letter and the words alike. base_conversion with index 0 gives the
// same upper-case text in radix ten.
TEST(NumberText, ConverterUpperCase) {
  EXPECT_EQ(numberText(1e21, true), "1E+21");
  EXPECT_EQ(numberText(1.5e-7, true), "1.5E-7");
  EXPECT_EQ(numberText(std::nan(""), true), "NAN");
  EXPECT_EQ(numberText(HUGE_VAL, true), "INFINITY");
  EXPECT_EQ(numberText(-HUGE_VAL, true), "-INFINITY");
  EXPECT_EQ(base_conversion(0, 0.000001), "0.000001");
  EXPECT_EQ(base_conversion(0, 1e21), "1E+21");
}

TEST(NumberText, BufferFormMatchesString) {
  const double values[] = {1e-7, 123.456, -1e300, 0.0, 42.0};
  for (double v : values) {
    char buffer[kNumberTextCapacity];
    // The text is rebuilt from the returned length, so the check does not count on a terminating
    // zero in the buffer.
    const std::size_t n = writeNumberText(v, true, buffer);
    EXPECT_EQ(std::string(buffer, n), numberText(v, true));
  }
}

// The digits are the shortest that read back to the same double.
TEST(NumberText, ShortestRoundTrip) {
  // The first pattern is the double next above 1. Each step multiplies and adds in unsigned
  // arithmetic, which wraps modulo 2^64, so every run tests the same spread of signs, exponents
  // and mantissas.
  std::uint64_t bits = 0x3FF0000000000001;
  for (int i = 0; i < 2000; ++i, bits = bits * 6364136223846793005ULL + 1442695040888963407ULL) {
    double v;
    v = std::bit_cast<double>(bits);
    // Patterns with all exponent bits set are infinities and NaNs, which have no digits to
    // compare.
    if (!std::isfinite(v)) continue;
    const std::string text = numberText(v);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_EQ(back, v) << text;
    char shortest[64];
    // Without a precision, to_chars writes the fewest digits that read back to the same value,
    // which makes it the reference for the digit count.
    const auto r =
        std::to_chars(shortest, shortest + sizeof shortest, v, std::chars_format::scientific);
    std::string digits;
    for (char c : std::string_view(shortest, static_cast<std::size_t>(r.ptr - shortest))) {
      // The digits after the e belong to the exponent and must not be counted with the mantissa.
      if (c == 'e') break;
      if (c >= '0' && c <= '9') digits += c;
    }
    std::string ours;
    for (char c : text) {
      if (c == 'e') break;
      if (c >= '0' && c <= '9') ours += c;
    }
    // The two layouts pad with different zeros: 1e20 is a 1 with twenty zeros in one and a bare 1
    // in the other, and 0.3 begins with a 0. Trimming both ends leaves only the significant
    // digits.
    const auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of('0'));
      s.erase(s.find_last_not_of('0') + 1);
      return s;
    };
    ASSERT_EQ(trim(ours), trim(digits)) << text;
  }
}

TEST(BaseConversion, WholeValues) {
  struct Case {
    std::size_t base;
    double value;
    std::string text;
  };
  // The first field is an index, not a radix: 0 is decimal, 1 binary, 2 octal and 3 hexadecimal.
  // Only decimal changes to the exponent form at 1e21; hexadecimal writes out all its digits. 2^53
  // is 2 times 16^13, hence a 2 and thirteen zeros.
  const Case kCases[] = {
      {1, 255, "11111111"},  {2, 255, "377"},       {3, 255, "FF"},       {0, 255, "255"},
      {3, -255, "-FF"},      {1, 0, "0"},           {3, -0.0, "0"},       {1, 5, "101"},
      {3, 30, "1E"},         {2, 8, "10"},          {3, 9007199254740991.0, "1FFFFFFFFFFFFF"},
      {1, std::nan(""), "NAN"}, {3, HUGE_VAL, "INFINITY"}, {2, -HUGE_VAL, "-INFINITY"},
      {3, 9007199254740992.0, "20000000000000"},
      {3, 1e21, "3635C9ADC5DEA00000"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(base_conversion(c.base, c.value), c.text) << c.text;
  }
}

TEST(BaseConversion, FractionsWriteTheirDigits) {
  // Half is 8/16, so 255.5 ends in .8, and -2.25 is binary -10.01. The digits of 0.1 end in 1101
  // and in a because the stored double was itself rounded up there. radixText takes the radix
  // itself, not the index.
  EXPECT_EQ(base_conversion(3, 255.5), "FF.8");
  EXPECT_EQ(base_conversion(1, 0.5), "0.1");
  EXPECT_EQ(base_conversion(1, -2.25), "-10.01");
  EXPECT_EQ(base_conversion(1, 0.1), "0.0001100110011001100110011001100110011001100110011001101");
  EXPECT_EQ(radixText(0.1, 16, false), "0.1999999999999a");
  EXPECT_EQ(radixText(255.5, 16, false), "ff.8");
  EXPECT_EQ(radixText(255.0, 10, false), "255");
}

}  // namespace
}  // namespace qx::engine
