// One row of the constants table: a CODATA quantity with its value, standard uncertainty and unit.
#pragma once

#include <string_view>

namespace qx::constants {

struct Constant {
  std::string_view name;  // as the CODATA table writes it; 90 names keep a trailing space
  double value;           // in the unit below, with the digits the table prints
  double uncertainty;     // standard uncertainty in the same unit; 0 for exact constants
  std::string_view unit;  // "[" + published unit with spaces as "." + "]", "[-]" for none
};

}  // namespace qx::constants
