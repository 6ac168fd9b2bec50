// Number text: how the system writes a 64-bit number. In radix 10 the shortest digits that
// read back to the same number, plain from 1e-6 up to below 1e21 and in exponent form
// outside ("1e+21", "1.5e-7"); "NaN", "Infinity", "-Infinity"; "0" for either zero. The
// converter upper-cases it ("NAN", "1E+21") and also writes radix 2, 8 and 16.
#pragma once

#include <cstddef>
#include <string>

namespace qx::engine {

// Room that writeNumberText needs: sign, "0.00000" and 17 digits, or an exponent form.
inline constexpr std::size_t kNumberTextCapacity = 32;

// Writes the radix-10 number text into out (kNumberTextCapacity chars); returns its length.
std::size_t writeNumberText(double value, bool upper, char* out);

// The radix-10 number text; upper for the converter's form.
std::string numberText(double value, bool upper = false);

// The text of Number.prototype.toString(radix) for radix 2 to 36: whole values exact below
// 2^53; for larger values and fractions the digits up to the double's precision, as the
// script engines write them. upper turns letters (digits and "NaN", "Infinity") upper-case.
std::string radixText(double value, int radix, bool upper);

// The converter's number text of a value in the number base at index base (0 DEC, 1 BIN,
// 2 OCT, 3 HEX), upper-case; an index out of range writes radix 10.
std::string base_conversion(std::size_t base, double value);

}  // namespace qx::engine
