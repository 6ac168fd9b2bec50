// How the unit selector fits its row spacing to the length of a category's list: an estimate
// of how far the rows overflow the list, and the gap that brings the estimate just above its
// limit for long lists and back to the full gap for short ones.
#pragma once

#include <cstddef>

namespace qx::converter {

inline constexpr int kFullGap = 10;
inline constexpr long kOverflowLimit = 500;

// E(g, n) = (2 g + 18 + 7) n - 366 + 58: the rows' height at gap g beyond the list's height,
// plus a margin. For whole numbers it never equals the limit.
constexpr long overflowEstimate(int gap, std::size_t rows) {
  return (2L * gap + 18 + 7) * static_cast<long>(rows) - 366 + 58;
}

// A new selector is built when none exists, when the list is long (its estimate at the full
// gap is above the limit), or when a short list follows a long one that lowered the gap.
constexpr bool selectorNeedsBuild(bool exists, int gap, std::size_t rows) {
  const long h = overflowEstimate(kFullGap, rows);
  return !exists || h > kOverflowLimit || (gap < kFullGap && h < kOverflowLimit);
}

// The gap after a build: first lowered one by one while the estimate is above the limit,
// then raised one by one while it is below. The estimate starts at the full gap whatever the
// present gap, so a gap of 0 stays 0 for a long list.
constexpr int fittedGap(int gap, std::size_t rows) {
  long h = overflowEstimate(kFullGap, rows);
  while (h > kOverflowLimit && gap > 0) {
    --gap;
    h = overflowEstimate(gap, rows);
  }
  while (gap < kFullGap && h < kOverflowLimit) {
    ++gap;
    h = overflowEstimate(gap, rows);
  }
  return gap;
}

}  // namespace qx::converter
