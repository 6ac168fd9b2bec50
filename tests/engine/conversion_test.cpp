// Conversions as the converter screen asks for them: rows, user units, bases, direction.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "converter/engine/categories.h"
#include "converter/engine/conversion.h"
#include "converter/engine/number_bases.h"
#include "converter/engine/number_text.h"
#include "converter/engine/unit_matrix.h"
#include "converter/engine/user_rows.h"

namespace qx::engine {
namespace {

// The position of a category named by its key, as the tests name categories.
std::size_t cat(std::string_view key) { return *categoryIndex(key); }

std::size_t row(std::string_view key, std::string_view prefix) {
  const UnitMatrix& m = mat(cat(key));
  for (std::size_t u = 0; u < m.size(); ++u) {
    if (m.name(u).starts_with(prefix)) return u;
  }
  ADD_FAILURE() << "no unit " << prefix;
  return 0;
}

std::optional<std::string> forward(std::string_view key, std::string_view in,
                                   std::string_view out, std::string_view text) {
  return convertText({cat(key), row(key, in), row(key, out)}, {}, text);
}

std::optional<std::string> reverse(std::string_view key, std::string_view in,
                                   std::string_view out, std::string_view text) {
  return convertText({cat(key), row(key, in), row(key, out), Direction::Reverse}, {}, text);
}

// The result is compared as text, so its last digits and its form, such as E+21, are part of what
// is tested.
struct Case {
  std::string_view key, in, out, text, result;
};

TEST(BuiltInConversion, ForwardEdgeCases) {
  // The factor is the rounded catalogue cell: 12 meters in feet are 12 x 3.28083989501312 =
  // 39.37007874015744. Fuel economy divides a constant instead, 235.214583333333 / 5, which makes
  // 0 come out as INFINITY. Text that holds no number gives NAN, not a missing result.
  const Case kCases[] = {
      {"length", "meter", "kilometer", "1234", "1.234"},
      {"length", "meter", "centimeter", "1234", "123400"},
      {"length", "decimeter", "meter", "3", "0.3"},
      {"length", "meter", "foot", "12", "39.37007874015744"},
      {"mass", "ton long", "ton short", "25", "28"},
      {"mass", "ton long", "ton short", "-25", "-28.000000000000004"},
      {"mass", "pound [lb]", "ounce troy", "12", "175"},
      {"length", "meter", "meter", "1E21", "1E+21"},
      {"length", "meter", "meter", "1.5E-7", "1.5E-7"},
      {"length", "meter", "meter", "0.000001", "0.000001"},
      {"length", "meter", "meter", "", "NAN"},
      {"length", "meter", "meter", "abc", "NAN"},
      {"length", "lightyear", "micrometer", "1", "9.4607304725808E+21"},
      {"length", "meter", "kilometer", "1e-300", "0"},
      {"fuel_economy", "liter", "mile per gallon (US)", "5", "47.0429166666666"},
      {"fuel_economy", "liter", "kilometer per liter", "5", "20"},
      {"fuel_economy", "liter", "[gCO2/km] - for gasoline", "5", "117.06859205776149"},
      {"fuel_economy", "liter", "mile per gallon (US)", "0", "INFINITY"},
      {"fuel_economy", "kilometer per liter", "liter", "20", "5"},
  };
  for (const Case& c : kCases) {
    // A missing result equals no text, so it fails this comparison too.
    EXPECT_EQ(forward(c.key, c.in, c.out, c.text), c.result)
        << c.key << ": " << c.text << " " << c.in << " in " << c.out;
  }
}

TEST(BuiltInConversion, ReverseReadsTheOutputSide) {
  // The output field is typed into: from the output unit to the input unit.
  EXPECT_EQ(reverse("length", "kilometer", "meter", "1234"), "1.234");
  // The input unit is Celsius and the typed 212 is in Fahrenheit, so the answer of 100 is in
  // Celsius.
  EXPECT_EQ(reverse("temperature", "Celsius", "Fahrenheit", "212"), "100");
  EXPECT_EQ(reverse("fuel_economy", "liter", "mile per gallon (US)", "20"),
            "11.76072916666665");
}

// Every formula, from each scale's boiling point of water; the digits show the order in
// which each formula is evaluated.
TEST(TemperatureConversion, WholeTable) {
  // Two letters are enough to tell the five scales apart. Boiling water gives 671.6700000000001 in
  // Ra from Ce but 671.67 from Ke, so a formula rewritten in an algebraically equal form, or sent
  // through another scale, can break these texts.
  const Case kCases[] = {
      {"temperature", "Ce", "Ke", "100", "373.15"},
      {"temperature", "Ce", "Fa", "100", "212"},
      {"temperature", "Ce", "Ra", "100", "671.6700000000001"},
      {"temperature", "Ce", "R\xC3\xA9", "100", "80"},
      {"temperature", "Ke", "Ce", "373.15", "100"},
      {"temperature", "Ke", "Fa", "373.15", "211.99999999999994"},
      {"temperature", "Ke", "Ra", "373.15", "671.67"},
      {"temperature", "Ke", "R\xC3\xA9", "373.15", "79.99999999999997"},
      {"temperature", "Fa", "Ce", "212", "100"},
      {"temperature", "Fa", "Ke", "212", "373.15"},
      {"temperature", "Fa", "Ra", "212", "671.6700000000001"},
      {"temperature", "Fa", "R\xC3\xA9", "212", "80"},
      {"temperature", "Ra", "Ce", "671.67", "99.99999999999997"},
      {"temperature", "Ra", "Ke", "671.67", "373.15"},
      {"temperature", "Ra", "Fa", "671.67", "211.99999999999994"},
      {"temperature", "Ra", "R\xC3\xA9", "671.67", "79.99999999999997"},
      {"temperature", "R\xC3\xA9", "Ce", "80", "100"},
      {"temperature", "R\xC3\xA9", "Ke", "80", "373.15000000000003"},
      {"temperature", "R\xC3\xA9", "Fa", "80", "212"},
      {"temperature", "R\xC3\xA9", "Ra", "80", "671.6700000000001"},
      {"temperature", "Ce", "Ce", "36.6", "36.6"},
      // The named examples.
      {"temperature", "Ce", "Fa", "-40", "-40"},
      {"temperature", "Ke", "Fa", "0", "-459.67"},
      {"temperature", "Fa", "Ce", "32", "0"},
      {"temperature", "Ra", "Fa", "491.67", "32"},
      {"temperature", "Ke", "R\xC3\xA9", "273.15", "-2.5263741715914672E-14"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(forward(c.key, c.in, c.out, c.text), c.result) << c.in << " -> " << c.out;
  }
}

TEST(Bases, EntryAndResultFollowTheDirection) {
  const std::size_t meter = 0;
  ConverterChoice choice{cat("length"), meter, meter};
  choice.inputBase = 1;  // BIN
  EXPECT_EQ(convertText(choice, {}, "1012"), "5");
  EXPECT_EQ(convertText(choice, {}, "2"), "NAN");
  choice.inputBase = 3;  // HEX
  EXPECT_EQ(convertText(choice, {}, "1E"), "30");
  choice.inputBase = 0;
  EXPECT_EQ(convertText(choice, {}, "1E3"), "1000");
  EXPECT_EQ(convertText(choice, {}, "1A"), "1");
  choice.outputBase = 3;
  EXPECT_EQ(convertText(choice, {}, "255"), "FF");
  // Reverse: the output field (DEC) is read, the input field (HEX) written.
  choice = {cat("length"), meter, meter, Direction::Reverse, 3, 0};
  EXPECT_EQ(convertText(choice, {}, "255"), "FF");
  EXPECT_EQ(convertText(choice, {}, "FF"), "NAN");
}

TEST(Bases, ButtonCycleOfOneField) {
  // What a base button does: read the field in its base, write it in the next one.
  std::string text = "255";
  std::size_t base = 0;
  const char* kExpected[] = {"11111111", "377", "FF", "255"};
  for (const char* expected : kExpected) {
    // The field must be read before base moves on, because the text is still written in the old
    // base.
    const double value = readField(text, base);
    base = nextBase(base);
    text = base_conversion(base, value);
    EXPECT_EQ(text, expected);
  }
  // An empty field reads as no number, and this carries through to the text in BIN as well.
  EXPECT_EQ(base_conversion(1, readField("", 0)), "NAN");
  // Index 2 is octal, so 17 is 1 x 8 + 7 = 15, and reading ends at the point.
  EXPECT_EQ(base_conversion(0, readField("17.5", 2)), "15");  // the fraction is lost
}

class UserUnitsOfLength : public ::testing::Test {
 protected:
  // User units follow the catalogue rows, so the first one has row 19. If "length" gains a unit,
  // this number must change too, or the rows below point at the wrong units.
  static constexpr std::size_t kUnits = 19;  // catalogue units of "length"
  // The second text is the size of the unit in meters, the first unit of the category.
  std::vector<UserUnit> units{{"marathon", "42195"}, {"league", "4828.032"}};

  std::optional<std::string> convert(std::size_t in, std::size_t out, std::string_view text,
                                     Direction direction = Direction::Forward) {
    return convertText({cat("length"), in, out, direction}, {units, {}, {}}, text);
  }
};

TEST_F(UserUnitsOfLength, OnEitherOrBothSides) {
  const std::size_t km = 1, marathon = kUnits, league = kUnits + 1;
  EXPECT_EQ(convert(marathon, km, "1"), "42.195");
  EXPECT_EQ(convert(km, marathon, "42.195"), "1");
  // Neither side is a catalogue unit, so the factor comes from the two user values alone.
  EXPECT_EQ(convert(marathon, league, "1"), "8.739585818818101");  // 42195 / 4828.032
  EXPECT_EQ(convert(marathon, km, "42.195", Direction::Reverse), "1");
  EXPECT_EQ(convert(km, marathon, "1", Direction::Reverse), "42.195");
}

TEST_F(UserUnitsOfLength, RowsThatAreNoUnitLeaveTheResult) {
  const std::size_t addRow = kUnits + units.size();
  EXPECT_EQ(convert(addRow, 0, "1"), std::nullopt);
  EXPECT_EQ(convert(0, addRow, "1"), std::nullopt);
  EXPECT_EQ(convert(0, addRow + 5, "1", Direction::Reverse), std::nullopt);
  units.clear();
  EXPECT_EQ(convert(kUnits, 0, "1"), std::nullopt);
  EXPECT_EQ(convertText({kCategoryCount, 0, 0}, {}, "1"), std::nullopt);  // no category
}

TEST(UserUnits, NoScaleOrKindWithoutACatalogueName) {
  // Only an edited settings file gives these categories user units.
  const std::vector<UserUnit> edited{{"my degree", "2"}};
  EXPECT_EQ(convertText({cat("temperature"), 5, 0}, {edited, {}, {}}, "1"), std::nullopt);
  EXPECT_EQ(convertText({cat("temperature"), 0, 5}, {edited, {}, {}}, "1"), std::nullopt);
  EXPECT_EQ(convertText({cat("fuel_economy"), 10, 0}, {edited, {}, {}}, "1"), std::nullopt);
  EXPECT_EQ(convertText({cat("fuel_economy"), 10, 10}, {edited, {}, {}}, "1"), std::nullopt);
  EXPECT_EQ(convertText({cat("fuel_economy"), 0, 3}, {edited, {}, {}}, "5"), "20");
}

class UserCategory : public ::testing::Test {
 protected:
  // Each unit has a name, a size, the reference unit it is measured in and the way it relates to
  // that reference. Units convert into each other only when their references are the same, which
  // sets "tex" apart from the four others.
  std::vector<UserRefUnit> units{
      {"kilometer [km]", "1000", "meter [m]", "multiply"},
      {"meter [m]", "1", "meter [m]", "multiply"},
      {"per meter", "1", "meter [m]", "divide"},
      {"tenth per meter", "0.1", "meter [m]", "divide"},
      {"tex", "1", "gram per kilometer", "multiply"},
  };

  // Output rows filtered by the input row, as the unit selector forms them.
  std::optional<std::string> convert(std::size_t in, std::size_t out, std::string_view text,
                                     Direction direction = Direction::Forward) {
    const auto filtered = sameReferenceUnits(units, in);
    return convertText({cat("user"), in, out, direction}, {{}, units, filtered}, text);
  }
};

TEST_F(UserCategory, MultiplyAndDivide) {
  const std::size_t km = 0, meter = 1, perMeter = 2, tenth = 3;
  EXPECT_EQ(convert(km, meter, "2"), "2000");
  EXPECT_EQ(convert(km, meter, "2000", Direction::Reverse), "2");
  // A "divide" unit is turned over on its way to the reference, so 4 per meter become 1 / 4 =
  // 0.25.
  EXPECT_EQ(convert(perMeter, meter, "4"), "0.25");
  EXPECT_EQ(convert(meter, perMeter, "4"), "0.25");
  EXPECT_EQ(convert(km, km, "2"), "2");
  // Into the reference: (1 / x) x value; out of it: value / x, in that order.
  EXPECT_EQ(convert(tenth, meter, "5"), "0.020000000000000004");
  // Here 0.1 / 5 gives 0.02, while the other way (1 / 5) x 0.1 gives 0.020000000000000004. Sharing
  // one formula for both ways would change one of the texts.
  EXPECT_EQ(convert(meter, tenth, "5"), "0.02");
  EXPECT_EQ(convert(meter, tenth, "5", Direction::Reverse), "0.020000000000000004");
  // Division by zero is not an error: it produces the text INFINITY.
  EXPECT_EQ(convert(meter, perMeter, "0"), "INFINITY");
}

TEST_F(UserCategory, OutputRowsShareTheReference) {
  const auto filtered = sameReferenceUnits(units, 4);
  ASSERT_EQ(filtered.size(), 1u);
  EXPECT_EQ(filtered[0].name, "tex");
  // The four meter units include the input unit itself, so it can also be chosen as the output.
  EXPECT_EQ(sameReferenceUnits(units, 0).size(), 4u);
  EXPECT_TRUE(sameReferenceUnits(units, 5).empty());  // the add row
  EXPECT_FALSE(hasSameReferenceUnit(units[4], units, 0));
  EXPECT_TRUE(hasSameReferenceUnit(units[3], units, 0));
}

TEST_F(UserCategory, MissingRowsLeaveTheResult) {
  EXPECT_EQ(convert(5, 0, "1"), std::nullopt);   // the add row on the input side
  EXPECT_EQ(convert(4, 1, "1"), std::nullopt);   // "tex" has one output row
  EXPECT_EQ(convertText({cat("user"), 0, 0}, {{}, units, {}}, "1"), std::nullopt);  // none formed
  EXPECT_EQ(convert(4, 0, "3"), "3");
}

TEST(ConvertValue, SameAnswerAsTheText) {
  EXPECT_EQ(convertValue(cat("length"), 7, 0, Direction::Forward, {}, 1.0), 0.3048);
  EXPECT_EQ(convertValue(cat("length"), 7, 0, Direction::Reverse, {}, 1.0), 3.28083989501312);
  EXPECT_EQ(convertValue(cat("user"), 0, 0, Direction::Forward, {}, 1.0), std::nullopt);
}

}  // namespace
}  // namespace qx::engine
