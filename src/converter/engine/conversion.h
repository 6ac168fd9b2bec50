// Converting a value, or the text of the converter's entry field, from one chosen row of a
// category to another: catalogue units, the user's units of a built-in category, and the
// user category with its "multiply" and "divide" units.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "converter/engine/user_units.h"

namespace qx::engine {

// Forward: the user types into the input field and the output field shows the result.
// Reverse: the other way round.
enum class Direction { Forward, Reverse };

// The rows and bases the converter screen has chosen. Rows count as the unit selector
// does: in a built-in category the N catalogue units, then the category's user units,
// then the add row; in the user category the input row is a record of the user units and
// the output row a row of the filtered output rows.
struct ConverterChoice {
  std::size_t category = 0;   // position in kCategoryKeys (`current_unit`)
  std::size_t inputRow = 0;   // `index_input`
  std::size_t outputRow = 0;  // `index_output`
  Direction direction = Direction::Forward;
  std::size_t inputBase = 0;   // `index_base_input`: 0 DEC, 1 BIN, 2 OCT, 3 HEX
  std::size_t outputBase = 0;  // `index_base_output`
};

// The user's units that rows beyond the catalogue name.
struct UserUnitsView {
  std::span<const UserUnit> category;     // `list_<key>_user` of the chosen category
  std::span<const UserRefUnit> user;      // `list_user_user`
  std::span<const UserRefUnit> filtered;  // `list_filtered`: the user category's output rows
};

// The value typed in the entry side's unit, written in the result side's unit. Nothing
// when a chosen row is not a unit: the add row, a row past the end, a filtered row that
// is missing, or a user unit of "temperature" or "fuel_economy" (those have no catalogue
// name to take the scale or the kind from); nothing for a position past the last category.
std::optional<double> convertValue(std::size_t category, std::size_t inputRow,
                                   std::size_t outputRow, Direction direction,
                                   const UserUnitsView& units, double value);

// The entry field's text read in the entry field's base and converted, as the result
// field's text in the result field's base; nothing when the result field stays unchanged.
std::optional<std::string> convertText(const ConverterChoice& choice,
                                       const UserUnitsView& units, std::string_view entryText);

// A field's text read in its number base (base index 0..3).
double readField(std::string_view text, std::size_t base);

}  // namespace qx::engine
