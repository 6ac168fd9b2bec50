// Reading numbers from text: the decimal parse that the converter and the menu's rule of
// three share, and the whole-number parse of the binary, octal and hexadecimal bases.
#pragma once

#include <string_view>

namespace qx::engine {

// Skips leading white space, then reads the longest beginning that forms a decimal
// numeral (optional sign, digits with at most one point, optional exponent "e" or "E"
// with optional sign and digits); the rest is ignored. Not-a-number when no numeral
// begins the text. "12abc" gives 12, "1.2.3" 1.2, "-.5" -0.5, "1e" 1, "Infinity" NaN.
double parseDecimal(std::string_view text);

// True when the text, white space at either end aside, is one decimal numeral of the grammar
// above and nothing else: "2.5", " 7 ", "-.5", "1e3"; not "2,5", "12abc", "1e", "" or ".".
bool isWholeDecimal(std::string_view text);

// Skips leading white space, then reads an optional sign, in radix 16 an optional "0x" or
// "0X", and the longest run of digits of the radix (2, 8 or 16; letters in either case).
// The rest, a point and its fraction included, is ignored. Not-a-number without a digit.
// Long runs round to the nearest double.
double parseWhole(std::string_view text, int radix);

// parseDecimal for radix 10, else parseWhole.
double parseInRadix(std::string_view text, int radix);

// Length of the white space at the start of the text: the ASCII spaces and line ends and
// the Unicode spaces (no-break, ideographic, byte-order mark, ...) in UTF-8.
std::size_t leadingSpace(std::string_view text);

}  // namespace qx::engine
