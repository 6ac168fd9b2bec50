#include "periodic/card_text.h"

#include <cmath>

#include "converter/engine/number_text.h"
#include "converter/engine/rounding.h"
#include "periodic/data/field_conversion.h"
#include "periodic/detail_texts.h"

namespace qx::periodic {

namespace {

enum Lang { English, French, German };

// The comparison is exact: "fr" or an empty code gets English labels.
Lang labelsFor(std::string_view language) {
  if (language == "FR") return French;
  if (language == "DE") return German;
  return English;
}

using namespace detail_texts;

// The label in the card's language.
std::string in(Lang l, const Label& label) {
  switch (l) {
    case French: return std::string(label.french);
    case German: return std::string(label.german);
    case English: break;
  }
  return std::string(label.english);
}

// An absent text becomes an empty one, so a labelled line then shows its label alone.
std::string textOf(const utils::Text& t) { return t.value_or(std::string()); }

std::string number(double v) {
  return std::isnan(v) ? std::string(kNoValue) : engine::numberText(v);
}

std::string_view trimmedField(std::string_view field) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = field.find_first_not_of(kBlanks);
  // A field of blanks only has nothing to keep; returning here also keeps npos out of the substr
  // below, which would throw.
  if (first == std::string_view::npos) return {};
  return field.substr(first, field.find_last_not_of(kBlanks) - first + 1);
}

// The weight as a number, else as the bracketed mass number the data file gives.
std::string weightText(double weight, std::string_view weightField) {
  // The numeric weight wins. A field such as "[98]" is not-a-number in the record, so it reaches
  // the second test and shows with its brackets; other unreadable text ends as kNoValue.
  if (!std::isnan(weight)) return number(weight);
  if (!std::isnan(bracketedMassNumber(weightField))) return std::string(trimmedField(weightField));
  return std::string(kNoValue);
}

// A line that the card leaves empty when the element has no value (0) for its property.
std::string unlessZero(double property, const std::string& label, const std::string& value) {
  // A not-a-number compares unequal to 0, so its line stays, with its label and kNoValue.
  return property == 0 ? std::string() : label + value;
}

}  // namespace

// Scaling by 10 around the rounding keeps one decimal: -38.83 gives -37.894, then -378.94, -379
// and -37.9.
double Fahrenheit(double celsius) { return engine::roundHalfUp(10 * (9.0 / 5.0 * celsius + 32)) / 10; }

std::string Phase(std::string_view state) {
  if (state == "s") return std::string(kSolid);
  if (state == "g") return std::string(kGas);
  if (state == "l") return std::string(kLiquid);
  return std::string(kUnknownPhase);
}

double bracketedMassNumber(std::string_view weightField) {
  const std::string_view t = trimmedField(weightField);
  // Three characters are the least that leave something between the brackets, so "[]" stops here.
  if (t.size() < 3 || t.front() != '[' || t.back() != ']') return std::nan("");
  const double mass = fieldToDouble(t.substr(1, t.size() - 2));
  // Blanks between the brackets convert to 0 and are refused along with negative numbers; a
  // not-a-number fails the comparison too.
  return mass > 0 ? mass : std::nan("");
}

std::string temperatureTriple(double celsius) {
  // Tested first so that the line reads kNoValue once, not three times.
  if (std::isnan(celsius)) return std::string(kNoValue);
  // For 25 this gives 298.15, and Fahrenheit gives 77.
  const double kelvin = engine::roundHalfUp((celsius + 273.15) * 100) / 100;
  return number(celsius) + ", " + number(kelvin) + ", " + number(Fahrenheit(celsius));
}

// A specific heat of 0.449 and a weight of 55.845 give about 25.074, rounded to 25.1.
double molarHeatCapacity(double specificHeat, double atomicWeight) {
  return engine::roundHalfUp(specificHeat * atomicWeight * 10) / 10;
}

CardTexts cardTexts(const utils::element& e, std::string_view weightField,
                    std::string_view language) {
  const Lang l = labelsFor(language);
  const double weight = std::isnan(e.masse_atomique()) ? bracketedMassNumber(weightField)
                                                       : e.masse_atomique();
  const std::string name = textOf(e.getNom(language));
  const std::string group = in(l, kGroup) + textOf(e.groupe()) + in(l, kPeriod) +
                            std::to_string(e.periode()) + in(l, kBlock) + textOf(e.bloc());
  return CardTexts{
      .Tnumero = std::to_string(e.numero()),
      .Tsymbole = textOf(e.symbole()),
      .Tname = name,
      .Tcategory = in(l, kCategory) + textOf(e.category()),
      .Tgroup = group,
      .Tweight = in(l, kWeight) + weightText(e.masse_atomique(), weightField),
      .Tradius = unlessZero(e.rayon_atomique(), in(l, kRadius), number(e.rayon_atomique() * 100)),
      .Tdensity = unlessZero(e.masse_volumique(), in(l, kDensity), number(e.masse_volumique())),
      .Tpauling = unlessZero(e.electronegativite(), in(l, kPauling),
                             number(e.electronegativite())),
      .TCAS = in(l, kCas) + textOf(e.CAS()),
      .Tstructure = in(l, kStructure) + textOf(e.structureCristalline()),
      .Tconfiguration = in(l, kConfiguration) + textOf(e.configuration()),
      .Tphase = in(l, kPhase) + Phase(textOf(e.standardState())),
      .TmeltingT = unlessZero(e.Tfusion(), in(l, kMelting), temperatureTriple(e.Tfusion())),
      .TboilingT = unlessZero(e.TEbullition(), in(l, kBoiling),
                              temperatureTriple(e.TEbullition())),
      .TheatF = unlessZero(e.Hfusion(), in(l, kHeatF), number(e.Hfusion())),
      .TheatV = unlessZero(e.Hvaporisation(), in(l, kHeatV), number(e.Hvaporisation())),
      .Tcapacity = unlessZero(e.capacite_calo(), in(l, kCapacity), number(e.capacite_calo())),
      .Tcapacitymolar = unlessZero(e.capacite_calo(), in(l, kMolar),
                                   number(molarHeatCapacity(e.capacite_calo(), weight))),
      .Tconductivity = unlessZero(e.conductivity(), in(l, kConductivity),
                                  number(e.conductivity())),
      .TconductivityE = unlessZero(e.conductivityE(), in(l, kConductivityE),
                                   number(e.conductivityE())),
  };
}

}  // namespace qx::periodic
