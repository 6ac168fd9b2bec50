// Temperature scales and the formulas between them; temperature converts by formula, not
// by a matrix cell.
#pragma once

#include <optional>
#include <string_view>

namespace qx::engine {

enum class TemperatureScale { Celsius, Kelvin, Fahrenheit, Rankine, Reaumur };

// The scale of a catalogue name, by its first two characters "Ce", "Ke", "Fa", "Ra", "Ré";
// nothing for any other name.
std::optional<TemperatureScale> temperatureScale(std::string_view name);

// n on the scale `from` written on the scale `to`. 9/5 and 5/9 are formed first, the
// rest left to right, so results match to the last bit: 100 °C is 212 °F.
double convertTemperature(TemperatureScale from, TemperatureScale to, double n);

}  // namespace qx::engine
