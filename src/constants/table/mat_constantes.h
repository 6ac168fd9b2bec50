// The fixed table of the 335 CODATA 2010 constants, in the order of the constant selector.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "constants/table/constant.h"

namespace qx::constants {

inline constexpr std::size_t kConstantCount = 335;

using ConstantTable = std::array<Constant, kConstantCount>;

// The table; a row's index is its place in the constant selector. Never changes.
const ConstantTable& mat_constantes();

// The text the constant selector lists for a row: name, one space, unit. A name that ends with
// a space therefore shows two spaces before its unit.
std::string rowText(const Constant& row);

}  // namespace qx::constants
