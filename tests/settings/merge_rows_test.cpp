// Saved rows across the start-up merge: a row that named one of the user's units in the
// document it came from names the same unit in the merged list, wherever the merge put it.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services/device.h"
#include "settings/document_reader.h"
#include "settings/merge.h"
#include "settings/merge_rows.h"
#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

using engine::UserRefUnit;
using engine::UserUnit;

constexpr std::size_t kLength = 0, kMass = 11, kTemperature = 18, kUser = 29;
constexpr int kLengthUnits = 19;  // catalogue units of "length"
const std::string kTex = "Tex [tex](weight of yarn in g per kilometer)";

std::string rows(const std::string& nom, int in, int out) {
  return "<Unit Nom=\"" + nom + "\" InputIndex=\"" + std::to_string(in) + "\" OutputIndex=\"" +
         std::to_string(out) + "\"/>";
}

std::string lengthUnits(std::initializer_list<std::pair<const char*, const char*>> units) {
  std::string text = "<UserUnit_length>";
  for (const auto& [name, value] : units) {
    text += "<unit UnitName=\"" + std::string(name) + "\" UnitValue=\"" + value + "\"/>";
  }
  return text + "</UserUnit_length>";
}

std::string record(const std::string& name, const std::string& value,
                   const std::string& reference, const std::string& op) {
  return "<unit UnitName=\"" + name + "\" UnitValue=\"" + value + "\" UnitReference=\"" +
         reference + "\" UnitOperator=\"" + op + "\"/>";
}

// The user category as the app holds it after "kilometer" was added against "meter": the
// records ordered by reference name, the meter records first.
std::string userCategoryAfterAnAddition() {
  return "<UserUnit_user>" + record("meter", "1", "meter", "multiply") +
         record("kilometer", "1000", "meter", "multiply") +
         record("kilotex [ktex]", "1000", kTex, "multiply") + record(kTex, "1", kTex, "multiply") +
         record("decitex [dtex]", "0.1", kTex, "multiply") +
         record("Count Denier [den]", "0.1111111111111111", kTex, "multiply") +
         record("English Cotton Count [NeB]", "591", kTex, "divide") +
         record("Metric Count [Nm] (length in m per 1 g of mass)&quot;", "1000", kTex, "divide") +
         "</UserUnit_user>";
}

class MergeRows : public MergeRig {
 protected:
  const UserRefUnit& userRecord(int row) const {
    return state.converter.list_user_user.at(static_cast<std::size_t>(row));
  }
  std::string lengthName(int row) const {
    return state.converter.list_key_user[kLength].at(static_cast<std::size_t>(row - kLengthUnits))
        .name;
  }
};

TEST_F(MergeRows, AUserCategoryPairFollowsItsRecordsPastTheShippedOnes) {
  mergeUser("<prefs><current_unit>user</current_unit><index_input>1</index_input>"
            "<index_output>0</index_output></prefs><converter_index>" +
            rows("user", 1, 0) + "</converter_index>" + userCategoryAfterAnAddition());
  const auto& c = state.converter;
  ASSERT_EQ(c.list_user_user.size(), 8u);
  EXPECT_EQ(c.list_user_user[0].name, "kilotex [ktex]");  // the shipped ones first
  EXPECT_EQ(userRecord(c.index_key_input[kUser]).name, "kilometer");
  EXPECT_EQ(userRecord(c.index_input).name, "kilometer");
  // The output counts among the meter records, which are meter and kilometer.
  EXPECT_EQ(c.index_key_output[kUser], 0);
  EXPECT_EQ(c.index_output, 0);
}

TEST_F(MergeRows, AnOutputAmongTheReferenceFollowsItsRecord) {
  // Input decitex (row 4), output kilotex, the first of the Tex records (row 0 of them).
  mergeUser("<converter_index>" + rows("user", 4, 0) + "</converter_index>" +
            userCategoryAfterAnAddition());
  const auto& c = state.converter;
  EXPECT_EQ(userRecord(c.index_key_input[kUser]).name, "decitex [dtex]");
  EXPECT_EQ(c.index_key_output[kUser], 0);
  // Input meter, output kilometer (row 1 of the meter records).
  SettingsState again;
  merge_config(again,
               doc(rootWith("<converter_index>" + rows("user", 0, 1) + "</converter_index>" +
                            userCategoryAfterAnAddition())),
               shipped, log);
  EXPECT_EQ(again.converter.list_user_user[static_cast<std::size_t>(
                                               again.converter.index_key_input[kUser])]
                .name,
            "meter");
  EXPECT_EQ(again.converter.index_key_output[kUser], 1);
}

TEST_F(MergeRows, ABuiltInRowFollowsItsUnitWhenTheShippedOneComesBack) {
  // A document of the earlier version: marathon removed, pace added, meter into pace; the
  // shipped marathon is back in first place and pace moves down one row.
  mergeUser("<prefs><current_unit>length</current_unit><index_input>0</index_input>"
            "<index_output>19</index_output></prefs><converter_index>" +
            rows("length", 0, 19) + "</converter_index>" + lengthUnits({{"pace", "0.75"}}));
  const auto& c = state.converter;
  ASSERT_EQ(c.list_key_user[kLength].size(), 2u);
  EXPECT_EQ(c.index_key_input[kLength], 0);
  EXPECT_EQ(lengthName(c.index_key_output[kLength]), "pace");
  EXPECT_EQ(lengthName(c.index_output), "pace");
}

