// The legend of the constants screen: sixteen common constants with their symbols and units,
// one line each, as pieces that say which face and which script the screen sets them in.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

namespace qx::constants {

enum class LegendFace {
  Symbol,  // symbols, units and formulas: the plain sans face at the small size
  Name,    // names and separators: the second face, larger
  Pi,      // the symbol pi: a bold narrow face
};

enum class LegendShift { None, Lowered, Raised };

struct LegendPiece {
  std::string_view text;
  LegendFace face = LegendFace::Symbol;
  LegendShift shift = LegendShift::None;
};

inline constexpr std::size_t kLegendLineCount = 16;

using LegendLine = std::vector<LegendPiece>;

// The lines in the order shown.
const std::array<LegendLine, kLegendLineCount>& legendLines();

}  // namespace qx::constants
