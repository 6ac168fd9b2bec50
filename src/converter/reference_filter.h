// The output rows of the user category: a unit of the user category converts only into the
// units that share its reference unit, so the output page lists just those.
#pragma once

#include <cstddef>
#include <span>

#include "converter/engine/user_units.h"
#include "converter/unit_rows.h"

namespace qx::converter {

// True when the row's reference unit name (`category`) is that of the record at inputRow,
// compared as text; false when inputRow names no record (the add row).
bool hasSameReferenceUnit(const platform::ui::ListRow& row,
                          std::span<const engine::UserRefUnit> records, std::size_t inputRow);

// `list_filtered`: the rows of `list_user` that pass hasSameReferenceUnit, in list order.
Rows filteredRows(const Rows& userRows, std::span<const engine::UserRefUnit> records,
                  std::size_t inputRow);

}  // namespace qx::converter
