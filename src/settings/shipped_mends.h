// Shipped records that a later shipped document mends. An earlier version wrote the shipped
// units back into the user's document, so a stored copy of the old record is the shipped one
// and gives way to the mended one.
#pragma once

#include <vector>

#include "converter/engine/user_units.h"

namespace qx::settings {

// The stored records with every old shipped record replaced by its mended one, where the
// shipped records hold that mended one.
std::vector<engine::UserRefUnit> mend_shipped_records(
    const std::vector<engine::UserRefUnit>& stored,
    const std::vector<engine::UserRefUnit>& shipped);

}  // namespace qx::settings
