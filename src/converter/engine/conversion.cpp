#include "converter/engine/conversion.h"

#include "converter/engine/categories.h"
#include "converter/engine/number_bases.h"
#include "converter/engine/number_parse.h"
#include "converter/engine/number_text.h"
#include "converter/engine/round_decimal.h"
#include "converter/engine/unit_matrix.h"

namespace qx::engine {

namespace {

// One side of a built-in category's conversion: a catalogue unit, or a user unit with its
// value in the first unit.
struct Side {
  std::size_t position = 0;
  std::optional<double> userValue;
};

std::optional<Side> sideOf(const UnitMatrix& m, std::span<const UserUnit> userUnits,
                           std::size_t row) {
  if (row < m.size()) return Side{row, std::nullopt};
  // The test above has failed, so the subtraction cannot wrap. With 10 catalogue units and 2 user
  // units, rows 10 and 11 are user units and row 12 gives nothing.
  if (row - m.size() < userUnits.size()) {
    return Side{0, parseDecimal(userUnits[row - m.size()].value)};
  }
  return std::nullopt;  // the add row, or past the end
}

std::optional<CategoryRule> ruleOf(const UnitMatrix& m, const Side& entry, const Side& result) {
  const bool temperature = m.key() == "temperature";
  const bool fuel = m.key() == "fuel_economy";
  if (!temperature && !fuel) return CategoryRule{};
  // An empty optional refuses the conversion, unlike the default rule above, which lets it go on.
  if (entry.userValue || result.userValue) return std::nullopt;
  if (fuel) {
    return CategoryRule{
        FuelEconomyRule{fuelKind(m.name(entry.position)), fuelKind(m.name(result.position))}};
  }
  const auto from = temperatureScale(m.name(entry.position));
  const auto to = temperatureScale(m.name(result.position));
  if (!from || !to) return std::nullopt;
  return CategoryRule{TemperatureRule{*from, *to}};
}

std::optional<double> convertBuiltIn(const UnitMatrix& m, std::span<const UserUnit> userUnits,
                                     std::size_t entryRow, std::size_t resultRow, double x) {
  const auto entry = sideOf(m, userUnits, entryRow);
  const auto result = sideOf(m, userUnits, resultRow);
  if (!entry || !result) return std::nullopt;
  const auto rule = ruleOf(m, *entry, *result);
  if (!rule) return std::nullopt;
  // A user unit worth 2 first units turns an entry of 3 into 6, which is then converted from
  // column 0, the position sideOf gives to user units.
  if (entry->userValue) x = x * *entry->userValue;
  if (result->userValue) {
    // Row 0 keeps the value in first units; the division by the user unit's value comes after the
    // rounding.
    return roundDecimal(*rule, m.cell(0, entry->position), x) / *result->userValue;
  }
  return roundDecimal(*rule, m.cell(result->position, entry->position), x);
}

bool multiplies(const UserRefUnit& unit) { return operatorOf(unit) == UnitOperator::Multiply; }

// Into the reference unit with the entry side's unit, out of it with the result side's,
// each product and quotient in the order the units are defined by.
double convertUser(const UserRefUnit& entry, const UserRefUnit& result, double x) {
  const double entryValue = parseDecimal(entry.value);
  const double resultValue = parseDecimal(result.value);
  // With x = 2, a multiply unit of value 5 gives 10 in the reference unit; a divide unit of value
  // 20 on the result side then gives 20 / 10 = 2.
  const double reference = multiplies(entry) ? x * entryValue : (1.0 / x) * entryValue;
  return multiplies(result) ? reference / resultValue : resultValue / reference;
}

}  // namespace

std::optional<double> convertValue(std::size_t category, std::size_t inputRow,
                                   std::size_t outputRow, Direction direction,
                                   const UserUnitsView& units, double value) {
  const bool forward = direction == Direction::Forward;
  if (category >= kCategoryCount) return std::nullopt;
  if (category == kUserCategory) {
    if (inputRow >= units.user.size() || outputRow >= units.filtered.size()) {
      return std::nullopt;
    }
    const UserRefUnit& in = units.user[inputRow];
    const UserRefUnit& out = units.filtered[outputRow];
    return forward ? convertUser(in, out, value) : convertUser(out, in, value);
  }
  const UnitMatrix& m = mat(category);
  return forward ? convertBuiltIn(m, units.category, inputRow, outputRow, value)
                 : convertBuiltIn(m, units.category, outputRow, inputRow, value);
}

double readField(std::string_view text, std::size_t base) {
  return parseInRadix(text, radixOf(base));
}

std::optional<std::string> convertText(const ConverterChoice& choice,
                                       const UserUnitsView& units, std::string_view entryText) {
  const bool forward = choice.direction == Direction::Forward;
  const std::size_t entryBase = forward ? choice.inputBase : choice.outputBase;
  const std::size_t resultBase = forward ? choice.outputBase : choice.inputBase;
  // Text without a numeral reads as not-a-number and is still converted; only an unusable row or
  // category gives nothing.
  const auto result = convertValue(choice.category, choice.inputRow, choice.outputRow,
                                   choice.direction, units, readField(entryText, entryBase));
  if (!result) return std::nullopt;
  return base_conversion(resultBase, *result);
}

}  // namespace qx::engine
