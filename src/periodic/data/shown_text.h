// What a text field of the periodic screen is given to lay out from a field of the element
// data file: the field itself, or, for one far longer than any element's text, its start.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qx::periodic {

// Longer than any text the tiles, the zoom box and the card show, yet short enough that
// laying it out never holds the screen up.
inline constexpr std::size_t kShownTextBytes = 256;

// The text when it is at most kShownTextBytes long; else its first characters within that
// many bytes (never a part of one), followed by "…".
std::string shownText(std::string_view text);

}  // namespace qx::periodic
