// The detail card's texts computed from a record: labels by language, value formats, the
// lines left empty for missing values; and the grid's places and zoom trigger.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "periodic/card_text.h"
#include "periodic/data/element_columns.h"
#include "periodic/data/element_records.h"
#include "periodic/grid_place.h"
#include "periodic/zoom_trigger.h"

namespace qx::periodic {
namespace {

// An element line of iron with every column the card reads; tests change single fields.
Row ironLine() {
  // Sized first, because the assignments below index into the row. A column not set here stays an
  // empty string.
  Row row(kReadColumns);
  row[column::kNumber] = "26";
  row[column::kSymbol] = "Fe";
  row[column::kGroup] = "8";
  row[column::kPeriod] = "4";
  row[column::kBlock] = "d";
  row[column::kCategory] = "Transition metals";
  row[column::kNameEnglish] = "Iron";
  row[column::kNameGerman] = "Eisen";
  row[column::kNameFrench] = "Fer";
  row[column::kNameSpanish] = "Hierro";
  row[column::kNameItalian] = "Ferro";
  row[column::kAtomicWeight] = "55.845";
  row[column::kMeltingPoint] = "1538";
  row[column::kBoilingPoint] = "2861";
  row[column::kState] = "s";
  row[column::kDensity] = "7.874";
  row[column::kElectronegativity] = "1.83";
  row[column::kConfiguration] = "[Ar] 3d6 4s2";
  row[column::kAtomicRadius] = "1.26";
  row[column::kCrystalStructure] = "Body-centered cubic";
  row[column::kCas] = "7439-89-6";
  row[column::kElectricalConductivity] = "0.0993";
  row[column::kSpecificHeat] = "0.449";
  row[column::kHeatOfFusion] = "13.81";
  row[column::kHeatOfVaporization] = "340";
  row[column::kThermalConductivity] = "80.4";
  return row;
}

CardTexts texts(const Row& row, const std::string& language) {
  const std::string weight = column::kAtomicWeight < row.size() ? row[column::kAtomicWeight] : "";
  return cardTexts(buildElement(row), weight, language);
}

TEST(CardTexts, IronInEnglish) {
  auto t = texts(ironLine(), "UK");
  EXPECT_EQ(t.Tnumero, "26");
  EXPECT_EQ(t.Tsymbole, "Fe");
  EXPECT_EQ(t.Tname, "Iron");
  EXPECT_EQ(t.Tcategory, "Category:Transition metals");
  EXPECT_EQ(t.Tgroup, "Group 8, Period 4, Block d");
  EXPECT_EQ(t.Tweight, "Atomic weight [g/mol]:55.845");
  EXPECT_EQ(t.Tradius, "Atomic radius [pm]:126");
  EXPECT_EQ(t.TboilingT, "Boiling point [C,K,F]:2861, 3134.15, 5181.8");
  EXPECT_EQ(t.TmeltingT, "Melting point [C,K,F]:1538, 1811.15, 2800.4");
  EXPECT_EQ(t.TheatF, "Heat of fusion [kJ/mol]:13.81");
  EXPECT_EQ(t.TheatV, "Heat of vaporization [kJ/mol]:340");
  EXPECT_EQ(t.Tcapacity, "Heat capacity [J/(g.K)]:0.449");
  EXPECT_EQ(t.Tcapacitymolar, "Molar heat capacity [J/(mol.K)]:25.1");
  EXPECT_EQ(t.Tconductivity, "Thermal conductivity [W/(m.K)]:80.4");
  EXPECT_EQ(t.TconductivityE, "Electrical conductivity [mho/cm]:0.0993");
  EXPECT_EQ(t.Tdensity, "Density (STP) [g/cm3]:7.874");
  EXPECT_EQ(t.Tpauling, "Electronegativity (Pauling):1.83");
  EXPECT_EQ(t.TCAS, "CAS registry number:7439-89-6");
  EXPECT_EQ(t.Tstructure, "Crystal structure:Body-centered cubic");
  EXPECT_EQ(t.Tconfiguration, "Electron configuration:[Ar] 3d6 4s2");
  EXPECT_EQ(t.Tphase, "Phase (STP):Solid");
}

// The name and five whole lines, label and value together, so that differences in punctuation
// count too: German has "Serie: " with a space where the others have none.
struct LabelCase {
  const char* language;
  const char* name;
  const char* category;
  const char* group;
  const char* radius;
  const char* cas;
  const char* phase;
};

class CardLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(CardLabels, FollowTheLanguageCode) {
  const LabelCase& c = GetParam();
  auto t = texts(ironLine(), c.language);
  EXPECT_EQ(t.Tname, c.name);
  EXPECT_EQ(t.Tcategory, c.category);
  EXPECT_EQ(t.Tgroup, c.group);
  EXPECT_EQ(t.Tradius, c.radius);
  EXPECT_EQ(t.TCAS, c.cas);
  EXPECT_EQ(t.Tphase, c.phase);
}

// FR and DE have labels of their own. SP and IT change the name alone and keep the English labels,
// and the unknown code XX falls back to English for the name as well. The category and the phase
// word come out the same in each language.
INSTANTIATE_TEST_SUITE_P(
    Languages, CardLabels,
    ::testing::Values(
        LabelCase{"FR", "Fer", "Catégorie:Transition metals", "Groupe 8, Période 4, Bloc d",
                  "Rayon atomique [pm]:126", "N° CAS:7439-89-6", "Phase (STP):Solid"},
        LabelCase{"DE", "Eisen", "Serie: Transition metals", "Gruppe 8, Periode 4, Block d",
                  "Atomradius [pm]:126", "CAS Nummer:7439-89-6",
                  "Aggregatzustand (STP):Solid"},
        LabelCase{"SP", "Hierro", "Category:Transition metals", "Group 8, Period 4, Block d",
                  "Atomic radius [pm]:126", "CAS registry number:7439-89-6",
                  "Phase (STP):Solid"},
        LabelCase{"IT", "Ferro", "Category:Transition metals", "Group 8, Period 4, Block d",
                  "Atomic radius [pm]:126", "CAS registry number:7439-89-6",
                  "Phase (STP):Solid"},
        LabelCase{"XX", "Iron", "Category:Transition metals", "Group 8, Period 4, Block d",
                  "Atomic radius [pm]:126", "CAS registry number:7439-89-6",
                  "Phase (STP):Solid"}));

// Each property line is emptied, in every language, when its property is missing (0); the
// molar line goes with the specific heat.
struct EmptiedCase {
  std::size_t column;
  std::vector<std::string CardTexts::*> lines;
};

class CardMissingValues : public ::testing::TestWithParam<EmptiedCase> {};

TEST_P(CardMissingValues, LeaveTheirLinesEmptyInEveryLanguage) {
  Row row = ironLine();
  row[GetParam().column] = "";
  for (const char* language : {"UK", "FR", "DE"}) {
    auto t = texts(row, language);
    for (std::string CardTexts::*line : GetParam().lines) {
      EXPECT_EQ(t.*line, "") << "column " << GetParam().column << " " << language;
    }
    EXPECT_NE(t.Tweight, "") << language;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CardMissingValues,
    ::testing::Values(EmptiedCase{column::kAtomicRadius, {&CardTexts::Tradius}},
                      EmptiedCase{column::kBoilingPoint, {&CardTexts::TboilingT}},
                      EmptiedCase{column::kMeltingPoint, {&CardTexts::TmeltingT}},
                      EmptiedCase{column::kHeatOfFusion, {&CardTexts::TheatF}},
                      EmptiedCase{column::kHeatOfVaporization, {&CardTexts::TheatV}},
                      EmptiedCase{column::kSpecificHeat,
                                  {&CardTexts::Tcapacity, &CardTexts::Tcapacitymolar}},
                      EmptiedCase{column::kThermalConductivity, {&CardTexts::Tconductivity}},
                      EmptiedCase{column::kElectricalConductivity, {&CardTexts::TconductivityE}},
                      EmptiedCase{column::kDensity, {&CardTexts::Tdensity}},
                      EmptiedCase{column::kElectronegativity, {&CardTexts::Tpauling}}));

TEST(CardTexts, TextValuesAndTheWeightStayOnTheirLinesWhenEmpty) {
  Row row = ironLine();
  for (std::size_t c : {column::kAtomicWeight, column::kCas, column::kCrystalStructure,
                        column::kConfiguration, column::kGroup, column::kCategory})
    row[c] = "";
  auto t = texts(row, "UK");
  EXPECT_EQ(t.Tweight, "Atomic weight [g/mol]:0");
  EXPECT_EQ(t.TCAS, "CAS registry number:");
  EXPECT_EQ(t.Tstructure, "Crystal structure:");
  EXPECT_EQ(t.Tconfiguration, "Electron configuration:");
  EXPECT_EQ(t.Tgroup, "Group , Period 4, Block d");
  EXPECT_EQ(t.Tcategory, "Category:");
  // A weight of 0 with a specific heat gives a molar capacity of 0, which still shows.
  EXPECT_EQ(t.Tcapacitymolar, "Molar heat capacity [J/(mol.K)]:0");
}

TEST(CardTexts, ABracketedWeightShowsAsWrittenAndGivesTheMolarCapacity) {
  Row row = ironLine();
  row[column::kAtomicWeight] = "[243]";
  auto t = texts(row, "FR");
  EXPECT_EQ(t.Tweight, "Masse atomique [g/mol]:[243]");
  EXPECT_EQ(t.Tcapacitymolar, "Capacité calorifique [J/(mol.K)]:109.1");  // 0.449 x 243
}

TEST(CardTexts, AWeightThatIsNoNumberShowsNotAvailableAndSoDoesTheMolarCapacity) {
  Row row = ironLine();
  row[column::kAtomicWeight] = "about 56";
  auto t = texts(row, "DE");
  EXPECT_EQ(t.Tweight, "Atommasse [g/mol]:n/a");
  EXPECT_EQ(t.Tcapacitymolar, "Molar Wärmekapazität [J/(mol.K)]:n/a");
  row[column::kBoilingPoint] = "2861 C";
  row[column::kDensity] = "7,874";
  t = texts(row, "UK");
  EXPECT_EQ(t.TboilingT, "Boiling point [C,K,F]:n/a");
  EXPECT_EQ(t.Tdensity, "Density (STP) [g/cm3]:n/a");
}

TEST(CardTexts, ARadiusIsMultipliedWithoutRounding) {
  Row row = ironLine();
  row[column::kAtomicRadius] = "1.12";
  EXPECT_EQ(texts(row, "UK").Tradius, "Atomic radius [pm]:112.00000000000001");
}

TEST(CardTexts, AnUnknownStateLetterSaysUnknowInEveryLanguage) {
  Row row = ironLine();
  row[column::kState] = "S";
  EXPECT_EQ(texts(row, "UK").Tphase, "Phase (STP):unknow");
  EXPECT_EQ(texts(row, "FR").Tphase, "Phase (STP):unknow");
  EXPECT_EQ(texts(row, "DE").Tphase, "Aggregatzustand (STP):unknow");
}

TEST(CardTexts, ALineWithoutColumnsGivesNoValueEverywhereButTheNumber) {
  auto t = texts(Row{""}, "UK");
  EXPECT_EQ(t.Tnumero, "0");
  EXPECT_EQ(t.Tsymbole, "");
  EXPECT_EQ(t.Tweight, "Atomic weight [g/mol]:n/a");
  EXPECT_EQ(t.TboilingT, "Boiling point [C,K,F]:n/a");
  EXPECT_EQ(t.Tphase, "Phase (STP):unknow");
}

struct TemperatureCase {
  double celsius;
  const char* triple;
  double fahrenheit;
};

class Temperatures : public ::testing::TestWithParam<TemperatureCase> {};

TEST_P(Temperatures, CelsiusKelvinFahrenheit) {
  EXPECT_EQ(temperatureTriple(GetParam().celsius), GetParam().triple);
  // Exact equality holds because the result is already rounded to one decimal: -38.83 x 1.8 + 32 =
  // -37.894 gives -37.9.
  EXPECT_EQ(Fahrenheit(GetParam().celsius), GetParam().fahrenheit);
}

INSTANTIATE_TEST_SUITE_P(Values, Temperatures,
                         ::testing::Values(TemperatureCase{100, "100, 373.15, 212", 212},
                                           TemperatureCase{-38.83, "-38.83, 234.32, -37.9", -37.9},
                                           TemperatureCase{-252.87, "-252.87, 20.28, -423.2",
                                                           -423.2},
                                           TemperatureCase{-272.2, "-272.2, 0.95, -458", -458},
                                           TemperatureCase{0.05, "0.05, 273.2, 32.1", 32.1}));

TEST(CardValues, MolarHeatCapacity) {
  EXPECT_EQ(molarHeatCapacity(0.449, 55.845), 25.1);
  // Checked with isnan, since NaN compares unequal even to itself.
  EXPECT_TRUE(std::isnan(molarHeatCapacity(0.258, std::nan(""))));
}

TEST(CardValues, PhaseWords) {
  EXPECT_EQ(Phase("s"), "Solid");
  EXPECT_EQ(Phase("g"), "Gas");
  EXPECT_EQ(Phase("l"), "Liquid");
  // The whole string must match: it is neither trimmed nor cut to its first letter, so "gas" and "
  // s" are unknown.
  for (const char* other : {"", "G", "gas", " s"}) EXPECT_EQ(Phase(other), "unknow") << other;
}

TEST(GridPlaces, EveryElementHasAPlaceOfItsOwn) {
  std::set<std::pair<int, int>> taken;
  for (int z = 1; z <= 118; ++z) {
    const GridPlace p = gridPlace(z);
    EXPECT_GE(p.row, 1) << z;
    EXPECT_LE(p.row, 9) << z;
    EXPECT_GE(p.column, 1) << z;
    EXPECT_LE(p.column, 18) << z;
    // insert() reports false in second when the pair is already in the set, which means that an
    // earlier element stands on the same place.
    EXPECT_TRUE(taken.insert({p.row, p.column}).second) << "place taken twice, " << z;
  }
}

TEST(GridPlaces, KnownElements) {
  struct Case {
    int z, row, column;
  };
  // The cases sit where the numbering jumps. 57 to 71 leave row 6 for columns 3 to 17 of row 8,
  // and 72 resumes row 6 at column 4; 89 to 103 do the same from row 7 to row 9, with 104 back at
  // column 4.
  for (const Case& c : {Case{1, 1, 1}, Case{2, 1, 18}, Case{5, 2, 13}, Case{13, 3, 13},
                        Case{21, 4, 3}, Case{54, 5, 18}, Case{56, 6, 2}, Case{57, 8, 3},
                        Case{71, 8, 17}, Case{72, 6, 4}, Case{86, 6, 18}, Case{88, 7, 2},
                        Case{89, 9, 3}, Case{103, 9, 17}, Case{104, 7, 4}, Case{118, 7, 18}}) {
    const GridPlace p = gridPlace(c.z);
    EXPECT_EQ(p.row, c.row) << c.z;
    EXPECT_EQ(p.column, c.column) << c.z;
  }
}

TEST(ZoomTrigger, ByPlayerTypeAndComputer) {
  struct Case {
    const char* player;
    bool computer, press;
  };
  // PlugIn and StandAlone zoom on press whatever the device, Desktop and ActiveX only on a
  // computer. Other names do not, even on a computer, and case matters: "desktop" is not
  // "Desktop".
  for (const Case& c : {Case{"PlugIn", true, true}, Case{"PlugIn", false, true},
                        Case{"StandAlone", true, true}, Case{"StandAlone", false, true},
                        Case{"Desktop", true, true}, Case{"Desktop", false, false},
                        Case{"ActiveX", true, true}, Case{"ActiveX", false, false},
                        Case{"External", true, false}, Case{"", false, false},
                        Case{"desktop", true, false}}) {
    EXPECT_EQ(zoomOnPress(c.player, c.computer), c.press) << c.player << " " << c.computer;
  }
}

}  // namespace
}  // namespace qx::periodic
