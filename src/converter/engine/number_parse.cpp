/*
 * Reads numbers from the start of a text and ignores what follows them. The decimal way first
 * scans the numeral's extent, then hands exactly that stretch to from_chars and settles overflow
 * and underflow itself. The binary, octal and hexadecimal way gathers bits in a 64-bit integer and
 * rounds them to a double by hand. Both skip the same white space, apply the sign last and return
 * not-a-number when no digit is found.
 */
#include "converter/engine/number_parse.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qx::engine {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Length of one white-space character at the start of s, or 0.
std::size_t spaceAt(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  if (s.empty()) return 0;
  const unsigned char c = byte(0);
  if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
  if (c == 0xC2 && s.size() >= 2 && byte(1) == 0xA0) return 2;  // U+00A0
  // The remaining spaces take three bytes in UTF-8, so a shorter rest cannot hold one, and bytes 1
  // and 2 may be read after this.
  if (s.size() < 3) return 0;
  const unsigned char c1 = byte(1);
  const unsigned char c2 = byte(2);
  switch (c) {
    case 0xE1: return (c1 == 0x9A && c2 == 0x80) ? 3 : 0;  // U+1680
    case 0xE2:
      if (c1 == 0x80 && (c2 <= 0x8A || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF)) {
        return 3;  // U+2000..U+200A, U+2028, U+2029, U+202F
      }
      return (c1 == 0x81 && c2 == 0x9F) ? 3 : 0;  // U+205F
    case 0xE3: return (c1 == 0x80 && c2 == 0x80) ? 3 : 0;  // U+3000
    case 0xEF: return (c1 == 0xBB && c2 == 0xBF) ? 3 : 0;  // U+FEFF
    default: return 0;
  }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// from_chars leaves the value alone when it overflows or underflows; tell the two apart
// by the decimal exponent of the first significant digit.
double outOfRange(std::string_view mantissa, long long exponent) {
  const std::size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::string_view fraction =
      (point == std::string_view::npos) ? std::string_view{} : mantissa.substr(point + 1);
  long long lead = 0;  // decimal exponent of the first significant digit
  if (const std::size_t first = whole.find_first_not_of('0'); first != whole.npos) {
    // "123.4" has three whole digits from its first nonzero one, so lead is 2; "0.001" has two
    // zeros after the point, so lead is -3.
    lead = static_cast<long long>(whole.size() - first) - 1;
  } else if (const std::size_t f = fraction.find_first_not_of('0'); f != fraction.npos) {
    lead = -static_cast<long long>(f) - 1;
  } else {
    return 0.0;
  }
  // Range errors lie hundreds of decimal places from 1, so the sign of the sum is enough:
  // "0.001e400" gives -3 + 400 = 397 and infinity, "1e-400" gives -400 and zero.
  return (lead + exponent > 0) ? HUGE_VAL : 0.0;
}

}  // namespace

// Steps over one space character at a time, so different kinds may mix. At the end of the text
// spaceAt gets an empty view and returns 0, which stops the loop.
std::size_t leadingSpace(std::string_view text) {
  std::size_t pos = 0;
  while (const std::size_t n = spaceAt(text.substr(pos))) pos += n;
  return pos;
}

namespace {

// Where the decimal numeral that begins at `pos` lies: after its sign, the end of its
// mantissa, its end, and its exponent's value; no digits means no numeral.
struct Numeral {
  bool found = false;
  bool negative = false;
  std::size_t start = 0;
  std::size_t mantissaEnd = 0;
  std::size_t end = 0;
  long long exponent = 0;
};

Numeral scanNumeral(std::string_view text, std::size_t pos) {
  Numeral n;
  const std::size_t end = text.size();
  if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
    n.negative = text[pos] == '-';
    ++pos;
  }
  n.start = pos;
  // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and a lone
  // sign are no numeral.
  std::size_t digits = 0;
  while (pos < end && isDigit(text[pos])) ++pos, ++digits;
  if (pos < end && text[pos] == '.') {
    ++pos;
    while (pos < end && isDigit(text[pos])) ++pos, ++digits;
  }
  if (digits == 0) return n;
  n.found = true;
  n.mantissaEnd = pos;
  if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
    // A cursor of its own tries the exponent. Unless a digit follows, pos stays at the mantissa's
    // end, so "1e+" is read as "1".
    std::size_t p = pos + 1;
    bool expNegative = false;
    if (p < end && (text[p] == '+' || text[p] == '-')) {
      expNegative = text[p] == '-';
      ++p;
    }
    if (p < end && isDigit(text[p])) {
      while (p < end && isDigit(text[p])) {
        // The value stops growing once it reaches 100000000, so it stays below 1000000000 and
        // cannot overflow, while p still passes the remaining digits.
        if (n.exponent < 100000000) n.exponent = n.exponent * 10 + (text[p] - '0');
        ++p;
      }
      if (expNegative) n.exponent = -n.exponent;
      pos = p;
    }
  }
  n.end = pos;
  return n;
}

}  // namespace

