// The pure parts of the converter screen: the rows of a category, the user category's output
// filter, the overflow estimate and the gap the unit selector fits to a list.
#include <gtest/gtest.h>

#include "converter/reference_filter.h"
#include "converter/selector_gap.h"
#include "converter/unit_rows.h"
#include "platform/ui/label_markup.h"

namespace qx::converter {
namespace {

// Checks the converter's list logic without a screen. Rows are built from a category index and the
// saved state, the user category's rows are then filtered by the input unit's reference, and the
// number of rows decides the gap between them and whether the selector must be built anew. The
// functions take all they need as arguments, so a gap fitted for one list has to be handed on to
// the next call. This helper expects a known key, as it dereferences the index unchecked.
std::size_t indexOf(std::string_view key) { return *engine::categoryIndex(key); }

TEST(UnitRows, BuiltInCategoriesListUnitsThenUserUnitsThenTheAddRow) {
  settings::ConverterState state;
  state.list_key_user[indexOf("length")] = {{"marathon", "42195"}, {"league", "4828"}};
  const Rows rows = rowsOf(indexOf("length"), state);
  ASSERT_EQ(rows.size(), 19u + 2 + 1);
  EXPECT_EQ(rows[0].label2, "meter [m]");
  EXPECT_EQ(rows[0].label, "<font size=\"18\">meter [m]</font>");
  EXPECT_EQ(rows[7].label2, "foot [ft]");
  EXPECT_EQ(rows[19].label2, "marathon");
  EXPECT_EQ(rows[20].label2, "league");
  EXPECT_EQ(rows[21].label2, "Add new unit for category length");
  EXPECT_EQ(platform::ui::parseLabelMarkup(rows[21].label).text, rows[21].label2);
  for (const auto& row : rows) {
    EXPECT_EQ(row.field(kCategoryField), "length");
    EXPECT_EQ(row.field(kValueField), "0");
    EXPECT_EQ(row.field(kOperatorField), "");
  }
  EXPECT_TRUE(isAddRow(indexOf("length"), rows, 21));
  EXPECT_FALSE(isAddRow(indexOf("length"), rows, 20));
}

struct CountCase {
  const char* key;
  std::size_t rows;
  bool addRow;
};

class RowCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(RowCounts, WithoutUserUnits) {
  const auto& c = GetParam();
  const Rows rows = rowsOf(indexOf(c.key), settings::ConverterState{});
  EXPECT_EQ(rows.size(), c.rows);
  EXPECT_EQ(rows.back().label2 == addRowText(c.key), c.addRow);
  EXPECT_EQ(isAddRow(indexOf(c.key), rows, rows.size() - 1), c.addRow);
}

// With no saved units the user category is down to its add row, so the last index tested there is
// 0.
INSTANTIATE_TEST_SUITE_P(Categories, RowCounts,
                         ::testing::Values(CountCase{"capacity", 7, true},
                                           CountCase{"temperature", 5, false},
                                           CountCase{"fuel_economy", 10, false},
                                           CountCase{"length", 20, true},
                                           CountCase{"volume", 39, true},
                                           CountCase{"user", 1, true}),
                         [](const auto& p) { return std::string(p.param.key); });

TEST(UnitRows, TheLastTemperatureRowIsAUnit) {
  const Rows rows = rowsOf(indexOf("temperature"), settings::ConverterState{});
  EXPECT_EQ(rows.back().label2, "Réaumur [°Ré]");
  EXPECT_FALSE(isAddRow(indexOf("temperature"), rows, rows.size() - 1));
}

// Each record holds name, value, reference unit and operator. Two references are interleaved on
// purpose, and the tests below rely on the positions, so a new record belongs at the end and
// changes the counts.
settings::ConverterState yarnAndLength() {
  settings::ConverterState state;
  const std::string tex = "Tex [tex]";
  state.list_user_user = {{"kilotex [ktex]", "1000", tex, "multiply"},
                          {"meter [m]", "1", "meter [m]", "multiply"},
                          {tex, "1", tex, "multiply"},
                          {"English Cotton Count [NeB]", "591", tex, "divide"},
                          {"kilometer [km]", "1000", "meter [m]", "multiply"}};
  return state;
}

TEST(UnitRows, UserCategoryRowsCarryTheirRecords) {
  const auto state = yarnAndLength();
  const Rows rows = rowsOf(engine::kUserCategory, state);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[3].label2, "English Cotton Count [NeB]");
  // In the user category this field holds the name of the reference unit; only the add row holds
  // the category key there.
  EXPECT_EQ(rows[3].field(kCategoryField), "Tex [tex]");
  EXPECT_EQ(rows[3].field(kValueField), "591");
  EXPECT_EQ(rows[3].field(kOperatorField), "divide");
  // A row can be turned back into the saved record it came from, with no field lost.
  EXPECT_EQ(recordOf(rows[3]), state.list_user_user[3]);
  EXPECT_EQ(rows[5].label2, "Add new unit for category user");
  EXPECT_EQ(rows[5].field(kCategoryField), "user");
}

TEST(ReferenceFilter, KeepsTheUnitsOfTheInputUnitsReferenceInListOrder) {
  const auto state = yarnAndLength();
  const Rows rows = rowsOf(engine::kUserCategory, state);
  // The last argument is the input unit's position in the full list. Position 3 refers to tex, so
  // positions 0, 2 and 3 pass and become 0, 1 and 2: an output index counts filtered rows, not
  // full ones.
  const Rows tex = filteredRows(rows, state.list_user_user, 3);
  ASSERT_EQ(tex.size(), 3u);
  EXPECT_EQ(tex[0].label2, "kilotex [ktex]");
  EXPECT_EQ(tex[1].label2, "Tex [tex]");  // the reference unit itself passes
  EXPECT_EQ(tex[2].label2, "English Cotton Count [NeB]");
  const Rows meters = filteredRows(rows, state.list_user_user, 4);
  ASSERT_EQ(meters.size(), 2u);
  EXPECT_EQ(meters[0].label2, "meter [m]");
  EXPECT_EQ(meters[1].label2, "kilometer [km]");
  // The add row is no unit: nothing shares its reference.
  EXPECT_TRUE(filteredRows(rows, state.list_user_user, 5).empty());
  // Here the add row is the candidate and kilotex the input; the line above has the add row as the
  // input.
  EXPECT_FALSE(hasSameReferenceUnit(rows[5], state.list_user_user, 0));
}

TEST(ReferenceFilter, ComparesReferenceNamesExactly) {
  settings::ConverterState state;
  state.list_user_user = {{"a", "1", "Ref", "multiply"}, {"b", "2", "ref", "multiply"}};
  const Rows rows = rowsOf(engine::kUserCategory, state);
  EXPECT_EQ(filteredRows(rows, state.list_user_user, 0).size(), 1u);
}

TEST(OverflowEstimate, IsTheRowsPitchTimesTheirNumberLessTheList) {
  // These cases fit a pitch of 25 plus twice the gap and a list height of 308: 7 x 45 - 308 = 7,
  // and with a gap of 7, 21 x 39 - 308 = 511.
  EXPECT_EQ(overflowEstimate(10, 7), 7);
  EXPECT_EQ(overflowEstimate(10, 18), 502);
  EXPECT_EQ(overflowEstimate(10, 17), 457);
  EXPECT_EQ(overflowEstimate(7, 21), 511);
  EXPECT_EQ(overflowEstimate(0, 39), 667);
}

struct GapCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* what;
  std::size_t rows;
  int gap;
};

