// Keys that tell the settings' units apart as their equality does, for sets and hashes: two
// units give the same key exactly when all their texts are equal.
#pragma once

#include <string>

#include "converter/engine/user_units.h"
#include "settings/shipped_units.h"

namespace qx::settings {

std::string unit_key(const engine::UserUnit& unit);
std::string unit_key(const engine::UserRefUnit& record);
std::string unit_key(const RemovedUnit& removal);

}  // namespace qx::settings
