// How a field of the element data file becomes a number.
#pragma once

#include <cstdint>
#include <string_view>

namespace qx::periodic {

// The whole field as one decimal number (optional sign, digits with at most one point,
// optional exponent), blanks around it ignored. Empty or all blanks: 0. Anything else that is
// not wholly such a number (a comma, a unit, brackets): not-a-number. Overflow gives an
// infinity, underflow a zero.
double fieldToDouble(std::string_view field);

// A number cut to a 32-bit signed integer: the fraction dropped toward zero, values beyond
// the range wrapped modulo 2^32, not-a-number and the infinities 0.
std::int32_t toInt32(double value);

// fieldToDouble, then toInt32: an empty field gives 0.
std::int32_t fieldToInt32(std::string_view field);

}  // namespace qx::periodic
