// roundDecimal: how a matrix cell (the factor) is applied to a value. Fuel economy and
// temperature have rules of their own; every other category multiplies and then hides
// the noise of binary floating point in the result.
#pragma once

#include <variant>

#include "converter/engine/fuel_economy.h"
#include "converter/engine/temperature.h"

namespace qx::engine {

// The factor the multiplication works with: a factor of 1 or more whose decimals are a
// run of at least three of one digit, cut at the 15th significant digit as the catalogue
// holds repeating decimals (1.33333333333333, 293071070172.222), becomes its whole part
// plus digit / 9. Short or exact decimals (3.6, 16093.44, 12173048172663.5) and exponent
// forms stay as they are.
double repairFactor(double facteur);

// 0 when round(num) <= 1 (below 1.5, negative, not-a-number); else 1 + the least m >= 1
// with round(num / 10^m) <= 1 (2 from 1.5 to below 15, 3 from 15 to below 150, ...),
// at most 256.
int magnitudeCount(double num);

// The rule of the ordinary categories: for a factor of 1 or more, the repaired factor
// times num, snapped to the whole number when it lies within 10^(precision - 14) of it
// (products above 1 only); for a smaller factor (or not-a-number) the product
// (10^p x facteur) x num at the first power 10^p at which it is whole, divided again.
double roundDecimal(double facteur, double num);

// The units' kinds on the two sides of a fuel-economy conversion.
struct FuelEconomyRule {
  FuelKind entry;
  FuelKind result;
};

// From the scale of the entry side's unit to the result side's.
struct TemperatureRule {
  TemperatureScale from;
  TemperatureScale to;
};

// The rule of the current category: ordinary (monostate), fuel economy or temperature.
using CategoryRule = std::variant<std::monostate, FuelEconomyRule, TemperatureRule>;

// roundDecimal under the current category's rule: fuel economy multiplies or divides by
// kind, temperature applies its formula (the factor plays no part), the rest as above.
double roundDecimal(const CategoryRule& rule, double facteur, double num);

}  // namespace qx::engine
