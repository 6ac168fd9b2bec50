// The output rows of the user category: the units that share the chosen input unit's
// reference unit, which are the only ones it converts into.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "converter/engine/user_units.h"

namespace qx::engine {

// True when the record's reference unit name is that of the record at inputRow (exact
// text); false when inputRow names no record.
bool hasSameReferenceUnit(const UserRefUnit& unit, std::span<const UserRefUnit> units,
                          std::size_t inputRow);

// The records that pass hasSameReferenceUnit, in list order; empty when inputRow names no
// record (the add row).
std::vector<UserRefUnit> sameReferenceUnits(std::span<const UserRefUnit> units,
                                            std::size_t inputRow);

}  // namespace qx::engine
