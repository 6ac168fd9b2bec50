// The unit list rows of the thirty categories, as the unit selector lists them: the catalogue
// units in catalogue order, then the user's own units, then the add row (which every category
// but "temperature" and "fuel_economy" has).
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converter/engine/categories.h"
#include "converter/engine/user_units.h"
#include "platform/ui/list_row.h"
#include "settings/settings_state.h"

namespace qx::converter {

using Rows = std::vector<platform::ui::ListRow>;
// `list_<key>` of every category, in the order of engine::kCategoryKeys: each held once, and
// shared by the unit selector's pages that show it.
using CategoryRows = std::array<platform::ui::SharedRows, engine::kCategoryCount>;

// The unit selector's rows show their names at this size.
inline constexpr int kUnitRowSize = 18;

// Field names of a unit list row besides `label` and `label2`.
inline constexpr std::string_view kCategoryField = "category";
inline constexpr std::string_view kValueField = "value";
inline constexpr std::string_view kOperatorField = "operator";

// "Add new unit for category " followed by the key.
std::string addRowText(std::string_view key);
// False for "temperature" and "fuel_economy", whose rows end with their last unit.
bool hasAddRow(std::size_t category);

// One row: the name in size-18 markup, the name plain, and the fields that ride along.
platform::ui::ListRow unitRow(std::string_view name, std::string_view category,
                              std::string_view value, std::string_view op);

// The rows of a built-in category (a position below engine::kUserCategory): catalogue units,
// the category's user units, the add row.
Rows builtInRows(std::size_t category, std::span<const engine::UserUnit> userUnits);
// The rows of the user category: one per record, then the add row.
Rows userCategoryRows(std::span<const engine::UserRefUnit> records);
// `list_<key>` of the category at an index of engine::kCategoryKeys.
Rows rowsOf(std::size_t category, const settings::ConverterState& state);
CategoryRows allRows(const settings::ConverterState& state);

// True when row `index` of a category's rows is its add row.
bool isAddRow(std::size_t category, const Rows& rows, std::size_t index);

// The user category's record that a row stands for (the engine converts records).
engine::UserRefUnit recordOf(const platform::ui::ListRow& row);
std::vector<engine::UserRefUnit> recordsOf(const Rows& rows);

}  // namespace qx::converter
