// Where a saved row of the converter stands once the start-up merge has changed a category's
// own units: on the same unit as before, in the merged list.
#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include "converter/engine/user_units.h"

namespace qx::settings {

// A saved row of a built-in category. Rows count the category's `catalogue` units, then its
// own units as `before` lists them, then the add row when the category has one. A catalogue
// unit keeps its row; an own unit moves to the first equal unit of `after`, or to row 0 when
// `after` has none; the add row stays the add row; a row that named nothing stays as it is,
// for the unit selector's own check.
int follow_row(int row, std::size_t catalogue, std::span<const engine::UserUnit> before,
               std::span<const engine::UserUnit> after, bool addRow);

// The saved pair of the user category. The input counts the records of `before`, then the
// add row; the output counts the records that share the input's reference unit. Both move to
// the same records in `after` (row 0 when a record is gone); rows that named nothing stay.
std::pair<int, int> follow_user_rows(int input, int output,
                                     std::span<const engine::UserRefUnit> before,
                                     std::span<const engine::UserRefUnit> after);

}  // namespace qx::settings
