// The catalogue's tables as tools/units/gen_unit_tables.py writes them: for each built-in
// category its names, the values the cells are formed from, and the cells.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace qx::engine::detail {

struct TableData {
  std::string_view key;
  std::string_view title;
  std::span<const std::string_view> names;
  // Size of each unit in the first unit (fuel economy: size in liters per 100 km, or the
  // constant of the reciprocal relation), the double nearest to the exact value.
  std::span<const double> values;
  // N x N cells, row-major: cells[i * N + j] is the number of units i in one unit j.
  std::span<const double> cells;
};

// The 29 built-in categories in catalogue order ("user" has no table).
extern const std::array<TableData, 29> kTables;

}  // namespace qx::engine::detail