class GapAfterABuild : public ::testing::TestWithParam<GapCase> {};

TEST_P(GapAfterABuild, FromTheFullGap) {
  EXPECT_EQ(fittedGap(kFullGap, GetParam().rows), GetParam().gap);
}

// Seventeen rows at full gap give 17 x 45 - 308 = 457, under the limit, so the gap stays 10. From
// 33 rows on even a gap of 0 overflows: 33 x 25 - 308 = 517.
INSTANTIATE_TEST_SUITE_P(Lists, GapAfterABuild,
                         ::testing::Values(GapCase{"capacity", 7, 10}, GapCase{"seventeen", 17, 10},
                                           GapCase{"density", 19, 9}, GapCase{"length", 20, 8},
                                           GapCase{"lengthWithMarathon", 21, 7},
                                           GapCase{"speed", 23, 6}, GapCase{"mass", 31, 1},
                                           GapCase{"thirtyTwo", 32, 1}, GapCase{"energy", 33, 0},
                                           GapCase{"volume", 39, 0}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST(GapFitting, AGapOfZeroStaysForALongListAndComesBackForAShortOne) {
  int gap = fittedGap(kFullGap, 39);  // volume
  EXPECT_EQ(gap, 0);
  // The result depends on the starting gap: 20 rows fit to 8 from the full gap but stay at 0 from
  // 0.
  gap = fittedGap(gap, 20);  // length right after: neither loop moves
  EXPECT_EQ(gap, 0);
  gap = fittedGap(gap, 7);  // capacity
  EXPECT_EQ(gap, 10);
  // From a lowered gap a long list finds its gap again: down from 7, then up.
  EXPECT_EQ(fittedGap(7, 19), 9);
}

// The fitted gap is the smallest that still overflows. For 23 rows a gap of 6 gives 23 x 37 - 308
// = 543, above the limit, and 5 gives 497, below it.
TEST(GapFitting, TheEstimateEndsJustAboveTheLimitForLongLists) {
  for (std::size_t n = 18; n <= 32; ++n) {
    const int g = fittedGap(kFullGap, n);
    EXPECT_GT(overflowEstimate(g, n), kOverflowLimit) << n;
    // There is no gap below 0 to compare with.
    if (g > 0) {
      EXPECT_LT(overflowEstimate(g - 1, n), kOverflowLimit) << n;
    }
  }
}

struct BuildCase {
  bool exists;
  int gap;
  std::size_t rows;
  bool build;
};

class SelectorBuild : public ::testing::TestWithParam<BuildCase> {};

// A selector is reused only if it exists, stands at the full gap and the list has at most 17 rows.
TEST_P(SelectorBuild, Rule) {
  const auto& c = GetParam();
  EXPECT_EQ(selectorNeedsBuild(c.exists, c.gap, c.rows), c.build);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectorBuild,
    ::testing::Values(BuildCase{false, 10, 7, true},    // none yet
                      BuildCase{true, 10, 7, false},    // short list, full gap: shown again
                      BuildCase{true, 10, 17, false},   // the longest short list
                      BuildCase{true, 10, 18, true},    // long lists: always anew
                      BuildCase{true, 0, 39, true},
                      BuildCase{true, 0, 7, true},      // short after long: gap back
                      BuildCase{true, 9, 17, true}));

}  // namespace
}  // namespace qx::converter
