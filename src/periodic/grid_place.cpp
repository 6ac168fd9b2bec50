#include "periodic/grid_place.h"

namespace qx::periodic {

namespace {

// First atomic number of periods 1 to 7, and of the period that would follow.
constexpr int kPeriodStart[8] = {1, 3, 11, 19, 37, 55, 87, 119};

}  // namespace

GridPlace gridPlace(int z) {
  if (z == 1) return {1, 1};
  if (z == 2) return {1, 18};
  if (z >= 57 && z <= 71) return {8, 3 + (z - 57)};
  if (z >= 89 && z <= 103) return {9, 3 + (z - 89)};
  int period = 1;
  while (period < 7 && z >= kPeriodStart[period]) ++period;
  const int offset = z - kPeriodStart[period - 1];  // 0 for the period's first element
  if (period <= 3) {
    // Groups 1 and 2, then the six of the p block on the right.
    return {period, offset < 2 ? offset + 1 : offset + 11};
  }
  if (period <= 5) return {period, offset + 1};
  // Periods 6 and 7: groups 1 and 2, then (after the fifteen of the f block, on their own
  // row) groups 4 to 18.
  if (offset < 2) return {period, offset + 1};
  return {period, offset - 13};
}

}  // namespace qx::periodic