double parseDecimal(std::string_view text) {
  const Numeral n = scanNumeral(text, leadingSpace(text));
  if (!n.found) return kNaN;
  double value = 0.0;
  // The stretch starts after the sign because from_chars takes no leading plus; the minus is put
  // back at the end, so "-0" gives negative zero.
  const char* first = text.data() + n.start;
  const char* last = text.data() + n.end;
  const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    value = outOfRange(text.substr(n.start, n.mantissaEnd - n.start), n.exponent);
  } else if (ec != std::errc() || ptr != last) {
    return kNaN;  // cannot happen for a numeral of the grammar above
  }
  return n.negative ? -value : value;
}

bool isWholeDecimal(std::string_view text) {
  const Numeral n = scanNumeral(text, leadingSpace(text));
  return n.found && n.end + leadingSpace(text.substr(n.end)) == text.size();
}

double parseWhole(std::string_view text, int radix) {
  // Another radix leaves 0 here and gives not-a-number, radix 10 included.
  const int bitsPerDigit = (radix == 2) ? 1 : (radix == 8) ? 3 : (radix == 16) ? 4 : 0;
  if (bitsPerDigit == 0) return kNaN;
  std::size_t pos = leadingSpace(text);
  const std::size_t end = text.size();
  bool negative = false;
  if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  // The prefix is skipped even when no digit follows; "0x" alone then leaves any false and gives
  // not-a-number.
  if (radix == 16 && pos + 1 < end && text[pos] == '0' && (text[pos + 1] | 0x20) == 'x') {
    pos += 2;
  }
  const auto digitValue = [radix](char c) -> int {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    // A digit too large for the radix ends the number like a foreign character does: "102" in
    // radix 2 reads as binary 10, which is 2.
    return (d < radix) ? d : -1;
  };
  // Keep the first 60-odd bits exactly; later digits only scale the value and decide,
  // through `sticky`, a rounding tie.
  std::uint64_t mantissa = 0;
  int scale = 0;
  bool sticky = false;
  bool any = false;
  for (; pos < end; ++pos) {
    const int d = digitValue(text[pos]);
    if (d < 0) break;
    any = true;
    // Below 2^59 a shift by at most 4 bits stays under 2^63. From 2^59 on the mantissa has at
    // least 60 bits, more than the 53 a double keeps, so further digits no longer need storing.
    if (mantissa < (std::uint64_t{1} << 59)) {
      mantissa = (mantissa << bitsPerDigit) | static_cast<unsigned>(d);
    } else {
      scale += bitsPerDigit;
      sticky = sticky || d != 0;
    }
  }
  if (!any) return kNaN;
  const int width = std::bit_width(mantissa);
  if (width > 53) {
    const int drop = width - 53;
    const std::uint64_t rest = mantissa & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    mantissa >>= drop;
    scale += drop;
    // Rounds half to even, with dropped nonzero digits lifting a tie above half. 2^53 + 1 is a tie
    // on an even mantissa and becomes 2^53; 2^53 + 3 is a tie on an odd one and becomes 2^53 + 4.
    if (rest > half || (rest == half && (sticky || (mantissa & 1) != 0))) ++mantissa;
  }
  // The mantissa is at most 2^53 here, so the cast is exact and no second rounding takes place; a
  // value too large for a double becomes infinity.
  const double value = std::ldexp(static_cast<double>(mantissa), scale);
  return negative ? -value : value;
}

double parseInRadix(std::string_view text, int radix) {
  return (radix == 10) ? parseDecimal(text) : parseWhole(text, radix);
}

}  // namespace qx::engine
