/*
 * Supplies the rows that tests put into lists; the order of the texts fixes each row's index,
 * which tests rely on.
 */
#include "sample_rows.h"

#include "constants/table/mat_constantes.h"
#include "kit_fixture.h"

namespace qx::test {

std::vector<platform::ui::ListRow> lengthUnitRows() {
  auto rows = sampleRows({"meter [m]", "kilometer [km]", "decimeter [dm]", "centimeter [cm]",
                          "millimeter [mm]", "micrometer [µm]", "nanometer [nm]", "angstrom [Å]",
                          "inch [in]", "foot [ft]", "yard [yd]", "mile [mi]",
                          "nautical mile [nmi]", "fathom [ftm]", "light year [ly]", "parsec [pc]",
                          "astronomical unit [AU]", "point [pt]", "mil [mil]",
                          "Add new unit for category length"},
                         18);
  // These extra fields are not shown in the row; handlers can read them from the list's data.
  for (auto& r : rows) {
    r.fields["category"] = "length";
    r.fields["value"] = "0";
    r.fields["operator"] = "";
  }
  return rows;
}

std::vector<platform::ui::ListRow> constantRows() {
  std::vector<std::string> texts;
  // One row for each table entry, in the table's order.
  for (const auto& c : constants::mat_constantes()) texts.push_back(constants::rowText(c));
  return sampleRows(texts, 16);
}

std::vector<platform::ui::ListRow> referenceUnitRows() {
  // Row 3 holds &, < and > so that a tap on it shows such text arriving unchanged.
  return sampleRows({"meter [m]", "tex [tex]", "gram per liter [g/l]", "cup & saucer <set>"}, 16);
}

}  // namespace qx::test
