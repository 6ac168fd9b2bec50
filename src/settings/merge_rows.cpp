/*
 * Follows saved rows through a merge by unit instead of by number: a row is resolved to the unit
 * it named in the list before, and that unit is searched for in the list after. The user category
 * does this twice, since its output row counts only records with the input's reference. Equal
 * duplicates land on the first match.
 */
#include "settings/merge_rows.h"

#include <algorithm>
#include <optional>

namespace qx::settings {

namespace {

template <class T>
std::optional<std::size_t> firstEqual(std::span<const T> list, const T& unit) {
  const auto at = std::find(list.begin(), list.end(), unit);
  if (at == list.end()) return std::nullopt;
  return static_cast<std::size_t>(at - list.begin());
}

// The position of `record` among the records that share `reference`, or nothing.
std::optional<std::size_t> rowAmongReference(std::span<const engine::UserRefUnit> records,
                                             const std::string& reference,
                                             const engine::UserRefUnit& record) {
  std::size_t row = 0;
  for (const auto& r : records) {
    if (r.reference != reference) continue;
    if (r == record) return row;
    ++row;
  }
  return std::nullopt;
}

// The record at `row` among those that share `reference`, or nothing.
const engine::UserRefUnit* recordAmongReference(std::span<const engine::UserRefUnit> records,
                                                const std::string& reference, std::size_t row) {
  for (const auto& r : records) {
    if (r.reference != reference) continue;
    if (row == 0) return &r;
    --row;
  }
  return nullptr;
}

}  // namespace

int follow_row(int row, std::size_t catalogue, std::span<const engine::UserUnit> before,
               std::span<const engine::UserUnit> after, bool addRow) {
  if (row < 0) return row;
  const auto r = static_cast<std::size_t>(row);
  if (r < catalogue) return row;
  // With a catalogue of 10, before {a, b} and after {b}, row 11 names b and becomes 10, while row
  // 10 names a and falls back to 0.
  if (r - catalogue < before.size()) {
    const auto at = firstEqual(after, before[r - catalogue]);
    return at ? static_cast<int>(catalogue + *at) : 0;
  }
  // The add row sits right behind the own units, so it shifts with their number: 12 becomes 11 in
  // the example above.
  if (addRow && r - catalogue == before.size()) return static_cast<int>(catalogue + after.size());
  return row;
}

std::pair<int, int> follow_user_rows(int input, int output,
                                     std::span<const engine::UserRefUnit> before,
                                     std::span<const engine::UserRefUnit> after) {
  if (input < 0) return {input, output};
  const auto in = static_cast<std::size_t>(input);
  if (in == before.size()) return {static_cast<int>(after.size()), output};  // the add row
  if (in > before.size()) return {input, output};
  const engine::UserRefUnit& inputRecord = before[in];
  const auto newInput = firstEqual(after, inputRecord);
  // Without the input record there is no reference to count output rows in, so both go to 0.
  if (!newInput) return {0, 0};
  if (output < 0) return {static_cast<int>(*newInput), output};
  // With references m, s, m for records a, b, c, the pair {0, 1} means a and c; if after lists b,
  // c, a, it becomes {2, 0}.
  const engine::UserRefUnit* outputRecord =
      recordAmongReference(before, inputRecord.reference, static_cast<std::size_t>(output));
  if (!outputRecord) return {static_cast<int>(*newInput), output};
  const auto newOutput = rowAmongReference(after, inputRecord.reference, *outputRecord);
  return {static_cast<int>(*newInput), newOutput ? static_cast<int>(*newOutput) : 0};
}

}  // namespace qx::settings
