/*
 * Builds a row's text in one string, reserved at its final length before the appends.
 */
#include <string>

#include "constants/table/mat_constantes.h"

namespace qx::constants {

std::string rowText(const Constant& row) {
  std::string text;
  text.reserve(row.name.size() + 1 + row.unit.size());
  text.append(row.name).append(" ").append(row.unit);
  return text;
}

}  // namespace qx::constants
