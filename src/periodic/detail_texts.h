// The element detail card's user-visible texts in one table, each beside the card's text that
// shows it: the labels of its lines in English, French and German, the words the values use,
// and the captions the card is drawn with.
#pragma once

#include <string_view>

namespace qx::periodic::detail_texts {

// A label in the card's three languages: French for "FR", German for "DE", English for every
// other language code.
struct Label {
  std::string_view english, french, german;
};

// Each line is its label followed at once by the value; the card text of each label above it.
// Tcategory
inline constexpr Label kCategory{"Category:", "Catégorie:", "Serie: "};
// Tweight
inline constexpr Label kWeight{
    "Atomic weight [g/mol]:",
    "Masse atomique [g/mol]:",
    "Atommasse [g/mol]:"};
// Tradius
inline constexpr Label kRadius{"Atomic radius [pm]:", "Rayon atomique [pm]:", "Atomradius [pm]:"};
// TboilingT
inline constexpr Label kBoiling{
    "Boiling point [C,K,F]:",
    "Point d'ébullition [C,K,F]:",
    "Siedepunkt [C,K,F]:"};
// TmeltingT
inline constexpr Label kMelting{
    "Melting point [C,K,F]:",
    "Point de fusion [C,K,F]:",
    "Schmelzpunkt [C,K,F]:"};
// TheatF
inline constexpr Label kHeatF{
    "Heat of fusion [kJ/mol]:",
    "Enthalpie de fusion [kJ/mol]:",
    "Schmelzwärme [kJ/mol]:"};
// TheatV
inline constexpr Label kHeatV{
    "Heat of vaporization [kJ/mol]:",
    "Enthalpie de vaporisation [kJ/mol]:",
    "Verdampfungswärme [kJ/mol]:"};
// Tcapacity
inline constexpr Label kCapacity{
    "Heat capacity [J/(g.K)]:",
    "Capacité calorifique [J/(g.K)]:",
    "Spezifische Wärmekapazität [J/(g.K)]:"};
// Tcapacitymolar
inline constexpr Label kMolar{
    "Molar heat capacity [J/(mol.K)]:",
    "Capacité calorifique [J/(mol.K)]:",
    "Molar Wärmekapazität [J/(mol.K)]:"};
// Tconductivity
inline constexpr Label kConductivity{
    "Thermal conductivity [W/(m.K)]:",
    "Conductivité thermique [W/(m.K)]:",
    "Wärmeleitfähigkeit [W/(m.K)]:"};
// TconductivityE
inline constexpr Label kConductivityE{
    "Electrical conductivity [mho/cm]:",
    "Conductivité électrique [mho/cm]:",
    "Elektrische Leitfähigkeit [mho/cm]:"};
// Tdensity
inline constexpr Label kDensity{
    "Density (STP) [g/cm3]:",
    "Densité (STP) [g/cm3]:",
    "Dichte (STP) [g/cm3]:"};
// Tpauling
inline constexpr Label kPauling{
    "Electronegativity (Pauling):",
    "Electronegativité (Pauling):",
    "Elektronegativität (Pauling):"};
// TCAS
inline constexpr Label kCas{"CAS registry number:", "N° CAS:", "CAS Nummer:"};
// Tstructure
inline constexpr Label kStructure{
    "Crystal structure:",
    "Structure cristalline:",
    "Kristallstruktur:"};
// Tconfiguration
inline constexpr Label kConfiguration{
    "Electron configuration:",
    "Configuration électronique:",
    "Elektronenkonfiguration:"};
// Tphase
inline constexpr Label kPhase{"Phase (STP):", "Phase (STP):", "Aggregatzustand (STP):"};

// Tgroup: the group, then these two, each followed by the period and the block.
inline constexpr Label kGroup{"Group ", "Groupe ", "Gruppe "};
inline constexpr Label kPeriod{", Period ", ", Période ", ", Periode "};
inline constexpr Label kBlock{", Block ", ", Bloc ", ", Block "};

// Tphase: the phase words for the state letters "s", "g" and "l", and for any other, the same
// in every language.
inline constexpr std::string_view kSolid = "Solid";
inline constexpr std::string_view kGas = "Gas";
inline constexpr std::string_view kLiquid = "Liquid";
inline constexpr std::string_view kUnknownPhase = "unknow";

// What a line shows for a value that the data file does not give as a number.
inline constexpr std::string_view kNoValue = "n/a";

// `aide`, under the lines, and the caption of the close button `b_close`.
inline constexpr std::string_view kStepHint = "Left and Right keys: previous and next element";
inline constexpr std::string_view kClose = "X";

}  // namespace qx::periodic::detail_texts
