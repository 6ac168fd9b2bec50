// Shipped units the user removed: recorded under the shipped document's version text, written
// as the last child of root, read back, and left out of the merge while that version stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "platform/services/device.h"
#include "settings/document_reader.h"
#include "settings/document_writer.h"
#include "settings/merge.h"
#include "settings/removed_units.h"
#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

using engine::UserRefUnit;
using engine::UserUnit;

// Slots of the two categories in list_key_user. They depend on the order of the categories, so a
// category inserted before mass would shift the second.
constexpr std::size_t kLength = 0, kMass = 11;
// Must stay above kNeB, which copies it during initialization. It is also spliced unescaped into
// the XML texts below, so it can hold no quote, ampersand or angle bracket.
const std::string kTex = "Tex [tex](weight of yarn in g per kilometer)";
// Has to match a reference unit of the shipped document; otherwise record_removal would pass it
// over, as it does the skein below.
const UserRefUnit kNeB{"English Cotton Count [NeB]", "591", kTex, "divide"};

class RemovedUnits : public MergeRig {
 protected:
  // The state of a first start.
  void firstStart() { merge_config(state, shipped, shipped, log); }
  // Compares names alone, so a unit with the same name but another value counts as present;
  // hasRecord compares whole records.
  bool hasLength(const std::string& name) const {
    const auto& l = state.converter.list_key_user[kLength];
    return std::any_of(l.begin(), l.end(), [&](const UserUnit& u) { return u.name == name; });
  }
  bool hasRecord(const UserRefUnit& r) const {
    const auto& l = state.converter.list_user_user;
    return std::find(l.begin(), l.end(), r) != l.end();
  }
};

TEST_F(RemovedUnits, OnlyShippedUnitsAreRecordedOnceUnderTheShippedVersion) {
  firstStart();
  auto& c = state.converter;
  record_removal(c, kLength, UserUnit{"marathon", "42195"});
  record_removal(c, kLength, UserUnit{"marathon", "42195"});
  record_removal(c, kLength, UserUnit{"marathon", "42195.0"});  // not the shipped one
  record_removal(c, kMass, UserUnit{"marathon", "42195"});      // not shipped in mass
  record_removal(c, kNeB);
  record_removal(c, UserRefUnit{"skein", "2", "hank", "multiply"});
  // Six calls leave two records. The repeated marathon adds nothing, and "42195.0" fails although
  // it is the same number, because values are compared as text. A unit of a category is stored
  // with empty reference and operator, and a reference unit goes under "user".
  EXPECT_EQ(c.removed_shipped,
            (std::vector<RemovedUnit>{{"length", {"marathon", "42195", "", ""}, "7"},
                                      {"user", kNeB, "7"}}));
}

// The same marathon is recorded after a first start. Here no merge has told the converter which
// units are shipped, so there is nothing to match it against.
TEST_F(RemovedUnits, NothingIsRecordedWhenNoShippedDocumentWasMerged) {
  record_removal(state.converter, kLength, UserUnit{"marathon", "42195"});
  EXPECT_TRUE(state.converter.removed_shipped.empty());
}

