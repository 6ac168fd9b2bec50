#include "constants/constant_rows.h"

#include "constants/table/mat_constantes.h"
#include "converter/engine/rounding.h"
#include "platform/ui/label_markup.h"

namespace qx::constants {

std::vector<platform::ui::ListRow> constantListRows() {
  std::vector<platform::ui::ListRow> rows;
  rows.reserve(kConstantCount);
  for (const Constant& c : mat_constantes()) {
    platform::ui::ListRow row;
    row.label2 = rowText(c);
    row.label = platform::ui::composeLabelMarkup(row.label2, kRowLabelSize);
    rows.push_back(std::move(row));
  }
  return rows;
}

double openingScrollOffset(double gapV, std::size_t rows) {
  // An estimate of the list's scrolling height (rows 2 x gapV + 22 apart, less about a
  // window); half of it lands near the middle of the table without laying the list out first.
  const double height = (2 * gapV + kRowLabelSize + 6) * static_cast<double>(rows) - 430 + 58 - 31;
  return engine::roundHalfUp(height / 2);
}

}  // namespace qx::constants
