/*
 * Picks the user records that share a reference unit with the input row, copying them so the
 * result does not depend on the source list.
 */
#include "converter/engine/user_rows.h"

namespace qx::engine {

bool hasSameReferenceUnit(const UserRefUnit& unit, std::span<const UserRefUnit> units,
                          std::size_t inputRow) {
  // The bounds test must come first, because it guards the indexing after it.
  return inputRow < units.size() && unit.reference == units[inputRow].reference;
}

std::vector<UserRefUnit> sameReferenceUnits(std::span<const UserRefUnit> units,
                                            std::size_t inputRow) {
  std::vector<UserRefUnit> rows;
  for (const UserRefUnit& unit : units) {
    if (hasSameReferenceUnit(unit, units, inputRow)) rows.push_back(unit);
  }
  return rows;
}

}  // namespace qx::engine
