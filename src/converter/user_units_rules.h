// The rules of the user's own units that need no screen: the checks of an addition, the
// records it appends, the order by reference name, the rows of the reference-unit and
// remove-unit lists, the sample texts of the add tab and how saved rows follow a removal.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "converter/engine/user_units.h"
#include "converter/unit_rows.h"

namespace qx::converter {

// The rows of the two dialog lists show their texts at this size.
inline constexpr int kDialogRowSize = 16;

// Name, value and reference (the Category key in a built-in category) as typed. Nothing is
// trimmed; the value must be one decimal numeral, white space at either end aside; the name
// must differ from the reference, case mattering.
bool validUserUnitInput(std::string_view name, std::string_view value, std::string_view reference);

// Orders records by reference name with letter case ignored (caseFolded names in code point
// order); records whose names are equal that way keep their order.
void sortByReference(std::vector<engine::UserRefUnit>& records);

// Appends a unit of the user category: first the reference unit's own record when no record
// has that reference yet, then the unit's; then orders the list.
void appendUserRecord(std::vector<engine::UserRefUnit>& records, const std::string& name,
                      const std::string& value, const std::string& reference,
                      engine::UnitOperator op);

// `list_reference`: one row per distinct reference name, in order of first appearance.
Rows referenceRows(std::span<const engine::UserRefUnit> records);

// The removal rows of a built-in category ("1 name = value firstUnit") and of the user
// category ("1 unit = value × reference", "÷" for any operator but "multiply").
Rows removalRows(std::size_t category, std::span<const engine::UserUnit> units);
Rows removalRows(std::span<const engine::UserRefUnit> records);

// What the add tab shows for a built-in category.
struct AddTabSamples {
  std::string unitName;   // "sample unit name: " + the second unit
  std::string valueLabel; // "1 " + the first unit
  std::string value;      // how many first units make one second unit
};
AddTabSamples builtInSamples(std::size_t category);

// A saved row after the row at `removed` went: later rows move up by one, the removed row
// itself falls back to the first row.
int rowAfterRemoval(int saved, std::size_t removed);

// The user category's output side counts in the rows that share the input unit's reference.
// The record that output row `output` stands for, or `records.size()` when there is none.
std::size_t recordOfOutputRow(std::span<const engine::UserRefUnit> records, std::size_t input,
                              int output);
// The output row of record `record` among those sharing input's reference, or 0 when it
// shares no reference with it (or is none).
int outputRowOfRecord(std::span<const engine::UserRefUnit> records, std::size_t input,
                      std::size_t record);

}  // namespace qx::converter
