// The unit catalogue: its shape, its names and every cell against the catalogue rule.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "converter/engine/categories.h"
#include "converter/engine/number_bases.h"
#include "converter/engine/number_text.h"
#include "converter/engine/unit_matrix.h"
#include "test_files.h"

namespace qx::engine {
namespace {

using testing::readTsv;

// Position of the unit whose name begins with `prefix` (the first such unit).
std::size_t position(const UnitMatrix& m, std::string_view prefix) {
  // The first match wins, so where several names begin alike the prefix must be long enough to
  // pick the right one.
  for (std::size_t u = 0; u < m.size(); ++u) {
    if (m.name(u).starts_with(prefix)) return u;
  }
  // This failure is not fatal, because a function that returns a value cannot use the fatal form.
  // The test goes on with unit 0 but is already marked as failed.
  ADD_FAILURE() << "no unit " << prefix << " in " << m.key();
  return 0;
}

// The matrix of a category named by its key, as the tests name categories.
const UnitMatrix& matOf(std::string_view key) { return mat(*categoryIndex(key)); }

double cellOf(std::string_view key, std::string_view row, std::string_view column) {
  const UnitMatrix& m = matOf(key);
  return m.cell(position(m, row), position(m, column));
}

// q rounded to 15 significant digits, halves away from zero, read back as a double.
// printf writes exact decimal digits; only an exact tie needs the long form.
double roundTo15(double q) {
  char sixteen[64];
  // One digit before the point and fifteen after it make 16 significant digits. The last of them
  // shows whether q could lie halfway between two 15-digit numbers.
  std::snprintf(sixteen, sizeof sixteen, "%.15e", q);
  char fifteen[64];
  std::snprintf(fifteen, sizeof fifteen, "%.14e", q);
  const std::string s = sixteen;
  const std::size_t e = s.find('e');
  // The character before the 'e' is the sixteenth digit. An exact tie has a 5 there, so with
  // another digit the 15-digit text is already right.
  if (s[e - 1] == '5') {
    // A double has fewer than 800 significant digits, so 1001 digits show it exactly. The buffer
    // leaves room for the sign, the point and the exponent as well.
    std::vector<char> exact(1200);
    std::snprintf(exact.data(), exact.size(), "%.1000e", q);
    const std::string x = exact.data();
    const std::size_t xe = x.find('e');
    // In a text that starts with its first digit, index 16 is the sixteenth digit. If nothing but
    // zeros follows it, the search runs on to the 'e' and the value is a tie.
    const bool tie = x.find_first_not_of('0', 17) >= xe;  // "d.ddddddddddddddd5000...0"
    if (tie) {
      // Truncate to 15 digits and step one unit away from zero.
      std::string digits = x.substr(0, 1) + x.substr(2, 14);
      // The carry begins as the one unit to be added to the last digit. It moves left only through
      // nines, and the loop ends once it is 0.
      int carry = 1;
      for (std::size_t i = digits.size(); i-- > 0 && carry;) {
        const int d = digits[i] - '0' + carry;
        digits[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
      }
      // If all fifteen digits were nines they are now zeros, and the carry becomes a new leading
      // 1. The digits are read as a whole number, so the exponent drops by 14: 1000000000000005
      // becomes 100000000000001e1, which is 1000000000000010.
      const std::string text = (carry ? "1" + digits : digits) + "e" +
                               std::to_string(std::atoi(x.c_str() + xe + 1) - 14);
      return std::strtod(text.c_str(), nullptr);
    }
  }
  // Both paths end in strtod, which gives the double nearest to the decimal text. The tests can
  // therefore compare with a literal by plain equality.
  return std::strtod(fifteen, nullptr);
}

// The fields stay as text so that each test decides how to read them. An empty rounded field marks
// a value that is a plain decimal, and the tag "distance" marks the fuel units whose rows divide
// the other way round.
struct SourceUnit {
  std::string name, value, rounded, tag;
};

// The catalogue source of the generator, by category key.
std::map<std::string, std::vector<SourceUnit>> sourceTables() {
  std::map<std::string, std::vector<SourceUnit>> tables;
  // Units are appended in file order, and the tests pair them with the catalogue by position, so
  // the order of the rows matters. Each row needs at least six fields, and field 1 is not used.
  for (const auto& f : readTsv("tools/units/unit_tables.tsv")) {
    if (f[0] == "category") continue;
    tables[f[0]].push_back({f[2], f[3], f[4], f[5]});
  }
  return tables;
}

TEST(CatalogueShape, KeysAndUnitCountsInOrder) {
  constexpr std::size_t kCounts[] = {19, 15, 38, 15, 6,  22, 19, 44, 32, 13, 13, 30, 36, 30, 7,
                                     11, 18, 30, 5,  11, 13, 15, 18, 10, 5,  13, 7,  10, 7};
  ASSERT_EQ(list_units.size(), 30u);
  EXPECT_EQ(list_units.front(), "length");
  EXPECT_EQ(list_units.back(), "user");
  std::size_t units = 0, cells = 0;
  for (std::size_t i = 0; i < 29; ++i) {
    const UnitMatrix& m = mat(i);
    EXPECT_EQ(m.key(), list_units[i]);
    EXPECT_EQ(categoryIndex(list_units[i]), i);
    EXPECT_EQ(m.size(), kCounts[i]) << m.key();
    units += m.size();
    cells += m.size() * m.size();
  }
  EXPECT_EQ(units, 512u);
  EXPECT_EQ(cells, 12280u);
  EXPECT_EQ(mat(kUserCategory).size(), 0u);
  EXPECT_EQ(matOf("user").size(), 0u);
  EXPECT_EQ(categoryIndex("users"), std::nullopt);
  EXPECT_EQ(mat(99).size(), 0u);
}

TEST(CatalogueShape, TitlesAndFirstUnits) {
  const std::pair<std::string_view, std::string_view> kExpected[] = {
      {"LENGTH", "meter [m]"},
      {"VOLUMEFLOW", "meter\xC2\xB3 per second [m\xC2\xB3/s]"},
      {"dynamic_viscosity", "Poise [Poise]=[g/(cm.s)]"},
      {"Fuel_economy", "liter per 100 kilometer [l/100km]"},
      {"MAGNETIC", "Weber [Wb]=[V.s]"},
      {"RADIATION", "Becquerel [Bq]"}};
  const std::string_view keys[] = {"length", "volumeflow", "dynamic_viscosity",
                                   "fuel_economy", "magnetic_flux", "radiation"};
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    const UnitMatrix& m = matOf(keys[i]);
    EXPECT_EQ(m.title(), kExpected[i].first);
    EXPECT_EQ(m.name(0), kExpected[i].second);
  }
}

TEST(CatalogueNames, ByteExactSpecialCharacters) {
  struct Case {
    std::string_view key;
    std::size_t position;
    std::string_view name;
  };
  const Case kCases[] = {
      {"length", 4, "micrometer [\xC2\xB5m]"},
      {"length", 6, "\xC3\xA5ngstr\xC3\xB6m [\xC3\x85]"},
      {"surface", 0, "meter\xC2\xB2 [m\xC2\xB2]"},
      {"radiation", 3, "disintegration per  second [1/s]"},
      {"radiation", 4, "disintegration per minute [1/min]"},
      {"temperature", 1, "Kelvin [\xC2\xB0K]"},
      {"temperature", 4, "R\xC3\xA9" "aumur [\xC2\xB0R\xC3\xA9]"},
      {"angle", 4, "second ['']"},
      {"mass", 26, "Atomic mass unit [u]={AMU]"},
      {"light", 12, "candela steradian per meter\xC2\xB2 [cd.sr/m\xC2\xB2)]"},
      {"force", 6, "dyne [dyn]=[g\xC2\xB7" "cm.s-2]"},
      {"speed", 20, "speed of sound in air @ -50\xC2\xB0" "C"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(matOf(c.key).name(c.position), c.name) << c.key << " " << c.position;
  }
}

TEST(CatalogueNames, DuplicatesAreTwoUnitsEach) {
  const UnitMatrix& volume = matOf("volume");
  EXPECT_EQ(volume.name(1), "decimeter\xC2\xB3 [dm\xC2\xB3]");
  EXPECT_EQ(volume.name(34), volume.name(1));
  EXPECT_EQ(volume.value(34), 0.001);
  EXPECT_EQ(volume.cell(1, 34), 1.0);
  const UnitMatrix& acceleration = matOf("acceleration");
  EXPECT_EQ(acceleration.name(2), "mile per hour per second [mph/s]");
  EXPECT_EQ(acceleration.name(11), acceleration.name(2));
  EXPECT_EQ(acceleration.value(11), 0.44704);
}

TEST(CatalogueNames, MatchTheGeneratorSource) {
  const auto source = sourceTables();
  // The check is fatal because the loop below looks up each key with at(), which would throw on a
  // missing category.
  ASSERT_EQ(source.size(), 29u);
  for (std::size_t i = 0; i < 29; ++i) {
    const UnitMatrix& m = mat(i);
    const auto& units = source.at(std::string(m.key()));
    ASSERT_EQ(units.size(), m.size()) << m.key();
    for (std::size_t u = 0; u < m.size(); ++u) EXPECT_EQ(m.name(u), units[u].name);
  }
}

// The values the cells are formed from: plain decimals exactly, expressions to the 15
// digits written beside them; and row 0 holds exactly those 15-digit figures.
TEST(CatalogueValues, DefinitionsAndFirstRow) {
  const auto source = sourceTables();
  for (std::size_t i = 0; i < 29; ++i) {
    const UnitMatrix& m = mat(i);
    // Temperature scales differ by an offset as well as a factor, so there is no value per unit to
    // compare here.
    if (m.key() == "temperature") continue;
    const auto& units = source.at(std::string(m.key()));
    for (std::size_t u = 0; u < m.size(); ++u) {
      SCOPED_TRACE(std::string(m.key()) + " " + units[u].name);
      const bool plain = units[u].rounded.empty();
      const std::string& figure = plain ? units[u].value : units[u].rounded;
      const double expected = std::strtod(figure.c_str(), nullptr);
      // The definition of an expression may carry more than 15 digits, so it is compared only
      // after rounding. A plain decimal must match exactly.
      if (plain) {
        EXPECT_EQ(m.definition(u), expected);
      }
      EXPECT_EQ(roundTo15(m.definition(u)), expected);
      // value() is held to the 15-digit figure, while definition() keeps the number before that
      // rounding.
      EXPECT_EQ(m.value(u), expected);
    }
  }
}

TEST(CatalogueValues, MendedUnits) {
  // A teaspoon is a third of the tablespoon; a metre kilogram(-force) is 9.80665 J.
  EXPECT_EQ(cellOf("volume", "meter", "teaspoon (UK)"), 0.00000591938802083333);
  // A cell is the column's value divided by the row's, so a teaspoon row under a tablespoon column
  // tells how many teaspoons fill one tablespoon.
  EXPECT_EQ(cellOf("volume", "teaspoon (UK)", "tablespoon (UK)"), 3.0);
  EXPECT_EQ(cellOf("energy", "Joule", "metre kilogram"), 9.80665);
  EXPECT_EQ(cellOf("energy", "metre kilogram", "Joule"), 0.101971621297793);
}

// Every cell is the rule applied to the values: one division, 15 digits, halves away
// from zero; fuel economy divides the other way round on a distance-per-fuel row.
TEST(CatalogueCells, EveryCellFollowsTheRule) {
  const auto source = sourceTables();
  std::size_t checked = 0;
  for (std::size_t c = 0; c < 29; ++c) {
    const UnitMatrix& m = mat(c);
    const auto& units = source.at(std::string(m.key()));
    const bool fuel = m.key() == "fuel_economy";
    const bool temperature = m.key() == "temperature";
    for (std::size_t i = 0; i < m.size(); ++i) {
      for (std::size_t j = 0; j < m.size(); ++j, ++checked) {
        double expected = 1.0;
        if (!temperature) {
          const double vi = m.definition(i);
          const double vj = m.definition(j);
          // Only the row decides the direction of the division. The tag of the column's unit plays
          // no part.
          const bool reciprocal = fuel && units[i].tag == "distance";
          // The unrounded definitions are divided, so rounding happens once, at the end. Dividing
          // the 15-digit values could change the last digit of a cell.
          expected = roundTo15(reciprocal ? vi / vj : vj / vi);
        }
        // The check is fatal, so one broken rule reports its first cell and not thousands of them.
        ASSERT_EQ(m.cell(i, j), expected) << m.key() << " cell(" << i << ", " << j << ")";
      }
    }
  }
  // The total proves that the loops really visited the whole catalogue. Empty matrices would
  // otherwise pass without a single comparison.
  EXPECT_EQ(checked, 12280u);
}

TEST(CatalogueCells, RoundingHelperBreaksTiesAwayFromZero) {
  // The digits are 1000000000000005, so the sixteenth is a lone 5. Rounding to even would give
  // 1000000000000000, but away from zero gives ...010.
  EXPECT_EQ(roundTo15(1000000000000005.0), 1000000000000010.0);  // exact ties
  EXPECT_EQ(roundTo15(123456789012345.5), 123456789012346.0);
  EXPECT_EQ(roundTo15(-123456789012345.5), -123456789012346.0);
  EXPECT_EQ(roundTo15(1234567890123455.0), 1234567890123460.0);
  EXPECT_EQ(roundTo15(1234567890123454.0), 1234567890123450.0);
  // The sum is slightly above 0.3, but its 16-digit form ends in 0, so the short path returns 0.3
  // itself.
  EXPECT_EQ(roundTo15(0.1 + 0.2), 0.3);
  EXPECT_EQ(roundTo15(2.0 / 3.0), 0.666666666666667);
}

TEST(CatalogueCells, NamedCells) {
  struct Case {
    std::string_view key, row, column;
    double cell;
  };
  // A cell tells how many row units make one column unit: a foot row under a meter column holds 1
  // / 0.3048 = 3.28083989501312. The names are prefixes, so "month (julian" may leave its bracket
  // open, and "pound [lb]" includes the symbol to single out its unit.
  const Case kCases[] = {
      {"length", "foot", "meter", 3.28083989501312},
      {"length", "meter", "kilometer", 1000},
      {"length", "meter", "lightyear", 9460730472580800},
      {"length", "nanometer", "meter", 1000000000},
      {"length", "micrometer", "lightyear", 9.4607304725808e21},
      {"speed", "kilometer per hour", "meter per second", 3.6},
      {"speed", "meter per minute", "meter per second", 60},
      {"speed", "meter per second", "speed of light", 299792458},
      {"time", "year (sideral)", "century (sideral)", 100},
      {"time", "year (julian)", "month (julian", 0.0833333333333333},
      {"angle", "grad", "quadrant", 100},
      {"angle", "degree", "revolution", 360},
      {"surface", "foot\xC2\xB2", "yard\xC2\xB2", 9},
      {"volume", "inch\xC2\xB3", "foot\xC2\xB3", 1728},
      {"mass", "ounce [oz av]", "pound [lb]", 16},
      {"density", "ounce/inch", "pound/foot", 0.00925925925925926},
      {"energy", "Joule", "ton of TNT", 4184000000},
      {"massflow", "milligram per second", "milligram per hour", 0.000277777777777778},
      {"radiation", "Becquerel", "disintegration per  second", 1},
      {"radiation", "Becquerel", "disintegration per minute", 0.0166666666666667},
      {"radiation", "disintegration per minute", "disintegration per  second", 60},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(cellOf(c.key, c.row, c.column), c.cell) << c.key << ": " << c.row << " / " << c.column;
  }
  EXPECT_EQ(numberText(cellOf("length", "foot", "meter")), "3.28083989501312");
  EXPECT_EQ(numberText(cellOf("speed", "meter per second", "foot per hour")),
            "0.0000846666666666667");
  // Number text writes 0.0000846... out in full but changes to an exponent for this smaller value.
  EXPECT_EQ(numberText(cellOf("volumeflow", "meter\xC2\xB3 per second", "liter per hour")),
            "2.77777777777778e-7");
}

TEST(CatalogueCells, FuelEconomyConstantsBothWays) {
  const UnitMatrix& m = matOf("fuel_economy");
  const std::size_t l100 = 0, mpgUs = 1, kml = 3, gasoline = 4;
  EXPECT_EQ(m.cell(l100, kml), 100);
  EXPECT_EQ(m.cell(kml, l100), 100);
  EXPECT_EQ(m.cell(mpgUs, l100), 235.214583333333);
  EXPECT_EQ(m.cell(l100, mpgUs), 235.214583333333);
  EXPECT_EQ(m.cell(gasoline, l100), 23.4137184115523);
  EXPECT_EQ(m.cell(gasoline, mpgUs), 5507.24802045728);
  EXPECT_EQ(m.cell(mpgUs, gasoline), 5507.24802045728);
  // Between two distance-per-fuel units the factor is linear: 100 / 235.21...
  EXPECT_EQ(m.cell(kml, mpgUs), 0.425143707430272);
  for (std::size_t i = 0; i < m.size(); ++i) EXPECT_EQ(m.cell(i, i), 1.0);
}

TEST(CatalogueCells, TemperatureCellsAreOne) {
  const UnitMatrix& m = matOf("temperature");
  for (std::size_t i = 0; i < 5; ++i) {
    for (std::size_t j = 0; j < 5; ++j) EXPECT_EQ(m.cell(i, j), 1.0);
  }
}

// A cell shows its digits in number text: at most 15 significant digits everywhere.
TEST(CatalogueCells, NoCellCarriesASixteenthDigit) {
  for (const UnitMatrix& m : allMatrices()) {
    for (std::size_t i = 0; i < m.size(); ++i) {
      for (std::size_t j = 0; j < m.size(); ++j) {
        char text[64];
        // Fourteen decimals after the first digit make 15 significant digits. If reading them back
        // gives the same double, the cell needs no sixteenth.
        std::snprintf(text, sizeof text, "%.14e", m.cell(i, j));
        ASSERT_EQ(std::strtod(text, nullptr), m.cell(i, j)) << m.key() << " " << i << " " << j;
      }
    }
  }
}

TEST(NumberBases, NamesAndRadixes) {
  EXPECT_EQ(current_base[0], "DEC");
  EXPECT_EQ(current_base[3], "HEX");
  EXPECT_EQ(current_base_num[1], 2);
  EXPECT_EQ(current_base_num[2], 8);
  EXPECT_EQ(radixOf(3), 16);
  // An index beyond the four bases falls back to radix 10.
  EXPECT_EQ(radixOf(7), 10);
  // The cycle wraps round, so HEX at index 3 is followed by DEC at index 0.
  EXPECT_EQ(nextBase(3), 0u);
  EXPECT_EQ(nextBase(0), 1u);
}

}  // namespace
}  // namespace qx::engine
