#include "periodic/card_text.h"

#include <cmath>

#include "converter/engine/number_text.h"
#include "converter/engine/rounding.h"
#include "periodic/data/field_conversion.h"

namespace qx::periodic {

namespace {

enum Lang { English, French, German };

Lang labelsFor(std::string_view language) {
  if (language == "FR") return French;
  if (language == "DE") return German;
  return English;
}

struct Label {
  const char* text[3];
};

// One label per line of the card, in English, French and German.
constexpr Label kCategory{{"Category:", "Catégorie:", "Serie: "}};
constexpr Label kWeight{{"Atomic weight [g/mol]:", "Masse atomique [g/mol]:", "Atommasse [g/mol]:"}};
constexpr Label kRadius{{"Atomic radius [pm]:", "Rayon atomique [pm]:", "Atomradius [pm]:"}};
constexpr Label kBoiling{{"Boiling point [C,K,F]:", "Point d'ébullition [C,K,F]:",
                          "Siedepunkt [C,K,F]:"}};
constexpr Label kMelting{{"Melting point [C,K,F]:", "Point de fusion [C,K,F]:",
                          "Schmelzpunkt [C,K,F]:"}};
constexpr Label kHeatF{{"Heat of fusion [kJ/mol]:", "Enthalpie de fusion [kJ/mol]:",
                        "Schmelzwärme [kJ/mol]:"}};
constexpr Label kHeatV{{"Heat of vaporization [kJ/mol]:", "Enthalpie de vaporisation [kJ/mol]:",
                        "Verdampfungswärme [kJ/mol]:"}};
constexpr Label kCapacity{{"Heat capacity [J/(g.K)]:", "Capacité calorifique [J/(g.K)]:",
                           "Spezifische Wärmekapazität [J/(g.K)]:"}};
constexpr Label kMolar{{"Molar heat capacity [J/(mol.K)]:", "Capacité calorifique [J/(mol.K)]:",
                        "Molar Wärmekapazität [J/(mol.K)]:"}};
constexpr Label kConductivity{{"Thermal conductivity [W/(m.K)]:",
                               "Conductivité thermique [W/(m.K)]:",
                               "Wärmeleitfähigkeit [W/(m.K)]:"}};
constexpr Label kConductivityE{{"Electrical conductivity [mho/cm]:",
                                "Conductivité électrique [mho/cm]:",
                                "Elektrische Leitfähigkeit [mho/cm]:"}};
constexpr Label kDensity{{"Density (STP) [g/cm3]:", "Densité (STP) [g/cm3]:",
                          "Dichte (STP) [g/cm3]:"}};
constexpr Label kPauling{{"Electronegativity (Pauling):", "Electronegativité (Pauling):",
                          "Elektronegativität (Pauling):"}};
constexpr Label kCas{{"CAS registry number:", "N° CAS:", "CAS Nummer:"}};
constexpr Label kStructure{{"Crystal structure:", "Structure cristalline:", "Kristallstruktur:"}};
constexpr Label kConfiguration{{"Electron configuration:", "Configuration électronique:",
                                "Elektronenkonfiguration:"}};
constexpr Label kPhase{{"Phase (STP):", "Phase (STP):", "Aggregatzustand (STP):"}};
constexpr Label kGroup{{"Group ", "Groupe ", "Gruppe "}};
constexpr Label kPeriod{{", Period ", ", Période ", ", Periode "}};
constexpr Label kBlock{{", Block ", ", Bloc ", ", Block "}};

std::string textOf(const utils::Text& t) { return t.value_or(std::string()); }

// What a line shows for a value that the data file does not give as a number.
constexpr const char* kNoValue = "n/a";

std::string number(double v) { return std::isnan(v) ? kNoValue : engine::numberText(v); }

std::string_view trimmedField(std::string_view field) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = field.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return field.substr(first, field.find_last_not_of(kBlanks) - first + 1);
}

// The weight as a number, else as the bracketed mass number the data file gives.
std::string weightText(double weight, std::string_view weightField) {
  if (!std::isnan(weight)) return number(weight);
  if (!std::isnan(bracketedMassNumber(weightField))) return std::string(trimmedField(weightField));
  return kNoValue;
}

// A line that the card leaves empty when the element has no value (0) for its property.
std::string unlessZero(double property, const char* label, const std::string& value) {
  return property == 0 ? std::string() : label + value;
}

}  // namespace