TEST_F(RemovedUnits, AreWrittenLastAndReadBack) {
  firstStart();
  auto& c = state.converter;
  // The list is emptied before the removal is recorded, so record_removal has to recognise the
  // marathon by what the merge noted as shipped, not by the current list.
  c.list_key_user[kLength].clear();
  record_removal(c, kLength, UserUnit{"marathon", "42195"});
  // The find must succeed, since erasing at end() is undefined; kNeB therefore has to equal the
  // merged record in every field.
  c.list_user_user.erase(std::find(c.list_user_user.begin(), c.list_user_user.end(), kNeB));
  record_removal(c, kNeB);
  const std::string text = write_document(state);
  const auto lines = splitLines(text);
  // Guards the indexes below: size() is unsigned, and with fewer than six lines size() - 6 would
  // wrap around.
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[lines.size() - 6], "  </UserUnit_user>");
  EXPECT_EQ(lines[lines.size() - 5], "  <removed_units>");
  // The empty reference and operator are left out of the element. They read back as empty texts,
  // which is why the round trip at the end still gives equal records.
  EXPECT_EQ(lines[lines.size() - 4],
            R"(    <unit Category="length" UnitName="marathon" UnitValue="42195" Version="7"/>)");
  EXPECT_EQ(lines[lines.size() - 3],
            "    <unit Category=\"user\" UnitName=\"English Cotton Count [NeB]\" UnitValue=\"591\" "
            "UnitReference=\"" + kTex + "\" UnitOperator=\"divide\" Version=\"7\"/>");
  EXPECT_EQ(lines[lines.size() - 2], "  </removed_units>");
  // Also holds the text to ending without a newline, since splitLines would otherwise return an
  // empty last line.
  EXPECT_EQ(lines.back(), "</root>");
  EXPECT_EQ(doc(text).removedUnits, c.removed_shipped);
}

TEST_F(RemovedUnits, ADocumentWithoutRemovalsHasNoSuchElement) {
  firstStart();
  EXPECT_EQ(write_document(state).find("removed_units"), std::string::npos);
}

TEST_F(RemovedUnits, StayOutOfTheMergeWhileTheVersionStands) {
  mergeUser("<prefs><version>7</version><versionT>1.0.7</versionT></prefs>"
            "<UserUnit_length><unit UnitName=\"pace\" UnitValue=\"0.75\"/></UserUnit_length>"
            "<removed_units>"
            "<unit Category=\"length\" UnitName=\"marathon\" UnitValue=\"42195\" Version=\"7\"/>"
            "<unit Category=\"user\" UnitName=\"English Cotton Count [NeB]\" UnitValue=\"591\" "
            "UnitReference=\"" + kTex + "\" UnitOperator=\"divide\" Version=\"7\"/>"
            "</removed_units>");
  EXPECT_EQ(state.converter.list_key_user[kLength], (std::vector<UserUnit>{{"pace", "0.75"}}));
  EXPECT_FALSE(hasRecord(kNeB));
  // The shipped document has six reference units, and the removed one is held back.
  EXPECT_EQ(state.converter.list_user_user.size(), 5u);
  EXPECT_EQ(state.converter.removed_shipped.size(), 2u);  // kept for the next write
}

// The same marathon stands in the user's list and among the removals. The list wins, and the
// shipped twin is not added beside it, so exactly one remains.
TEST_F(RemovedUnits, NeverTakeAUnitOfTheUsersOwnList) {
  mergeUser("<UserUnit_length><unit UnitName=\"marathon\" UnitValue=\"42195\"/></UserUnit_length>"
            "<removed_units>"
            "<unit Category=\"length\" UnitName=\"marathon\" UnitValue=\"42195\" Version=\"7\"/>"
            "</removed_units>");
  EXPECT_EQ(state.converter.list_key_user[kLength],
            (std::vector<UserUnit>{{"marathon", "42195"}}));
}

// Version "6" differs from the shipped "7", and the second record has no Version, which reads as
// empty and differs too. Both units come back, and both records leave the state, so a later write
// does not carry them.
TEST_F(RemovedUnits, LapseUnderAnotherShippedVersion) {
  mergeUser("<removed_units>"
            "<unit Category=\"length\" UnitName=\"marathon\" UnitValue=\"42195\" Version=\"6\"/>"
            "<unit Category=\"user\" UnitName=\"English Cotton Count [NeB]\" UnitValue=\"591\" "
            "UnitReference=\"" + kTex + "\" UnitOperator=\"divide\"/>"
            "</removed_units>");
  EXPECT_TRUE(hasLength("marathon"));
  EXPECT_TRUE(hasRecord(kNeB));
  EXPECT_TRUE(state.converter.removed_shipped.empty());
  // Looks for a word of the log message, so rewording that message means changing this line too.
  EXPECT_TRUE(logged("lapses"));
}

