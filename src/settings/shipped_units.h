// The user units that the shipped default document brings, and the record of a shipped unit
// that the user removed, which keeps it from coming back at the next start.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "converter/engine/categories.h"
#include "converter/engine/user_units.h"

namespace qx::settings {

// The shipped default document's user units as the start-up merge found them, with that
// document's version text. Not known when no shipped document was merged this run.
struct ShippedUnits {
  bool known = false;
  std::string version;
  std::array<std::vector<engine::UserUnit>, engine::kUserCategory> key_user;
  std::vector<engine::UserRefUnit> user_user;

  bool operator==(const ShippedUnits&) const = default;
};

// A shipped unit that the user removed, under the version text of the shipped document it
// came from. A pair of a built-in category has an empty reference and operator.
struct RemovedUnit {
  std::string category;  // a Category key
  engine::UserRefUnit unit;
  std::string version;

  bool operator==(const RemovedUnit&) const = default;
};

}  // namespace qx::settings
