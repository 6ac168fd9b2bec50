// Rows like the ones the overlays list: units of length, the 335 constants, reference units.
#pragma once

#include <vector>

#include "platform/ui/list_row.h"

namespace qx::test {

std::vector<platform::ui::ListRow> lengthUnitRows();    // 20 rows, size 18, the add row last
std::vector<platform::ui::ListRow> constantRows();      // 335 rows, size 16
std::vector<platform::ui::ListRow> referenceUnitRows(); // a few rows, size 16

}  // namespace qx::test
