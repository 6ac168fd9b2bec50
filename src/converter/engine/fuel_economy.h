// Fuel-economy kinds: an amount of fuel per distance ("volume") or a distance per amount
// of fuel ("distance"). Units of the same kind convert by a factor, units of different
// kinds by the reciprocal relation.
#pragma once

#include <string_view>

namespace qx::engine {

enum class FuelKind { Volume, Distance };

// Told from the unit's catalogue name: "volume" when it begins with "gal" or "lit" or its
// characters 2 to 5 are "gCO2", "distance" otherwise.
constexpr FuelKind fuelKind(std::string_view name) {
  if (name.starts_with("gal") || name.starts_with("lit")) return FuelKind::Volume;
  if (name.size() >= 5 && name.substr(1, 4) == "gCO2") return FuelKind::Volume;
  return FuelKind::Distance;
}

// Same kinds multiply, different kinds divide the cell (the constant) by the value.
constexpr double applyFuelEconomy(FuelKind a, FuelKind b, double facteur, double num) {
  return (a == b) ? facteur * num : facteur / num;
}

}  // namespace qx::engine
