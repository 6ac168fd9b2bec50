#include "converter/unit_rows.h"

#include "converter/converter_texts.h"
#include "converter/engine/unit_matrix.h"
#include "platform/ui/label_markup.h"

namespace qx::converter {

namespace {

constexpr std::string_view kUserKey = engine::kCategoryKeys[engine::kUserCategory];

}  // namespace

std::string addRowText(std::string_view key) {
  std::string text(texts::kAddRowPrefix);
  text += key;
  return text;
}

bool hasAddRow(std::size_t category) {
  if (category >= engine::kCategoryCount) return false;
  const std::string_view key = engine::kCategoryKeys[category];
  return key != "temperature" && key != "fuel_economy";
}

platform::ui::ListRow unitRow(std::string_view name, std::string_view category,
                              std::string_view value, std::string_view op) {
  platform::ui::ListRow row;
  // Only label holds markup; label2 keeps the plain name, which recordOf needs.
  row.label = platform::ui::composeLabelMarkup(name, kUnitRowSize);
  row.label2 = std::string(name);
  row.fields.emplace(kCategoryField, category);
  row.fields.emplace(kValueField, value);
  row.fields.emplace(kOperatorField, op);
  return row;
}

Rows builtInRows(std::size_t category, std::span<const engine::UserUnit> userUnits) {
  Rows rows;
  if (category >= engine::kUserCategory) return rows;
  const engine::UnitMatrix& m = engine::mat(category);
  const std::string_view key = engine::kCategoryKeys[category];
  rows.reserve(m.size() + userUnits.size() + 1);
  for (std::string_view name : m.names()) rows.push_back(unitRow(name, key, "0", ""));
  for (const engine::UserUnit& unit : userUnits) rows.push_back(unitRow(unit.name, key, "0", ""));
  if (hasAddRow(category)) rows.push_back(unitRow(addRowText(key), key, "0", ""));
  return rows;
}

Rows userCategoryRows(std::span<const engine::UserRefUnit> records) {
  Rows rows;
  rows.reserve(records.size() + 1);
  for (const engine::UserRefUnit& r : records) {
    // The reference unit travels in the category field, where the output filter compares it.
    rows.push_back(unitRow(r.name, r.reference, r.value, r.op));
  }
  rows.push_back(unitRow(addRowText(kUserKey), kUserKey, "0", ""));
  return rows;
}

Rows rowsOf(std::size_t category, const settings::ConverterState& state) {
  if (category == engine::kUserCategory) return userCategoryRows(state.list_user_user);
  if (category >= engine::kUserCategory) return {};
  return builtInRows(category, state.list_key_user[category]);
}

CategoryRows allRows(const settings::ConverterState& state) {
  CategoryRows all;
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = rowsOf(i, state);
  return all;
}

bool isAddRow(std::size_t category, const Rows& rows, std::size_t index) {
  return hasAddRow(category) && !rows.empty() && index == rows.size() - 1;
}

engine::UserRefUnit recordOf(const platform::ui::ListRow& row) {
  return {row.label2, row.field(kValueField), row.field(kCategoryField), row.field(kOperatorField)};
}

// No row is dropped, so record i comes from row i. An add row becomes a record too, with value "0"
// and an empty operator, which operatorOf reads as divide.
std::vector<engine::UserRefUnit> recordsOf(const Rows& rows) {
  std::vector<engine::UserRefUnit> records;
  records.reserve(rows.size());
  for (const auto& row : rows) records.push_back(recordOf(row));
  return records;
}

}  // namespace qx::converter
