// The converter's four number bases: names on the base buttons and their radixes.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace qx::engine {

inline constexpr std::array<std::string_view, 4> current_base = {"DEC", "BIN", "OCT", "HEX"};
inline constexpr std::array<int, 4> current_base_num = {10, 2, 8, 16};

// Radix of the base at an index; 10 for an index out of range.
constexpr int radixOf(std::size_t base) {
  return base < current_base_num.size() ? current_base_num[base] : 10;
}

// The base a base button turns to: DEC, BIN, OCT, HEX, then DEC again.
constexpr std::size_t nextBase(std::size_t base) { return (base + 1) % current_base.size(); }

}  // namespace qx::engine
