/*
 * Keeps the rows whose category field equals the reference of the record at inputRow, copying them
 * in order.
 */
#include "converter/reference_filter.h"

namespace qx::converter {

bool hasSameReferenceUnit(const platform::ui::ListRow& row,
                          std::span<const engine::UserRefUnit> records, std::size_t inputRow) {
  // An inputRow past the end stops at the first test, so every row fails and the list is empty.
  return inputRow < records.size() && row.field(kCategoryField) == records[inputRow].reference;
}

Rows filteredRows(const Rows& userRows, std::span<const engine::UserRefUnit> records,
                  std::size_t inputRow) {
  Rows rows;
  for (const auto& row : userRows) {
    if (hasSameReferenceUnit(row, records, inputRow)) rows.push_back(row);
  }
  return rows;
}

}  // namespace qx::converter
