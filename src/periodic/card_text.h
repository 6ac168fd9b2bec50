// What the element detail card says about one element: every text of the card, with its
// labels in English, French or German, and the conversions its values need.
#pragma once

#include <string>
#include <string_view>

#include "periodic/card_lines.h"
#include "utils/element.h"

namespace qx::periodic {

// The card's texts for one element, each in its member.
using CardTexts = CardLines<std::string, std::string>;

// Every text of the card for an element, in the language of a language code: French labels
// for "FR", German for "DE", English for any other code; the name follows the code too.
// `weightField` is the element's atomic weight as the data file writes it: a bracketed mass
// number ("[98]") shows as written, as on the zoom box, and stands in for the weight in the
// molar heat capacity. A value that is no number shows "n/a", never NaN.
CardTexts cardTexts(const utils::element& e, std::string_view weightField,
                    std::string_view language);

// The mass number of a bracketed weight field ("[98]" gives 98), else not-a-number.
double bracketedMassNumber(std::string_view weightField);

// The Fahrenheit temperature of a Celsius one, to one decimal.
double Fahrenheit(double celsius);

// "Solid", "Gas" or "Liquid" for the state letters "s", "g" and "l"; "unknow" otherwise.
std::string Phase(std::string_view state);

// "t, K, F": the Celsius value, the Kelvin value to two decimals and the Fahrenheit one;
// "n/a" for a temperature that is no number.
std::string temperatureTriple(double celsius);

// The molar heat capacity, J/(mol.K), to one decimal at most.
double molarHeatCapacity(double specificHeat, double atomicWeight);

}  // namespace qx::periodic
