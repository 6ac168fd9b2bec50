// Shipped units the user removed: recorded when the removal is confirmed, and kept out of the
// start-up merge for as long as the shipped document's version text stays the one they were
// recorded under.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "converter/engine/user_units.h"
#include "settings/settings_state.h"
#include "settings/shipped_units.h"

namespace qx::platform {
class Log;
}

namespace qx::settings {

// After a category's own unit was removed: when the shipped document of this run holds an
// equal unit, the removal is recorded (once) under that document's version text. A pair of a
// built-in category, or a record of "user".
void record_removal(ConverterState& state, std::size_t category, const engine::UserUnit& unit);
void record_removal(ConverterState& state, const engine::UserRefUnit& record);

// The stored removals that still hold: those of a Category key made under `shippedVersion`,
// each once. The others lapse, with one debug line each.
std::vector<RemovedUnit> standing_removals(const std::vector<RemovedUnit>& stored,
                                           const std::string& shippedVersion, platform::Log& log);

// True when the unit of that category is among the removals (all texts equal).
bool is_removed(const std::vector<RemovedUnit>& removed, std::string_view category,
                const engine::UserUnit& unit);
bool is_removed(const std::vector<RemovedUnit>& removed, const engine::UserRefUnit& record);

}  // namespace qx::settings
