// The constant selector's rows, one per constant of the table, and the scroll offset at which
// the selector opens: near the middle of the table, so that neither end is far away.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/ui/list_row.h"

namespace qx::constants {

// Row labels are set at this size.
inline constexpr int kRowLabelSize = 16;

// Row i is constant i: `label` the row text in font-size markup, `label2` the text plain.
std::vector<platform::ui::ListRow> constantListRows();

// The offset that opens a list of `rows` rows spaced by `gapV` above and below each at its
// middle, estimated from the row height of 16-unit labels and the selector's window, and
// taken to the nearest whole unit, halves upward.
double openingScrollOffset(double gapV, std::size_t rows);

}  // namespace qx::constants
