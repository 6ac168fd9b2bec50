/*
 * Turns saved text into a row number by truncating and clamping the parsed value.
 */
#include "settings/saved_row.h"

#include <cmath>
#include <limits>

#include "converter/engine/number_parse.h"

namespace qx::settings {

int parse_row(std::string_view text) {
  const double v = std::trunc(engine::parseDecimal(text));
  if (std::isnan(v) || v <= 0) return 0;
  // Tested before the cast, which is undefined for values outside int.
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  return static_cast<int>(v);
}

}  // namespace qx::settings
