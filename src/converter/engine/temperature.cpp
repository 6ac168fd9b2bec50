/*
 * Turns a unit name into a scale and converts a reading by one direct formula for each ordered
 * pair of scales, with no common scale in between. No state is shared; a name that gives nullopt
 * has to be handled first, since the conversion takes only enumerators.
 */
#include "converter/engine/temperature.h"

namespace qx::engine {

std::optional<TemperatureScale> temperatureScale(std::string_view name) {
  if (name.starts_with("Ce")) return TemperatureScale::Celsius;
  if (name.starts_with("Ke")) return TemperatureScale::Kelvin;
  if (name.starts_with("Fa")) return TemperatureScale::Fahrenheit;
  if (name.starts_with("Ra")) return TemperatureScale::Rankine;
  // The accented letter takes two bytes, so this prefix is three bytes long; a plain "Re" gives
  // nullopt.
  if (name.starts_with("R\xC3\xA9")) return TemperatureScale::Reaumur;  // "Ré" in UTF-8
  return std::nullopt;
}

double convertTemperature(TemperatureScale from, TemperatureScale to, double n) {
  using enum TemperatureScale;
  constexpr double k9by5 = 9.0 / 5.0;
  constexpr double k5by9 = 5.0 / 9.0;
  // Equal scales leave here with n untouched, so the inner switches have no case for their own
  // scale.
  if (from == to) return n;
  switch (from) {
    case Celsius:
      switch (to) {
        case Kelvin: return n + 273.15;
        case Fahrenheit: return n * k9by5 + 32;
        case Rankine: return n * k9by5 + 32 + 459.67;
        // A Réaumur degree spans 2.25 Fahrenheit degrees, and both scales' zero here is freezing,
        // so no offset is needed: 100 gives 180 / 2.25 = 80.
        case Reaumur: return n * k9by5 / 2.25;
        default: break;
      }
      break;
    case Kelvin:
      switch (to) {
        case Celsius: return n - 273.15;
        case Fahrenheit: return n * k9by5 - 459.67;
        case Rankine: return n * k9by5;
        case Reaumur: return (n * k9by5 - 459.67 - 32) / 2.25;
        default: break;
      }
      break;
    case Fahrenheit:
      switch (to) {
        case Celsius: return (n - 32) * k5by9;
        case Kelvin: return (n - 32) * k5by9 + 273.15;
        case Rankine: return n + 459.67;
        case Reaumur: return (n - 32) / 2.25;
        default: break;
      }
      break;
    case Rankine:
      switch (to) {
        case Celsius: return (n - 459.67 - 32) / k9by5;
        case Kelvin: return n * k5by9;
        case Fahrenheit: return n - 459.67;
        case Reaumur: return (n - 459.67 - 32) / 2.25;
        default: break;
      }
      break;
    case Reaumur:
      switch (to) {
        case Celsius: return n * 2.25 * k5by9;
        case Kelvin: return (n * 2.25 + 32 + 459.67) * k5by9;
        case Fahrenheit: return n * 2.25 + 32;
        case Rankine: return n * 2.25 + 32 + 459.67;
        default: break;
      }
      break;
  }
  // Reached only when an argument is outside the five enumerators.
  return n;
}

}  // namespace qx::engine
