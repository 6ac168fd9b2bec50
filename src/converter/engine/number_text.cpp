#include "converter/engine/number_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "converter/engine/number_bases.h"

namespace qx::engine {

namespace {

std::size_t put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return text.size();
}

char upperCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace

std::size_t writeNumberText(double value, bool upper, char* out) {
  if (std::isnan(value)) return put(out, upper ? "NAN" : "NaN");
  if (std::isinf(value)) {
    if (value > 0) return put(out, upper ? "INFINITY" : "Infinity");
    return put(out, upper ? "-INFINITY" : "-Infinity");
  }
  if (value == 0.0) return put(out, "0");
  char* s = out;
  if (value < 0) {
    *s++ = '-';
    value = -value;
  }
  // Shortest round-trip digits, nearest to the value among equals, as d[.ddd]e+XX[X] at s:
  // the text is made from them where they stand, with no second pass over a copy.
  char* const end = std::to_chars(s, out + kNumberTextCapacity, value,
                                  std::chars_format::scientific).ptr;
  char* const mark = end[-4] == 'e' ? end - 4 : end - 5;  // two or three exponent digits
  int exp10 = (mark[2] - '0') * 10 + (mark[3] - '0');
  if (mark + 5 == end) exp10 = exp10 * 10 + (mark[4] - '0');
  if (mark[1] == '-') exp10 = -exp10;
  // k digits: d1 at s[0], the point at s[1], dj at s[j] for j >= 2; value = 0.d1...dk x 10^n.
  const int k = mark - s > 1 ? static_cast<int>(mark - s) - 1 : 1;
  const int n = exp10 + 1;
  const auto count = [](int c) { return static_cast<std::size_t>(c); };
  if (n > 21 || n <= -6) {
    // Exponent form: the digits stand as written, the exponent loses its leading zeros.
    char* p = mark;
    *p++ = upper ? 'E' : 'e';
    *p++ = exp10 < 0 ? '-' : '+';
    const int e = std::abs(exp10);
    if (e >= 100) *p++ = static_cast<char>('0' + e / 100);
    if (e >= 10) *p++ = static_cast<char>('0' + e / 10 % 10);
    *p++ = static_cast<char>('0' + e % 10);
    return static_cast<std::size_t>(p - out);
  }
  if (n >= k) {
    // A whole number: the digits closed up over the point, then zeros.
    if (k > 1) std::memmove(s + 1, s + 2, count(k - 1));
    std::memset(s + k, '0', count(n - k));
    return static_cast<std::size_t>(s + n - out);
  }
  if (n > 0) {
    // The point moves n - 1 digits to the right.
    std::memmove(s + 1, s + 2, count(n - 1));
    s[n] = '.';
    return static_cast<std::size_t>(s + k + 1 - out);
  }
  // "0.", -n zeros, then the digits.
  const int zeros = -n;
  const char first = s[0];
  if (k > 1) std::memmove(s + 3 + zeros, s + 2, count(k - 1));
  s[2 + zeros] = first;
  s[0] = '0';
  s[1] = '.';
  std::memset(s + 2, '0', count(zeros));
  return static_cast<std::size_t>(s + 2 + zeros + k - out);
}

std::string numberText(double value, bool upper) {
  char buffer[kNumberTextCapacity];
  return std::string(buffer, writeNumberText(value, upper, buffer));
}

namespace {

constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// Power-of-two exponent of the value's last significant bit: the
// value is a 53-bit whole number times 2^exponent.
int binaryExponent(double d) {
  const auto bits = std::bit_cast<std::uint64_t>(d);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  // Subnormal values share the fixed exponent -1074. For 1.0 the biased field is 1023, which gives
  // -52.
  return (biased == 0) ? -1074 : biased - 1075;
}

// The digits of a finite nonzero value in the radix, written the way the script engines
// write them: fraction digits while they still tell the value apart from its neighbours,
// rounded half to even; integer digits past the precision as zeros. In radix 2, 8 and 16
// every step is exact, so the text is the double's exact expansion.
std::string fractionalRadixText(double value, int radix) {
  constexpr int kBufferSize = 2200;
  std::array<char, kBufferSize> buffer{};
  // Integer digits grow left from the middle and fraction digits right. Each half has 1100 places,
  // enough in radix 2 for 1024 integer digits and a sign, or for the point and 1074 fraction
  // digits.
  int integerCursor = kBufferSize / 2;
  int fractionCursor = integerCursor;
  const bool negative = value < 0;
  if (negative) value = -value;

  double integer = std::floor(value);
  double fraction = value - integer;
  // Half the gap to the next double: a remaining fraction smaller than this no longer tells the
  // value from its neighbour.
  double delta = 0.5 * (std::nextafter(value, HUGE_VAL) - value);
  // For the smallest values half the gap rounds to zero, and the digit loop would then never end;
  // the smallest positive double is the floor.
  delta = std::max(std::nextafter(0.0, 1.0), delta);
  if (fraction >= delta) {
    buffer[static_cast<std::size_t>(fractionCursor++)] = '.';
    do {
      fraction *= radix;
      delta *= radix;
      const int digit = static_cast<int>(fraction);
      buffer[static_cast<std::size_t>(fractionCursor++)] = kDigits[digit];
      fraction -= digit;
      if (fraction > 0.5 || (fraction == 0.5 && (digit & 1))) {
        if (fraction + delta > 1) {
          // Round up, carrying through the digits already written.
          while (true) {
            fractionCursor--;
            // The cursor is back on the point, so every fraction digit has carried: the point is
            // dropped and the carry goes into the integer part.
            if (fractionCursor == kBufferSize / 2) {
              integer += 1;
              break;
            }
            const char c = buffer[static_cast<std::size_t>(fractionCursor)];
            const int d = c > '9' ? (c - 'a' + 10) : (c - '0');
            // A digit that can grow is raised and ends the carry. The highest digit of the radix
            // is left behind the cursor, which drops it from the text.
            if (d + 1 < radix) {
              buffer[static_cast<std::size_t>(fractionCursor++)] = kDigits[d + 1];
              break;
            }
          }
          break;
        }
      }
    } while (fraction >= delta);
  }
  // While the quotient is 2^53 or more, the lowest digit is beyond the precision and becomes a
  // zero. In radix 2, 2^54 writes one zero this way and goes on as 2^53.
  while (binaryExponent(integer / radix) > 0) {
    integer /= radix;
    buffer[static_cast<std::size_t>(--integerCursor)] = '0';
  }
  // Runs at least once, so a value below 1 gets its "0" before the point.
  do {
    const double remainder = std::fmod(integer, radix);
    buffer[static_cast<std::size_t>(--integerCursor)] = kDigits[static_cast<int>(remainder)];
    integer = (integer - remainder) / radix;
  } while (integer > 0);
  if (negative) buffer[static_cast<std::size_t>(--integerCursor)] = '-';
  return std::string(buffer.data() + integerCursor,
                     static_cast<std::size_t>(fractionCursor - integerCursor));
}

constexpr double kTwo53 = 9007199254740992.0;

}  // namespace

std::string radixText(double value, int radix, bool upper) {
  if (radix < 2 || radix > 36 || radix == 10) return numberText(value, upper);
  if (std::isnan(value)) return upper ? "NAN" : "NaN";
  if (std::isinf(value)) {
    if (value > 0) return upper ? "INFINITY" : "Infinity";
    return upper ? "-INFINITY" : "-Infinity";
  }
  if (value == 0.0) return "0";
  std::string text;
  const double magnitude = std::abs(value);
  // Below 2^53 the cast to an integer is exact, and 53 binary digits with a sign fit the 64
  // places.
  if (magnitude < kTwo53 && std::floor(magnitude) == magnitude) {
    // Whole and exact: plain digits, the common case.
    char digits[64];
    int pos = 64;
    auto whole = static_cast<std::uint64_t>(magnitude);
    do {
      // Fills from the right, lowest digit first: 10 in radix 2 leaves the remainders 0, 1, 0, 1
      // and reads "1010".
      digits[--pos] = kDigits[whole % static_cast<unsigned>(radix)];
      whole /= static_cast<unsigned>(radix);
    } while (whole != 0);
    if (value < 0) digits[--pos] = '-';
    text.assign(digits + pos, static_cast<std::size_t>(64 - pos));
  } else {
    text = fractionalRadixText(value, radix);
  }
  if (upper) {
    for (char& c : text) c = upperCase(c);
  }
  return text;
}

std::string base_conversion(std::size_t base, double value) {
  return radixText(value, radixOf(base), true);
}

}  // namespace qx::engine
