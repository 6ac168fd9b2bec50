// The category and block tints of the periodic grid.
#include <array>
#include <string>
#include <utility>

#include "utils/element.h"

namespace qx::utils {

namespace {

constexpr Colour kUnknownTint = 0x3399FF;

// Texts must match whole and in case: "Halogens" gives 0xCCFF33, while "halogens" falls through to
// kUnknownTint.
constexpr std::array<std::pair<std::string_view, Colour>, 12> kCategoryTints = {{
    {"Metalloids", 0xCC9900},
    {"Other nonmetals", 0x33CC00},
    {"Halogens", 0xCCFF33},
    {"Noble gases", 0x66FFFF},
    {"Alkali metals", 0xFF6633},
    {"Alkaline earth metals", 0xFFFF66},
    {"Transition metals", 0xCC66FF},
    {"Post-transition metals", 0xCCCCCC},
    {"Lanthanides", 0x990099},
    {"Actinides", 0x9966FF},
    {"Inner transition metals", 0xFFCC66},
    {"unknow chemical properties", 0xFFFFFF},
}};

constexpr std::array<std::pair<std::string_view, Colour>, 4> kBlockTints = {{
    {"s", 0x0000CC},
    {"p", 0x660099},
    {"d", 0x99CC00},
    {"f", 0xFF9900},
}};

// Returns the first match, or null so that each caller picks its own fallback. The binding is by
// reference, so the returned address points into the static table and stays valid after the loop.
template <std::size_t N>
constexpr const Colour* find(const std::array<std::pair<std::string_view, Colour>, N>& tints,
                             std::string_view key) {
  for (const auto& [text, colour] : tints) {
    if (text == key) return &colour;
  }
  return nullptr;
}

}  // namespace

Colour element::getCouleur(std::string_view category) {
  const Colour* tint = find(kCategoryTints, category);
  return tint ? *tint : kUnknownTint;
}

Colour element::getCouleur2(std::string_view bloc, const DebugLog& log) {
  if (const Colour* tint = find(kBlockTints, bloc)) return *tint;
  // The log defaults to an empty function, and calling that would throw, hence the test. A known
  // block such as "d" has already returned 0x99CC00 and logs nothing.
  if (log) log("unknown block: " + std::string(bloc));
  return kUnknownTint;
}

}  // namespace qx::utils
