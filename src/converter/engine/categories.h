// The thirty category keys of the converter, in their fixed order ("user" last).
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace qx::engine {

inline constexpr std::array<std::string_view, 30> kCategoryKeys = {
    "length",       "surface",      "volume",       "force",
    "capacity",     "speed",        "time",         "volumeflow",
    "energy",       "conductivity", "acceleration", "mass",
    "massflow",     "power",        "viscosity",    "angle",
    "density",      "pressure",     "temperature",  "dynamic_viscosity",
    "omega",        "concentration", "bit",         "fuel_economy",
    "angular_acceleration", "light", "magnetic_flux", "inertia",
    "radiation",    "user"};

inline constexpr std::size_t kCategoryCount = kCategoryKeys.size();
// The key list under the name the converter's state uses for it.
inline constexpr const auto& list_units = kCategoryKeys;
inline constexpr std::size_t kUserCategory = kCategoryCount - 1;

// Position of a key in kCategoryKeys, or nothing for a text that is no key.
constexpr std::optional<std::size_t> categoryIndex(std::string_view key) {
  for (std::size_t i = 0; i < kCategoryKeys.size(); ++i) {
    if (kCategoryKeys[i] == key) return i;
  }
  return std::nullopt;
}

}  // namespace qx::engine
