/*
 * Converts a field in two passes: scanNumeral checks the grammar and keeps the parts of the
 * numeral, then from_chars computes the value from the same characters. The parts serve again only
 * when from_chars reports a number out of range, to choose between infinity and zero. toInt32
 * takes any double, so the two conversions chain without a check in between.
 */
#include "periodic/data/field_conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace qx::periodic {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The parts of a text that is wholly one decimal numeral, sign already taken off.
struct Numeral {
  std::string_view integer;   // digits before the point
  std::string_view fraction;  // digits after it
  std::int64_t exponent = 0;  // saturated well beyond any double's range
};

bool scanNumeral(std::string_view s, Numeral& out) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < s.size() && isDigit(s[i])) ++i;
    return s.substr(start, i - start);
  };
  out.integer = digits();
  if (i < s.size() && s[i] == '.') {
    ++i;
    out.fraction = digits();
  }
  // Digits may be missing on one side of the point, as in "5." or ".5", but not on both.
  if (out.integer.empty() && out.fraction.empty()) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::string_view e = digits();
    // An exponent mark needs digits after it: "1e" and "1e+" are refused.
    if (e.empty()) return false;
    constexpr std::int64_t kCap = 1'000'000'000;
    std::int64_t value = 0;
    // Capping at each digit keeps an exponent of any length from overflowing: the sum before the
    // cap stays near 10^10.
    for (char c : e) value = std::min(kCap, value * 10 + (c - '0'));
    out.exponent = negative ? -value : value;
  }
  // Anything left over, such as the comma of "1,5", refuses the text.
  return i == s.size();
}

// Decimal exponent of the leading nonzero digit; only asked for a nonzero numeral.
std::int64_t leadingExponent(const Numeral& n) {
  // In "1e400" the 1 has exponent 400; in "0.001e-400" it has -400 - 3 = -403.
  for (std::size_t k = 0; k < n.integer.size(); ++k) {
    if (n.integer[k] != '0') {
      return n.exponent + static_cast<std::int64_t>(n.integer.size() - k - 1);
    }
  }
  for (std::size_t k = 0; k < n.fraction.size(); ++k) {
    if (n.fraction[k] != '0') return n.exponent - static_cast<std::int64_t>(k + 1);
  }
  return 0;
}

}  // namespace

double fieldToDouble(std::string_view field) {
  std::string_view s = trimBlanks(field);
  if (s.empty()) return 0.0;
  bool negative = false;
  if (s.front() == '+' || s.front() == '-') {
    negative = s.front() == '-';
    // from_chars takes no leading plus, so the sign comes off here and is applied to the result at
    // the end.
    s.remove_prefix(1);
  }
  Numeral numeral;
  // Needed before from_chars, which would also accept "inf", "nan" and a second sign as in "+-5".
  if (!scanNumeral(s, numeral)) return std::numeric_limits<double>::quiet_NaN();

  double value = 0.0;
  const auto [end, error] =
      std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // from_chars leaves the value alone here; the numeral's magnitude says which way it fell.
    value = leadingExponent(numeral) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc() || end != s.data() + s.size()) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return negative ? -value : value;
}

std::int32_t toInt32(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kTwo32 = 4294967296.0;
  double wrapped = std::fmod(std::trunc(value), kTwo32);
  // A negative remainder moves into 0 to 2^32 - 1, the range the unsigned cast needs: -1 becomes
  // 4294967295 and comes back as -1, while 3000000000 needs no move and comes out as -1294967296.
  if (wrapped < 0) wrapped += kTwo32;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(wrapped));
}

std::int32_t fieldToInt32(std::string_view field) { return toInt32(fieldToDouble(field)); }

}  // namespace qx::periodic
