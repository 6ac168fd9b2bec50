/*
 * Multiplies a value by a matrix cell and clears floating-point noise from the product, unless the
 * category's rule calls for the fuel or temperature formula. Factors from 1 up are repaired and
 * their product snapped to a near whole number; smaller ones are scaled by powers of ten until the
 * product is whole.
 */
#include "converter/engine/round_decimal.h"

#include <cmath>
#include <string_view>

#include "converter/engine/number_text.h"
#include "converter/engine/rounding.h"

namespace qx::engine {

namespace {

constexpr int kMaxPrecision = 256;
// The catalogue cuts every cell at this many significant digits.
constexpr int kCellDigits = 15;
// Fewer equal decimals are as likely exact (1.44, 91.44) as cut.
constexpr std::size_t kShortestRun = 3;

}  // namespace

double repairFactor(double facteur) {
  // Written as a negation so that not-a-number also returns here.
  if (!(facteur >= 1.0)) return facteur;
  char buffer[kNumberTextCapacity];
  const std::string_view text(buffer, writeNumberText(facteur, false, buffer));
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return facteur;
  const std::string_view decimals = text.substr(point + 1);
  // 1234567890123.33 has 15 digits but only two decimals, so it stays as it is.
  if (decimals.size() < kShortestRun) return facteur;
  const char d = decimals[0];
  if (d < '0' || d > '9' || decimals.find_first_not_of(d) != std::string_view::npos) {
    return facteur;  // mixed decimals, or an exponent form
  }
  if (static_cast<int>(point + decimals.size()) != kCellDigits) return facteur;
  // 3.33333333333333 has 1 + 14 digits and becomes 3 + 3/9.
  return std::floor(facteur) + (d - '0') / 9.0;
}

int magnitudeCount(double num) {
  double decimal = 1.0;
  int precision = 0;
  // The first pass divides by 1 again, so 1000 counts 4, not 3. Values up to 1, negatives
  // included, count 0; infinity stops at the cap.
  while (roundHalfUp(num / decimal) > 1.0) {
    decimal = pow10(precision);
    ++precision;
    if (precision >= kMaxPrecision) break;
  }
  return precision;
}

double roundDecimal(double facteur, double num) {
  if (facteur >= 1.0) {
    const double factor = repairFactor(facteur);
    const int precision = magnitudeCount(num);
    const double product = factor * num;
    const double nearest = roundHalfUp(product);
    // 1 / 10^(14 - precision), as the tolerance has always been formed.
    const double tolerance = 1.0 / pow10(14 - precision);
    if (product > 1.0 && nearest != product && std::abs(nearest - product) < tolerance) {
      return nearest;
    }
    return product;
  }
  // Not-a-number never equals itself, so the loop below would run to its cap.
  if (std::isnan((1.0 * facteur) * num)) return std::nan("");
  double decimal = 1.0;
  int precision = 0;
  // 0.25 times 1 becomes whole at decimal = 100, giving 25 / 100. The last line repeats this exact
  // order of products, so it rounds the very value tested here.
  while (roundHalfUp((decimal * facteur) * num) != (decimal * facteur) * num) {
    decimal = pow10(precision);
    ++precision;
    if (precision >= kMaxPrecision) break;
  }
  return roundHalfUp((decimal * facteur) * num) / decimal;
}

double roundDecimal(const CategoryRule& rule, double facteur, double num) {
  if (const auto* fuel = std::get_if<FuelEconomyRule>(&rule)) {
    return applyFuelEconomy(fuel->entry, fuel->result, facteur, num);
  }
  if (const auto* temperature = std::get_if<TemperatureRule>(&rule)) {
    return convertTemperature(temperature->from, temperature->to, num);
  }
  return roundDecimal(facteur, num);
}

}  // namespace qx::engine
