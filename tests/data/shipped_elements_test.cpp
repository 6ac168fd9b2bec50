// The element data file shipped beside the application.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "periodic/data/element_columns.h"
#include "periodic/data/element_file.h"
#include "periodic/data/element_records.h"
#include "periodic/data/field_conversion.h"
#include "utils/element.h"

namespace qx::periodic {
namespace {

// The grid's tile names, in the order the tiles are filled (tile p shows element line p).
constexpr std::array<std::string_view, 118> kTileNames = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",   "O",   "F",   "Ne",  "Na",  "Mg",  "Al",  "Si", "P",
    "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti",  "V",   "Cr",  "Mn",  "Fe",  "Co",  "Ni",  "Cu", "Zn",
    "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb",  "Sr",  "Y",   "Zr",  "Mb",  "Mo",  "Tc",  "Ru", "Rh",
    "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te",  "I",   "Xe",  "Cs",  "Ba",  "Hf",  "Ta",  "W",  "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb",  "Bi",  "Po",  "At",  "Rn",  "Fr",  "Ra",  "Rf", "Db",
    "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Uub", "Uut", "Uuq", "Uup", "Uuh", "Uus", "Uuo", "La", "Ce",
    "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb",  "Dy",  "Ho",  "Er",  "Tm",  "Yb",  "Lu",  "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk",  "Cf",  "Es",  "Fm",  "Md",  "No",  "Lr"};

// The atomic number a systematic placeholder symbol stands for (Uub: un-un-bi, 112), or 0.
int systematicNumber(std::string_view symbol) {
  // A letter's position in this string is the digit it stands for, so find() returns the digit
  // itself: n gives 0, u gives 1, b gives 2.
  static const std::string_view kRoots = "nubtqphsoe";  // 0 to 9
  // The size is tested first, so the three characters are read only when they exist. Names such as
  // H, He or U leave here with 0, which tells the caller to look the symbol up instead.
  if (symbol.size() != 3 || symbol[0] != 'U') return 0;
  int number = 0;
  // The leading capital U is already matched, so its lower-case form takes its place, because
  // kRoots holds lower-case letters only. For Uuq the number grows 1, 11, 114.
  for (char c : {'u', symbol[1], symbol[2]}) {
    const auto digit = kRoots.find(c);
    if (digit == std::string_view::npos) return 0;
    number = number * 10 + static_cast<int>(digit);
  }
  return number;
}

// Each test gets a new fixture object, so the file is read and split anew and no test sees changes
// that another made to data_.
class ShippedElementFile : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests never work on a table from
  // a file that was not opened.
  void SetUp() override {
    // The path is joined by literal concatenation, so QX_SOURCE_DIR has to be a macro that expands
    // to a string literal. Binary mode hands the line endings to the splitter as they are stored.
    std::ifstream in(QX_SOURCE_DIR "/data/elements.csv", std::ios::binary);
    ASSERT_TRUE(in) << "data/elements.csv not found";
    std::ostringstream text;
    text << in.rdbuf();
    data_ = splitElementFile(text.str());
  }
  // Elements start at index 1, so p is also the atomic number. at() throws past the end, which
  // fails the test instead of reading outside the table.
  const Row& line(std::size_t p) const { return data_.table.at(p); }
  ElementData data_;
};

TEST_F(ShippedElementFile, HoldsExactly118FullElementLines) {
  EXPECT_EQ(data_.nbElements, 118);
  EXPECT_EQ(data_.table.size(), 119u);
  EXPECT_EQ(data_.linesAdded, 0u);
  EXPECT_EQ(data_.linesPadded, 0u);
  for (std::size_t p = 0; p <= kShownElements; ++p) {
    EXPECT_EQ(line(p).size(), kReadColumns) << "line " << p;
  }
}

TEST_F(ShippedElementFile, LinesAreInAtomicNumberOrder) {
  for (std::size_t p = 1; p <= kShownElements; ++p) {
    // The comparison is between texts, so a padded "07" or " 7" would fail where "7" passes.
    EXPECT_EQ(line(p)[column::kNumber], std::to_string(p));
  }
}

