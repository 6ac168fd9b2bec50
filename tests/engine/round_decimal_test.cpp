// roundDecimal: factor repair, magnitude count, snap, decimal cleaning, and the rules of
// fuel economy and temperature.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "converter/engine/number_text.h"
#include "converter/engine/round_decimal.h"
#include "converter/engine/rounding.h"

namespace qx::engine {
namespace {

TEST(RoundHalfUp, HalvesGoUp) {
  // Halves go towards positive infinity, so -2.5 gives -2 where std::round gives -3.
  // 0.49999999999999994 is the double next below one half: adding 0.5 to it rounds to 1, so a
  // plain floor(x + 0.5) would fail here. Results of zero from negative input keep their minus
  // sign.
  const std::pair<double, double> kCases[] = {
      {2.5, 3},   {1.5, 2},   {-2.5, -2}, {-2.6, -3}, {0.49999999999999994, 0},
      {-0.5, -0.0}, {4.0, 4}, {1e300, 1e300}, {-1.5, -1}, {-2.51, -3}, {99.5, 100}, {42.4, 42}};
  for (const auto& [x, r] : kCases) {
    EXPECT_EQ(roundHalfUp(x), r) << x;
    EXPECT_EQ(std::signbit(roundHalfUp(x)), std::signbit(r)) << x;
  }
  EXPECT_TRUE(std::isnan(roundHalfUp(std::nan(""))));
  EXPECT_EQ(roundHalfUp(HUGE_VAL), HUGE_VAL);
  EXPECT_EQ(roundHalfUp(-0.3), 0.0);
  EXPECT_TRUE(std::signbit(roundHalfUp(-0.3)));
}

// 1e22 is the last power of ten that a double holds exactly. Beyond it, and for negative
// exponents, the result must be the same double as the literal, and 10^309 is past the range and
// gives infinity.
TEST(Pow10, NearestPowers) {
  EXPECT_EQ(pow10(0), 1.0);
  EXPECT_EQ(pow10(22), 1e22);
  EXPECT_EQ(pow10(23), 1e23);  // not 1e22 * 10
  EXPECT_EQ(pow10(255), 1e255);
  EXPECT_EQ(pow10(-2), 0.01);
  EXPECT_EQ(pow10(-242), 1e-242);
  EXPECT_EQ(pow10(309), HUGE_VAL);
}

TEST(FactorRepair, CutRepeatingDecimalsOnly) {
  struct Case {
    double cell;
    double works_as;
  };
  // Each of these cells was cut at 15 significant digits inside a run of one repeating digit, and
  // the repair yields the double nearest to the endless decimal: 1.33333333333333 becomes 4/3 and
  // 2.99999999999999 becomes 3. The comparison is exact, so one bit off fails.
  const Case kRepaired[] = {
      {1.33333333333333, 1.3333333333333333},  {83.3333333333333, 83.33333333333333},
      {333333.333333333, 333333.3333333333},   {25199576.1111111, 25199576.111111112},
      {293071070172.222, 293071070172.2222},  {2.99999999999999, 3.0},
  };
  for (const Case& c : kRepaired) EXPECT_EQ(repairFactor(c.cell), c.works_as) << c.cell;
  // Cells that must come back bit for bit: short decimals, whole numbers and long tails without
  // such a run. 1.3333 and 0.333333333333333 also stay, although their digits repeat.
  const double kLeftAlone[] = {3.6,  25.4,    1.5,     1.44,   91.44,   16093.44,
                               12173048172663.5, 9.4607304725808e21, 1.3333, 1000,
                               0.333333333333333, 3.28083989501312};
  for (double cell : kLeftAlone) EXPECT_EQ(repairFactor(cell), cell) << cell;
}

TEST(MagnitudeCount, Boundaries) {
  // The count steps up at 1.5 times a power of ten, not at the power itself: from 1.5 x 10^k it is
  // k + 2, so 14.9 gives 2 and 15 gives 3. It never takes the value 1 in these cases, stops at
  // 256, and is 0 for negative numbers and NaN.
  const std::pair<double, int> kCases[] = {
      {1.49, 0}, {1.5, 2},  {14.9, 2},     {15, 3},     {150, 4},     {12, 2},
      {1, 0},    {0.3, 0},  {-25, 0},      {1499, 4},   {1500, 5},    {1.4e254, 255},
      {1.5e254, 256},       {1e300, 256},  {HUGE_VAL, 256},           {std::nan(""), 0},
  };
  for (const auto& [num, count] : kCases) EXPECT_EQ(magnitudeCount(num), count) << num;
}

struct RoundCase {
  double facteur;
  double num;
  std::string text;
};

TEST(RoundDecimal, FactorsOfOneAndMore) {
  // The count of num, not of the factor, sets how near a whole number the product must be to snap
  // to it. 1.12 x 25 gives 28.000000000000004; 25 has count 3, which allows 1E-11, so the result
  // is 28. 2.0000000001 has count 2, which allows only 1E-12, and stays.
  const RoundCase kCases[] = {
      {3.28083989501312, 12, "39.37007874015744"},   // no snap: far from 39
      {1.12, 25, "28"},                              // within 1E-11 at count 3
      {1.12, -25, "-28.000000000000004"},            // negative products stay
      {14.5833333333333, 12, "175"},                 // within 1E-12 at count 2
      {83.3333333333333, 0.5, "41.666666666666664"}, // the repaired factor
      {1, 0.99999999999999, "0.99999999999999"},     // products up to 1 stay
      {1, 2.00000000000001, "2"},                    // snapped at 1E-12
      {1, 2.0000000001, "2.0000000001"},
      {100, 1234, "123400"},
      {1, 1e21, "1E+21"},
      {1, 1.5e-7, "1.5E-7"},
      {1, 0.000001, "0.000001"},
      {1000, HUGE_VAL, "INFINITY"},
      {1000, std::nan(""), "NAN"},
  };
  for (const RoundCase& c : kCases) {
    EXPECT_EQ(numberText(roundDecimal(c.facteur, c.num), true), c.text)
        << c.facteur << " x " << c.num;
  }
}

TEST(RoundDecimal, FactorsBelowOneAreCleaned) {
  // Here the product is cleaned at the first power of ten that makes it whole: 0.1 x 3 is
  // 0.30000000000000004 in doubles and comes out as 0.3. 1E-251 is still found, while 1E-303 is
  // lost to 0. Infinity and NaN pass through unchanged.
  const RoundCase kCases[] = {
      {0.1, 3, "0.3"},
      {0.001, 1234, "1.234"},
      {0.0833333333333333, 12, "0.9999999999999996"},  // whole at 10^16
      {0.01, -7, "-0.07"},
      {0.5, HUGE_VAL, "INFINITY"},
      {0.5, std::nan(""), "NAN"},
      {std::nan(""), 2, "NAN"},
      {0.001, 1e-300, "0"},   // below about 5E-256 nothing is whole
      {0.1, 1e-250, "1E-251"},
      {0, 5, "0"},
  };
  for (const RoundCase& c : kCases) {
    EXPECT_EQ(numberText(roundDecimal(c.facteur, c.num), true), c.text)
        << c.facteur << " x " << c.num;
  }
}

TEST(RoundDecimal, CategoryRules) {
  const CategoryRule ordinary{};
  EXPECT_EQ(roundDecimal(ordinary, 0.1, 3), 0.3);
  // Between a volume and a distance figure the relation is inverse, so the factor is divided by
  // the number: 235.214583333333 / 5 = 47.0429166666666, and 0 gives infinity. Two figures of the
  // same kind are multiplied.
  const CategoryRule differentKinds{FuelEconomyRule{FuelKind::Volume, FuelKind::Distance}};
  EXPECT_EQ(numberText(roundDecimal(differentKinds, 235.214583333333, 5)), "47.0429166666666");
  EXPECT_EQ(roundDecimal(differentKinds, 235.214583333333, 0), HUGE_VAL);
  const CategoryRule sameKinds{FuelEconomyRule{FuelKind::Volume, FuelKind::Volume}};
  EXPECT_EQ(numberText(roundDecimal(sameKinds, 23.4137184115523, 5)), "117.06859205776149");
  const CategoryRule celsiusToFahrenheit{
      TemperatureRule{TemperatureScale::Celsius, TemperatureScale::Fahrenheit}};
  EXPECT_EQ(roundDecimal(celsiusToFahrenheit, 123.0, 100), 212);  // the factor plays no part
}

TEST(FuelKinds, FromTheName) {
  EXPECT_EQ(fuelKind("liter per 100 kilometer [l/100km]"), FuelKind::Volume);
  EXPECT_EQ(fuelKind("gallon (US) per 100 mile [gal US/100mi]"), FuelKind::Volume);
  EXPECT_EQ(fuelKind("[gCO2/km] - for Diesel 0.835 kg/l"), FuelKind::Volume);
  EXPECT_EQ(fuelKind("mile per gallon (UK) [mi/gal imp]"), FuelKind::Distance);
  EXPECT_EQ(fuelKind("kilometer per liter [km/l]"), FuelKind::Distance);
  // The name broken off after "[gCO" counts as a distance, so that beginning alone does not make a
  // volume.
  EXPECT_EQ(fuelKind("[gCO"), FuelKind::Distance);
}

TEST(TemperatureScales, FromTheName) {
  // The literal is split after A9 because the a of "aumur" is a hex digit and would be taken into
  // the escape. A lone R could begin either Réaumur or Rankine and gives no scale.
  EXPECT_EQ(temperatureScale("R\xC3\xA9" "aumur [\xC2\xB0R\xC3\xA9]"), TemperatureScale::Reaumur);
  EXPECT_EQ(temperatureScale("Rankine [\xC2\xB0Ra]"), TemperatureScale::Rankine);
  EXPECT_EQ(temperatureScale("Kelvin [\xC2\xB0K]"), TemperatureScale::Kelvin);
  EXPECT_EQ(temperatureScale("R"), std::nullopt);
  EXPECT_EQ(temperatureScale("marathon"), std::nullopt);
}

}  // namespace
}  // namespace qx::engine
