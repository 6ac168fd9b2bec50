// The built-in table of the 335 CODATA 2010 constants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "constants/table/mat_constantes.h"

namespace qx::constants {
namespace {

// Compares the built-in constants table with expected values, first on chosen rows and then across
// the whole table. Rows wanted by index come through this accessor, which hands out a reference
// into the table, while the sweeping tests gather names, units or counts into local containers.
// The tests only read the table and pass nothing to one another, so their order does not matter.
// Text is compared exactly, which makes a trailing space in a name and the brackets of a unit part
// of the expected value.
const Constant& row(std::size_t i) { return mat_constantes().at(i); }

TEST(ConstantsTable, FirstAndLastRows) {
  // Fatal on a wrong size, because row(334) below exists only in a table of 335 rows.
  ASSERT_EQ(mat_constantes().size(), 335u);
  EXPECT_EQ(row(0).name, "{220} lattice spacing of silicon");
  EXPECT_EQ(row(334).name, "Wien wavelength displacement law constant");
}

TEST(ConstantsTable, RowTextJoinsNameAndUnitWithOneSpace) {
  EXPECT_EQ(rowText(row(250)), "Planck constant [J.s]");
  // This name already ends in a space, so the joining space makes two before "[-]"; rowText must
  // not trim the name.
  EXPECT_EQ(rowText(row(1)), "alpha particle-electron mass ratio  [-]");
  EXPECT_EQ(rowText(row(0)), "{220} lattice spacing of silicon [m]");
  EXPECT_EQ(rowText(row(334)), "Wien wavelength displacement law constant [m.K]");
}

// One expected row. The index both selects the table row and names the test case. Whole-number
// literals such as 299792458 may initialise the double fields because they convert without loss.
struct TellingRow {
  std::size_t index;
  const char* name;
  double value;
  double uncertainty;
  const char* unit;
};

// Written as the constants screen shows them; each must be the very double of the table.
const TellingRow kTellingRows[] = {
    {0, "{220} lattice spacing of silicon", 1.920155714e-10, 3.2e-18, "[m]"},
    {1, "alpha particle-electron mass ratio ", 7294.2995361, 0.0000029, "[-]"},
    {16, "atomic mass unit-joule relationship ", 1.492417954e-10, 6.6e-18, "[J]"},
    {35, "atomic unit of mag. flux density", 235051.7464, 0.0052, "[T]"},
    {42, "Avogadro constant", 6.02214129e+23, 27000000000000000, "[mol^-1]"},
    {76, "electric constant", 8.854187817e-12, 0, "[F.m^-1]"},
    {80, "electron g factor", -2.00231930436153, 5.3e-13, "[-]"},
    {236, "neutron-proton mass difference", 2.30557392e-30, 7.6e-37, "[kg]"},
    {237, "neutron-proton mass difference energy equivalent", 2.0721465e-13, 6.8e-20, "[J]"},
    {238, "neutron-proton mass difference energy equivalent in MeV", 1.29333217, 4.2e-7, "[MeV]"},
    {239, "neutron-proton mass difference in u", 0.00138844919, 4.5e-10, "[u]"},
    {243, "Newtonian constant of gravitation ", 6.67384e-11, 8e-15, "[m^3.kg^-1.s^-2]"},
    {250, "Planck constant", 6.62606957e-34, 2.9e-41, "[J.s]"},
    {257, "Planck mass energy equivalent in GeV", 12209320000000000000.0, 730000000000000, "[GeV]"},
    {283, "Rydberg constant", 10973731.568539, 0.000055, "[m^-1]"},
    {284, "Rydberg constant times c in Hz", 3289841960364000, 17000, "[Hz]"},
    {302, "speed of light in vacuum", 299792458, 0, "[m.s^-1]"},
    {334, "Wien wavelength displacement law constant", 0.0028977721, 2.6e-9, "[m.K]"},
};

class TellingRows : public testing::TestWithParam<TellingRow> {};

// Values are compared with plain equality and no tolerance: the literal above and the table entry
// must round to the same double, so a digit lost in the table fails here.
TEST_P(TellingRows, HoldAllFourFields) {
  const TellingRow& want = GetParam();
  const Constant& got = row(want.index);
  EXPECT_EQ(got.name, want.name);
  EXPECT_EQ(got.value, want.value);
  EXPECT_EQ(got.uncertainty, want.uncertainty);
  EXPECT_EQ(got.unit, want.unit);
}

// The suffix comes from the index, as in "row250". Test names must be unique within a suite, so
// listing the same index twice in kTellingRows would clash.
INSTANTIATE_TEST_SUITE_P(ConstantsTable, TellingRows, testing::ValuesIn(kTellingRows),
                         [](const auto& c) { return "row" + std::to_string(c.param.index); });

// Comparing two sets catches both directions at once: an exact constant that gained an
// uncertainty, and a measured one whose uncertainty was lost and reads 0.
TEST(ConstantsTable, ExactlyTheSeventeenExactConstantsHaveNoUncertainty) {
  const std::set<std::string> exact = {
      "atomic unit of permittivity ",
      "characteristic impedance of vacuum ",
      "conventional value of Josephson constant",
      "conventional value of von Klitzing constant",
      "electric constant",
      "hertz-inverse meter relationship",
      "inverse meter-hertz relationship",
      "joule-kilogram relationship",
      "kilogram-joule relationship",
      "mag. constant",
      "molar mass constant",
      "molar mass of carbon-12 ",
      "natural unit of velocity ",
      "speed of light in vacuum",
      "standard acceleration of gravity ",
      "standard atmosphere",
      "standard-state pressure",
  };
  std::set<std::string> zero;
  for (const Constant& c : mat_constantes()) {
    if (c.uncertainty == 0) zero.emplace(c.name);
  }
  EXPECT_EQ(zero, exact);
}

TEST(ConstantsTable, ExactConstantsAreCutWhereThePublishedTableCutsThem) {
  std::map<std::string_view, double> values;
  // The keys are views into the table's own text, so the map is usable only as long as the table
  // stays in place.
  for (const Constant& c : mat_constantes()) values[c.name] = c.value;
  // at() throws for an unknown name, whereas operator[] would quietly insert 0 for a mistyped key.
  EXPECT_EQ(values.at("electric constant"), 8.854187817e-12);
  EXPECT_EQ(values.at("characteristic impedance of vacuum "), 376.730313461);
  // The square of 299792458 is 89875517873681764; the table holds it cut to ten digits,
  // 8.987551787e16. Computing the value instead of copying it would therefore fail.
  EXPECT_EQ(values.at("kilogram-joule relationship"), 89875517870000000.0);
}

// A swapped or misread column shows up as an uncertainty out of all proportion.
TEST(ConstantsTable, EveryValueIsFiniteAndKnownToBetterThanItsOwnSize) {
  for (std::size_t i = 0; i < mat_constantes().size(); ++i) {
    const Constant& c = row(i);
    SCOPED_TRACE(i);
    // Needed beside the ratio check below, because an infinite value would pass that one with any
    // finite uncertainty.
    EXPECT_TRUE(std::isfinite(c.value));
    EXPECT_NE(c.value, 0.0);
    EXPECT_GE(c.uncertainty, 0.0);
    // The bound is 2 % of the magnitude. fabs matters for negative rows: the electron g factor,
    // about -2.0023, allows up to 0.04 and has 5.3e-13.
    EXPECT_LT(c.uncertainty, std::fabs(c.value) / 50);
  }
}

TEST(ConstantsTable, NinetyNamesKeepOneTrailingSpace) {
  int trailing = 0;
  std::set<std::string_view> distinct;
  for (const Constant& c : mat_constantes()) {
    // Fatal, since front() and back() below are undefined on an empty name.
    ASSERT_FALSE(c.name.empty());
    EXPECT_NE(c.name.front(), ' ') << c.name;
    // With no double space anywhere, a name that ends in a space ends in exactly one.
    EXPECT_EQ(c.name.find("  "), std::string_view::npos) << c.name;
    if (c.name.back() == ' ') ++trailing;
    distinct.insert(c.name);
  }
  EXPECT_EQ(trailing, 90);
  // As many distinct names as rows means no name occurs twice, which lookups keyed by name rely
  // on.
  EXPECT_EQ(distinct.size(), 335u);
}

TEST(ConstantsTable, SeventyTwoUnitTextsInOrderOfFirstUse) {
  const std::vector<std::string_view> expected = {
      "[m]",
      "[-]",
      "[kg]",
      "[J]",
      "[MeV]",
      "[u]",
      "[kg.mol^-1]",
      "[eV]",
      "[E_h]",
      "[Hz]",
      "[m^-1]",
      "[K]",
      "[C^3.m^3.J^-2]",
      "[C^4.m^4.J^-3]",
      "[J.s]",
      "[C]",
      "[C.m^-3]",
      "[A]",
      "[C.m]",
      "[V.m^-1]",
      "[V.m^-2]",
      "[C^2.m^2.J^-1]",
      "[V]",
      "[C.m^2]",
      "[N]",
      "[J.T^-1]",
      "[T]",
      "[J.T^-2]",
      "[kg.m.s^-1]",
      "[F.m^-1]",
      "[s]",
      "[m.s^-1]",
      "[mol^-1]",
      "[eV.T^-1]",
      "[Hz.T^-1]",
      "[m^-1.T^-1]",
      "[K.T^-1]",
      "[J.K^-1]",
      "[eV.K^-1]",
      "[Hz.K^-1]",
      "[m^-1.K^-1]",
      "[ohm]",
      "[S]",
      "[Hz.V^-1]",
      "[C.kg^-1]",
      "[s^-1.T^-1]",
      "[MHz.T^-1]",
      "[A.J^-1]",
      "[C.mol^-1]",
      "[C_90.mol^-1]",
      "[GeV^-2]",
      "[W.m^2]",
      "[W.m^2.sr^-1]",
      "[m^-3]",
      "[N.A^-2]",
      "[Wb]",
      "[J.mol^-1.K^-1]",
      "[J.s.mol^-1]",
      "[J.m.mol^-1]",
      "[m^3.mol^-1]",
      "[eV.s]",
      "[MeV/c]",
      "[m^3.kg^-1.s^-2]",
      "[(GeV/c^2)^-2]",
      "[MeV.fm]",
      "[GeV]",
      "[m^2.s^-1]",
      "[m.K]",
      "[m.s^-2]",
      "[Pa]",
      "[W.m^-2.K^-4]",
      "[m^2]",
  };
  std::vector<std::string_view> firstUse;
  std::map<std::string_view, int> count;
  for (const Constant& c : mat_constantes()) {
    // operator[] starts a new unit at 0 and the increment comes after the comparison, so a unit is
    // pushed at its first row only. Row 0 pushes "[m]" and row 1 pushes "[-]".
    if (count[c.unit]++ == 0) firstUse.push_back(c.unit);
  }
  EXPECT_EQ(firstUse, expected);
  // A unit missing from the table would be inserted here with count 0 and so fail the comparison.
  EXPECT_EQ(count["[-]"], 81);
  EXPECT_EQ(count["[J]"], 23);
  EXPECT_EQ(count["[m]"], 22);
  EXPECT_EQ(count["[kg]"], 22);
  EXPECT_EQ(count["[u]"], 17);
  const auto most = std::max_element(count.begin(), count.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
  EXPECT_EQ(most->first, "[-]");
}

TEST(ConstantsTable, UnitsAreBracketedWithoutSpaces) {
  for (const Constant& c : mat_constantes()) {
    // Two brackets and at least one character between them; "[-]" is the shortest form. Fatal
    // because the next checks read both ends.
    ASSERT_GE(c.unit.size(), 3u) << c.name;
    EXPECT_EQ(c.unit.front(), '[') << c.name;
    EXPECT_EQ(c.unit.back(), ']') << c.name;
    EXPECT_EQ(c.unit.find(' '), std::string_view::npos) << c.name;
  }
}

}  // namespace
}  // namespace qx::constants