double Fahrenheit(double celsius) { return engine::roundHalfUp(10 * (9.0 / 5.0 * celsius + 32)) / 10; }

std::string Phase(std::string_view state) {
  if (state == "s") return "Solid";
  if (state == "g") return "Gas";
  if (state == "l") return "Liquid";
  return "unknow";
}

double bracketedMassNumber(std::string_view weightField) {
  const std::string_view t = trimmedField(weightField);
  if (t.size() < 3 || t.front() != '[' || t.back() != ']') return std::nan("");
  const double mass = fieldToDouble(t.substr(1, t.size() - 2));
  return mass > 0 ? mass : std::nan("");
}

std::string temperatureTriple(double celsius) {
  if (std::isnan(celsius)) return kNoValue;
  const double kelvin = engine::roundHalfUp((celsius + 273.15) * 100) / 100;
  return number(celsius) + ", " + number(kelvin) + ", " + number(Fahrenheit(celsius));
}

double molarHeatCapacity(double specificHeat, double atomicWeight) {
  return engine::roundHalfUp(specificHeat * atomicWeight * 10) / 10;
}

CardTexts cardTexts(const utils::element& e, std::string_view weightField,
                    std::string_view language) {
  const Lang l = labelsFor(language);
  const double weight = std::isnan(e.masse_atomique()) ? bracketedMassNumber(weightField)
                                                       : e.masse_atomique();
  const std::string name = textOf(e.getNom(language));
  const std::string group = std::string(kGroup.text[l]) + textOf(e.groupe()) + kPeriod.text[l] +
                            std::to_string(e.periode()) + kBlock.text[l] + textOf(e.bloc());
  return CardTexts{{
      {"Tnumero", std::to_string(e.numero())},
      {"Tsymbole", textOf(e.symbole())},
      {"Tname", name},
      {"Tcategory", kCategory.text[l] + textOf(e.category())},
      {"Tgroup", group},
      {"Tweight", kWeight.text[l] + weightText(e.masse_atomique(), weightField)},
      {"Tradius", unlessZero(e.rayon_atomique(), kRadius.text[l],
                             number(e.rayon_atomique() * 100))},
      {"TboilingT", unlessZero(e.TEbullition(), kBoiling.text[l],
                               temperatureTriple(e.TEbullition()))},
      {"TmeltingT", unlessZero(e.Tfusion(), kMelting.text[l], temperatureTriple(e.Tfusion()))},
      {"TheatF", unlessZero(e.Hfusion(), kHeatF.text[l], number(e.Hfusion()))},
      {"TheatV", unlessZero(e.Hvaporisation(), kHeatV.text[l], number(e.Hvaporisation()))},
      {"Tcapacity", unlessZero(e.capacite_calo(), kCapacity.text[l], number(e.capacite_calo()))},
      {"Tcapacitymolar",
       unlessZero(e.capacite_calo(), kMolar.text[l],
                  number(molarHeatCapacity(e.capacite_calo(), weight)))},
      {"Tconductivity", unlessZero(e.conductivity(), kConductivity.text[l],
                                   number(e.conductivity()))},
      {"TconductivityE", unlessZero(e.conductivityE(), kConductivityE.text[l],
                                    number(e.conductivityE()))},
      {"Tdensity", unlessZero(e.masse_volumique(), kDensity.text[l], number(e.masse_volumique()))},
      {"Tpauling", unlessZero(e.electronegativite(), kPauling.text[l],
                              number(e.electronegativite()))},
      {"TCAS", kCas.text[l] + textOf(e.CAS())},
      {"Tstructure", kStructure.text[l] + textOf(e.structureCristalline())},
      {"Tconfiguration", kConfiguration.text[l] + textOf(e.configuration())},
      {"Tphase", kPhase.text[l] + Phase(textOf(e.standardState()))},
  }};
}

}  // namespace qx::periodic
