/*
 * Maps table rows to element records through accessors that check the row's length, so a short row
 * yields absent values instead of a read past its end. buildElements skips the header and bounds
 * the count by the table.
 */
#include "periodic/data/element_records.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "periodic/data/element_columns.h"
#include "periodic/data/field_conversion.h"

namespace qx::periodic {

namespace {

utils::Text textAt(const Row& row, std::size_t c) {
  if (c >= row.size()) return std::nullopt;
  return row[c];
}

double doubleAt(const Row& row, std::size_t c) {
  if (c >= row.size()) return std::numeric_limits<double>::quiet_NaN();
  return fieldToDouble(row[c]);
}

// A missing column passes through not-a-number, which toInt32 turns into 0.
std::int32_t intAt(const Row& row, std::size_t c) { return toInt32(doubleAt(row, c)); }

}  // namespace

utils::element buildElement(const Row& row) {
  using namespace column;
  // The arguments follow the constructor, not the columns: French (9) comes before German (8), and
  // vaporization (46) before fusion (45). Such neighbours share a type, so a swap would compile
  // unnoticed.
  return utils::element(
      textAt(row, kNameEnglish), textAt(row, kNameFrench), textAt(row, kNameGerman),
      textAt(row, kNameSpanish), textAt(row, kNameItalian), intAt(row, kNumber),
      textAt(row, kSymbol), intAt(row, kPeriod), textAt(row, kGroup), textAt(row, kBlock),
      textAt(row, kCategory), textAt(row, kConfiguration), doubleAt(row, kAtomicWeight),
      doubleAt(row, kDensity), textAt(row, kState), doubleAt(row, kThermalConductivity),
      doubleAt(row, kMeltingPoint), doubleAt(row, kBoilingPoint), doubleAt(row, kElectronegativity),
      doubleAt(row, kSpecificHeat), textAt(row, kCrystalStructure), doubleAt(row, kAtomicRadius),
      doubleAt(row, kHeatOfVaporization), doubleAt(row, kHeatOfFusion), textAt(row, kCas),
      doubleAt(row, kElectricalConductivity));
}

std::vector<utils::element> buildElements(const ElementData& data) {
  std::vector<utils::element> records;
  if (!data.loaded || data.table.empty()) return records;
  // A negative count is raised to 0 before the cast, which would otherwise make it huge; the
  // table's size caps the rest.
  const std::size_t last =
      std::min(static_cast<std::size_t>(std::max(data.nbElements, 0)), data.table.size() - 1);
  records.reserve(last);
  for (std::size_t line = 1; line <= last; ++line)
    records.push_back(buildElement(data.table[line]));
  return records;
}

}  // namespace qx::periodic