// Each tile is named after one element; the grid then places tile p where element p stands.
TEST_F(ShippedElementFile, EveryTileNameNamesOneElementOfTheFile) {
  std::map<std::string, int> bySymbol;
  for (std::size_t p = 1; p <= kShownElements; ++p) {
    // emplace() leaves an existing entry alone and returns false in second, which is how a
    // repeated symbol shows up.
    EXPECT_TRUE(bySymbol.emplace(line(p)[column::kSymbol], static_cast<int>(p)).second)
        << "symbol twice: " << line(p)[column::kSymbol];
  }
  std::set<int> named;
  for (std::size_t p = 1; p <= kShownElements; ++p) {
    const std::string tile(kTileNames[p - 1]);
    // The tile written Mb is matched by hand to the element the file calls Nb. Systematic names
    // get their number from their letters, since the file has other symbols there, such as Cn at
    // 112.
    int number = tile == "Mb" ? bySymbol.at("Nb") : systematicNumber(tile);
    if (number == 0) {
      const auto found = bySymbol.find(tile);
      ASSERT_NE(found, bySymbol.end()) << "no element for tile " << tile;
      number = found->second;
    }
    // The set refuses a number that is already taken. With 118 distinct numbers at the end, no
    // element is left without a tile.
    EXPECT_TRUE(named.insert(number).second) << "two tiles for element " << number;
    // From tile 57 on, position and atomic number part: tile 57 is Hf, and La comes only at tile
    // 89.
    if (p <= 56) {
      EXPECT_EQ(number, static_cast<int>(p)) << tile;  // H to Ba: tile = line
    }
  }
  EXPECT_EQ(named.size(), 118u);
  EXPECT_EQ(line(41)[column::kSymbol], "Nb");
  EXPECT_EQ(line(112)[column::kSymbol], "Cn");
  EXPECT_EQ(line(118)[column::kSymbol], "Og");
}

TEST_F(ShippedElementFile, ReadNumericColumnsHoldNumbersOrNothing) {
  const std::regex massNumber(R"(\[\d+\])");
  for (std::size_t p = 1; p <= kShownElements; ++p) {
    for (std::size_t c :
         {column::kNumber, column::kPeriod, column::kAtomicWeight, column::kMeltingPoint,
          column::kBoilingPoint, column::kDensity, column::kElectronegativity,
          column::kAtomicRadius, column::kElectricalConductivity, column::kSpecificHeat,
          column::kHeatOfFusion, column::kHeatOfVaporization, column::kThermalConductivity}) {
      const std::string& field = line(p)[c];
      // An empty field means that no value is given, which is allowed in these columns.
      if (field.empty()) continue;
      const bool number = std::isfinite(fieldToDouble(field));
      // Elements without a stable isotope carry the mass number of their longest-lived one.
      const bool noStableIsotope = p == 43 || p == 61 || p >= 83;
      // All three conditions must hold, so "[98]" passes as the atomic weight of element 43 but
      // would fail in another column or on the line of iron.
      const bool bracketed =
          c == column::kAtomicWeight && noStableIsotope && std::regex_match(field, massNumber);
      EXPECT_TRUE(number || bracketed) << "line " << p << ", column " << c << ": " << field;
    }
  }
  EXPECT_EQ(line(43)[column::kAtomicWeight], "[98]");
  EXPECT_EQ(line(26)[column::kAtomicWeight], "55.845");
}

TEST_F(ShippedElementFile, TextColumnsFitTheLookupsOfTheScreens) {
  const std::set<std::string> blocks = {"s", "p", "d", "f"};
  const std::set<std::string> states = {"s", "l", "g"};
  for (std::size_t p = 1; p <= kShownElements; ++p) {
    const Row& row = line(p);
    SCOPED_TRACE(p);
    // The colour 0x3399FF counts as a failed lookup here, so a category in the file must not be
    // given that colour.
    EXPECT_NE(utils::element::getCouleur(row[column::kCategory]), 0x3399FFu)
        << row[column::kCategory];
    EXPECT_TRUE(blocks.count(row[column::kBlock])) << row[column::kBlock];
    EXPECT_TRUE(states.count(row[column::kState])) << row[column::kState];
    // This relies on the name columns standing side by side. A language column placed outside the
    // range from English to Italian would go unchecked.
    for (std::size_t c = column::kNameEnglish; c <= column::kNameItalian; ++c) {
      EXPECT_FALSE(row[c].empty()) << "column " << c;
    }
    EXPECT_FALSE(row[column::kConfiguration].empty());
    EXPECT_FALSE(row[column::kCas].empty());
    const int period = fieldToInt32(row[column::kPeriod]);
    EXPECT_GE(period, 1);
    EXPECT_LE(period, 7);
  }
}

TEST_F(ShippedElementFile, RecordsReadBackTheFile) {
  const std::vector<utils::element> records = buildElements(data_);
  ASSERT_EQ(records.size(), 118u);
  const utils::element& iron = records[25];
  EXPECT_EQ(iron.numero(), 26);
  EXPECT_EQ(iron.symbole(), "Fe");
  EXPECT_EQ(iron.getNom("DE"), "Eisen");
  EXPECT_EQ(iron.getNom("FR"), "Fer");
  EXPECT_EQ(iron.masse_volumique(), 7.874);
  EXPECT_EQ(iron.rayon_atomique(), 1.26);
  EXPECT_EQ(iron.category(), "Transition metals");
  EXPECT_TRUE(std::isnan(records[42].masse_atomique()));  // technetium, "[98]"
  for (std::size_t k = 0; k < records.size(); ++k) {
    EXPECT_EQ(records[k].numero(), static_cast<int>(k + 1));
  }
}

}  // namespace
}  // namespace qx::periodic