TEST_F(RemovedUnits, StandAsStoredWhenTheUsersDocumentIsMergedAlone) {
  // No shipped document: nothing to judge a lapse by, nothing to record a removal against.
  const SettingsDocument user = doc(rootWith(
      "<UserUnit_length><unit UnitName=\"pace\" UnitValue=\"0.75\"/></UserUnit_length>"
      "<removed_units>"
      "<unit Category=\"length\" UnitName=\"marathon\" UnitValue=\"42195\" Version=\"7\"/>"
      "</removed_units>"));
  merge_config(state, user, SettingsDocument{}, log);
  EXPECT_EQ(state.converter.removed_shipped, user.removedUnits);
  EXPECT_FALSE(state.converter.shipped.known);
  // With shipped.known false, removing the user's own pace adds no record, and the list stays
  // equal to the stored one.
  record_removal(state.converter, kLength, UserUnit{"pace", "0.75"});
  EXPECT_EQ(state.converter.removed_shipped, user.removedUnits);
  // The write keeps the record with its version text, so it can count again once a shipped
  // document of version 7 is back.
  EXPECT_NE(write_document(state).find("UnitName=\"marathon\" UnitValue=\"42195\" Version=\"7\""),
            std::string::npos);
}

// The misspelt category is deliberate: it names no list, so the record never reaches the state,
// the marathon stays, and the log quotes the unknown text.
TEST_F(RemovedUnits, OfNoCategoryAreSkipped) {
  mergeUser("<removed_units>"
            "<unit Category=\"lenght\" UnitName=\"marathon\" UnitValue=\"42195\" Version=\"7\"/>"
            "</removed_units>");
  EXPECT_TRUE(hasLength("marathon"));
  EXPECT_TRUE(state.converter.removed_shipped.empty());
  EXPECT_TRUE(logged("lenght"));
}

// A record holds the fields of its category's units: a pair has no reference and no operator,
// whatever a hand-edited document gives it, so a restart finds the record it wrote.
struct RecordCase {
  const char* name;
  const char* record;  // the unit element inside removed_units
  bool marathonRemoved;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class RemovalRecordRestart : public RemovedUnits,
                             public ::testing::WithParamInterface<RecordCase> {};

TEST_P(RemovalRecordRestart, TheSecondStartFindsTheStateOfTheFirst) {
  mergeUser(std::string("<removed_units>") + GetParam().record + "</removed_units>");
  const SettingsState first = state;
  const std::string written = write_document(first);
  state = SettingsState{};
  merge_config(state, doc(written), shipped, log);
  EXPECT_EQ(state.converter.removed_shipped, first.converter.removed_shipped);
  EXPECT_EQ(state, first);
  EXPECT_EQ(write_document(state), written);
  EXPECT_EQ(hasLength("marathon"), !GetParam().marathonRemoved);
}

INSTANTIATE_TEST_SUITE_P(
    Records, RemovalRecordRestart,
    ::testing::Values(
        RecordCase{"PairWithAnOperator",
                   R"(<unit Category="length" UnitName="a" UnitValue="1" UnitOperator="divide" )"
                   R"(Version="7"/>)",
                   false},
        RecordCase{"ShippedPairWithAReferenceAndOperator",
                   R"(<unit Category="length" UnitName="marathon" UnitValue="42195" )"
                   R"(UnitReference="meter [m]" UnitOperator="multiply" Version="7"/>)",
                   true},
        RecordCase{"RecordOfTheUserCategory",
                   R"x(<unit Category="user" UnitName="English Cotton Count [NeB]" )x"
                   R"x(UnitValue="591" UnitReference="Tex [tex](weight of yarn in g per )x"
                   R"x(kilometer)" UnitOperator="divide" Version="7"/>)x",
                   false},
        RecordCase{"UserRecordWithoutOperator",
                   R"(<unit Category="user" UnitName="x" UnitValue="2" UnitReference="y" )"
                   R"(Version="7"/>)",
                   false}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx::settings::test