TEST_F(MergeRows, DuplicatesMergedAwayLeaveTheRowOnTheSurvivor) {
  // marathon, pace, pace: the second pace (row 21) and the add row (row 22).
  mergeUser("<converter_index>" + rows("length", 22, 21) + "</converter_index>" +
            lengthUnits({{"marathon", "42195"}, {"pace", "0.75"}, {"pace", "0.75"}}));
  const auto& c = state.converter;
  ASSERT_EQ(c.list_key_user[kLength].size(), 2u);
  EXPECT_EQ(lengthName(c.index_key_output[kLength]), "pace");
  EXPECT_EQ(c.index_key_input[kLength], kLengthUnits + 2);  // the add row stays the add row
}

struct RowCase {
  const char* name;
  int row;
  int followed;
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class FollowRow : public ::testing::TestWithParam<RowCase> {};

// Before: catalogue of 3, own units a, b, a; after: c, a, b.
TEST_P(FollowRow, NamesTheSameUnit) {
  const std::vector<UserUnit> before = {{"a", "1"}, {"b", "2"}, {"a", "1"}};
  const std::vector<UserUnit> after = {{"c", "3"}, {"a", "1"}, {"b", "2"}};
  EXPECT_EQ(follow_row(GetParam().row, 3, before, after, true), GetParam().followed);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FollowRow,
    ::testing::Values(RowCase{"catalogue", 2, 2}, RowCase{"first own", 3, 4},
                      RowCase{"second own", 4, 5}, RowCase{"duplicate", 5, 4},
                      RowCase{"add row", 6, 6}, RowCase{"past the add row", 9, 9},
                      RowCase{"negative", -1, -1}),
    [](const auto& p) {
      std::string n = p.param.name;
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

TEST(FollowRowGone, AUnitNoLongerThereFallsBackToTheFirstRow) {
  const std::vector<UserUnit> before = {{"a", "1"}};
  EXPECT_EQ(follow_row(3, 3, before, {}, true), 0);
  // Without an add row, the row after the own units is past the end and stays.
  EXPECT_EQ(follow_row(4, 3, before, before, false), 4);
}

TEST(FollowUserRows, InputAndOutputFollowTheirRecords) {
  const std::vector<UserRefUnit> before = {
      {"m", "1", "m", "multiply"}, {"km", "1000", "m", "multiply"}, {"t", "1", "t", "multiply"}};
  const std::vector<UserRefUnit> after = {
      {"t", "1", "t", "multiply"}, {"x", "2", "m", "multiply"}, {"m", "1", "m", "multiply"},
      {"km", "1000", "m", "multiply"}};
  EXPECT_EQ(follow_user_rows(1, 0, before, after), std::make_pair(3, 1));  // km into m
  EXPECT_EQ(follow_user_rows(0, 1, before, after), std::make_pair(2, 2));  // m into km
  EXPECT_EQ(follow_user_rows(3, 5, before, after), std::make_pair(4, 5));  // the add row
  EXPECT_EQ(follow_user_rows(7, 1, before, after), std::make_pair(7, 1));  // names nothing
  EXPECT_EQ(follow_user_rows(1, 9, before, after), std::make_pair(3, 9));  // output names none
  EXPECT_EQ(follow_user_rows(1, 0, before, {}), std::make_pair(0, 0));     // record gone
}

TEST_F(MergeRows, RowsFromTheDefaultDocumentFollowItsLists) {
  // The default's own list repeats marathon; its rows name that repeat and league.
  SettingsDocument defaults = doc(
      rootWith("<converter_index>" + rows("length", 21, 20) + "</converter_index>" +
               lengthUnits({{"marathon", "42195"}, {"league", "4828"}, {"marathon", "42195"}})));
  merge_config(state, doc(rootWith(lengthUnits({{"pace", "0.75"}}))), defaults, log);
  EXPECT_EQ(state.converter.index_key_input[kLength], kLengthUnits);
  EXPECT_EQ(lengthName(state.converter.index_key_input[kLength]), "marathon");
  EXPECT_EQ(lengthName(state.converter.index_key_output[kLength]), "league");
}

TEST_F(MergeRows, CatalogueRowsAndFormulaCategoriesAreLeftAsTheyAre) {
  mergeUser("<converter_index>" + rows("mass", 7, 29) + rows("temperature", 4, 9) +
            "</converter_index>");
  EXPECT_EQ(state.converter.index_key_input[kMass], 7);
  EXPECT_EQ(state.converter.index_key_output[kMass], 29);
  EXPECT_EQ(state.converter.index_key_input[kTemperature], 4);
  EXPECT_EQ(state.converter.index_key_output[kTemperature], 9);  // for the selector's check
}

}  // namespace
}  // namespace qx::settings::test
