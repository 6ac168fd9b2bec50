// The start-up merge of the user's document over the shipped default.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/services/device.h"
#include "settings/document_reader.h"
#include "settings/document_writer.h"
#include "settings/merge.h"
#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

using engine::UserRefUnit;
using engine::UserUnit;

// Feeds small documents through merge_config and checks what reaches the state: preferences, the
// version pair, saved rows and the user's units. mergeUser() merges a text over the shipped
// default, while tests that need another default build both with doc() and call merge_config
// themselves. Most preferences missing from the user's document leave their field as it was, so
// what a test or an earlier merge put into state still counts. The constants are positions in the
// per-category arrays. The last tests run remove_doublons on bare lists.
constexpr std::size_t kLength = 0, kMass = 11, kTemperature = 18, kFuel = 23, kUser = 29;
// Serves both as the name of a record and as the reference other records point to; the record for
// the reference itself has the value 1.
const std::string kTex = "Tex [tex](weight of yarn in g per kilometer)";

using Merge = MergeRig;

TEST_F(Merge, DefaultWithItselfGivesTheShippedState) {
  merge_config(state, shipped, shipped, log);
  EXPECT_EQ(state.converter.list_key_user[kLength], (std::vector<UserUnit>{{"marathon", "42195"}}));
  const auto& refs = state.converter.list_user_user;
  ASSERT_EQ(refs.size(), 6u);
  EXPECT_EQ(refs[0], (UserRefUnit{"kilotex [ktex]", "1000", kTex, "multiply"}));
  EXPECT_EQ(refs[1], (UserRefUnit{kTex, "1", kTex, "multiply"}));
  EXPECT_EQ(refs[4], (UserRefUnit{"English Cotton Count [NeB]", "591", kTex, "divide"}));
  EXPECT_EQ(refs[5].name, "Metric Count [Nm] (length in m per 1 g of mass)\"");
  for (std::size_t i = 0; i < engine::kCategoryCount; ++i) {
    EXPECT_EQ(state.converter.index_key_input[i], 0);
    EXPECT_EQ(state.converter.index_key_output[i], 0);
    if (i != kLength && i != kUser) {
      EXPECT_TRUE(state.converter.list_key_user[i].empty()) << i;
    }
  }
  EXPECT_EQ(state.converter.current_unit.documentText(), "");
  EXPECT_EQ(state.language, "UK");
  EXPECT_EQ(state.versionT, "1.0.7");
  EXPECT_EQ(state.version, 7);
  EXPECT_EQ(state.firstStart, "yes");
  EXPECT_EQ(state.current_tool.documentText(), "Converter");
}

TEST_F(Merge, PrefsOfTheUserDocumentAreTaken) {
  mergeUser("<prefs><language>FR</language><current_unit>mass</current_unit>"
            "<current_tool>menu</current_tool><firstStart>no</firstStart>"
            "<index_input>4</index_input><index_output>2.9</index_output></prefs>");
  EXPECT_EQ(state.language, "FR");
  EXPECT_EQ(state.converter.current_unit.documentText(), "mass");
  EXPECT_EQ(state.current_tool, settings::Tool::Menu);
  EXPECT_EQ(state.firstStart, "no");
  EXPECT_EQ(state.converter.index_input, 4);
  EXPECT_EQ(state.converter.index_output, 2);
}

// The document's current_tool goes back as it came: a tool's name becomes that tool, any
// other text (the shipped "Converter", an empty element, a word) is kept for the next write
// and leaves the tool as it was.
TEST_F(Merge, TheCurrentToolTextIsWrittenBackAsRead) {
  // tool is the one expected after the merge, which starts from Constants each time.
  struct Case {
    const char* text;
    Tool tool;
  };
  for (const Case& c : {Case{"menu", Tool::Menu}, Case{"periodic", Tool::Periodic},
                        Case{"converter", Tool::Converter}, Case{"constants", Tool::Constants},
                        Case{"Converter", Tool::Constants}, Case{"", Tool::Constants},
                        Case{"Menu", Tool::Constants}, Case{"quantorix", Tool::Constants}}) {
    SCOPED_TRACE(c.text);
    state = SettingsState{};
    // Differs from the initial tool, so a text that wrongly selected the converter, such as
    // "Converter", would show.
    state.current_tool = Tool::Constants;
    // An empty text is given as the self-closing element, because the same string is looked for in
    // the written document.
    const std::string element = *c.text ? "<current_tool>" + std::string(c.text) + "</current_tool>"
                                        : std::string("<current_tool/>");
    mergeUser("<prefs>" + element + "</prefs>");
    EXPECT_EQ(state.current_tool, c.tool);
    EXPECT_EQ(state.current_tool.documentText(), c.text);
    const std::string written = write_document(state);
    // The indent and the line end are part of the search, so the element must stand alone on its
    // line, with nothing added to it.
    EXPECT_NE(written.find("    " + element + "\n"), std::string::npos) << written;
    // Once a tool is entered, its name is written.
    state.current_tool = Tool::Menu;
    EXPECT_NE(write_document(state).find("<current_tool>menu</current_tool>"), std::string::npos);
  }
}

TEST_F(Merge, MissingPrefsLeaveFieldsAndUnknownOnesAreSkipped) {
  state.language = "DE";
  state.current_tool = Tool::Periodic;
  mergeUser("<prefs><colour>red</colour><index_input>3</index_input></prefs>");
  EXPECT_EQ(state.language, "DE");  // the default's "UK" is not consulted
  EXPECT_EQ(state.current_tool, settings::Tool::Periodic);
  EXPECT_EQ(state.converter.index_input, 3);
  // An unknown element is logged and skipped, and index_input after it is still read.
  EXPECT_TRUE(logged("colour"));
}

TEST_F(Merge, CurrentUnitThatIsNoCategoryMeansNoneChosenAndIsKeptAsRead) {
  struct Case {
    const char* text;
    std::optional<std::size_t> category;
  };
  const Case kCases[] = {{"furlongs", std::nullopt},
                         {"Length", std::nullopt},  // keys are exact
                         {"mass", kMass},
                         {"lenght", std::nullopt},
                         {"user", kUser},
                         {"", std::nullopt}};
  for (const Case& c : kCases) {
    mergeUser(std::string("<prefs><current_unit>") + c.text + "</current_unit></prefs>");
    EXPECT_EQ(state.converter.current_unit.category(), c.category) << c.text;
    EXPECT_EQ(state.converter.current_unit.documentText(), c.text);
  }
  EXPECT_TRUE(logged("furlongs"));
  // A category chosen later replaces the kept text.
  mergeUser("<prefs><current_unit>furlongs</current_unit></prefs>");
  state.converter.current_unit = kLength;
  EXPECT_EQ(state.converter.current_unit.documentText(), "length");
}

// userPrefs goes inside the prefs element; version and versionT are the pair expected in the
// state.
struct VersionCase {
  const char* name;
  std::string userPrefs;
  double version;
  std::string versionT;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }

// Joins the merge fixture with the parameter, so each case starts from a fresh state and the same
// shipped default.
class VersionPair : public Merge, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionPair, TakesBothFromOneDocument) {
  mergeUser("<prefs>" + GetParam().userPrefs + "</prefs>");
  // Number and text must come from one document. The user's pair is kept only if it is complete
  // and its version equals the default's; otherwise both come from the default, here 7 and
  // "1.0.7".
  EXPECT_EQ(state.version, GetParam().version);
  EXPECT_EQ(state.versionT, GetParam().versionT);
}

// The version is compared as text: "7.0" is the same number as "7" but counts as another version,
// so the text "x" gives way to "1.0.7". The second case puts versionT before version to show that
// their order does not matter.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionPair,
    ::testing::Values(
        VersionCase{"OlderVersionTakesTheDefaults",
                    "<version>6</version><versionT>1.0.6 beta</versionT>", 7, "1.0.7"},
        VersionCase{"SameVersionKeepsTheStoredText",
                    "<versionT>1.0.7 custom</versionT><version>7</version>", 7, "1.0.7 custom"},
        VersionCase{"SameNumberOtherTextIsAnotherVersion",
                    "<version>7.0</version><versionT>x</versionT>", 7, "1.0.7"},
        VersionCase{"VersionTextAloneIsNotEnough", "<versionT>9.9</versionT>", 7, "1.0.7"},
        VersionCase{"VersionNumberAloneIsNotEnough", "<version>7</version>", 7, "1.0.7"},
        VersionCase{"NoVersionAtAll", "", 7, "1.0.7"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Merge, VersionPairFollowsANewDefault) {
  SettingsDocument newer = doc(rootWith(
      "<prefs><version>8</version><versionT>1.0.8</versionT></prefs>"));
  // The user's pair is complete but says 7 where the default says 8, so both values move to the
  // new default. This is how a stored document takes on a new version number.
  merge_config(state, doc(rootWith("<prefs><version>7</version><versionT>1.0.7</versionT>"
                                   "</prefs>")),
               newer, log);
  EXPECT_EQ(state.version, 8);
  EXPECT_EQ(state.versionT, "1.0.8");
}

TEST_F(Merge, SavedRowsComeFromTheUserDocumentAlone) {
  SettingsDocument defaults = doc(rootWith(
      "<converter_index><Unit Nom=\"length\" InputIndex=\"5\" OutputIndex=\"6\"/>"
      "<Unit Nom=\"mass\" InputIndex=\"1\" OutputIndex=\"1\"/></converter_index>"));
  merge_config(state,
               doc(rootWith("<converter_index><Unit Nom=\"mass\" InputIndex=\"3\" "
                            "OutputIndex=\"8\"/></converter_index>")),
               defaults, log);
  // The rows are taken as a whole section, not category by category. The user's document names
  // only mass, so length ends at 0 and not at the default's 5 and 6, and mass is 3 and 8, not 1
  // and 1.
  for (std::size_t i = 0; i < engine::kCategoryCount; ++i) {
    EXPECT_EQ(state.converter.index_key_input[i], i == kMass ? 3 : 0) << i;
    EXPECT_EQ(state.converter.index_key_output[i], i == kMass ? 8 : 0) << i;
  }
}

TEST_F(Merge, SavedRowsOfTheDefaultWhenTheUserDocumentHasNone) {
  SettingsDocument defaults = doc(rootWith(
      "<converter_index><Unit Nom=\"length\" InputIndex=\"5\" OutputIndex=\"6\"/>"
      "</converter_index>"));
  // An empty converter_index counts as no saved rows, so here the default's section is used.
  merge_config(state, doc(rootWith("<converter_index/>")), defaults, log);
  EXPECT_EQ(state.converter.index_key_input[kLength], 5);
  EXPECT_EQ(state.converter.index_key_output[kLength], 6);
}

TEST_F(Merge, SavedRowTextsAndNamesFromAHandEditedDocument) {
  mergeUser("<converter_index>"
            "<Unit Nom=\"length\" InputIndex=\"2.7\" OutputIndex=\"\"/>"
            "<Unit Nom=\"mass\" InputIndex=\"-4\"/>"
            "<Unit Nom=\"speed\" InputIndex=\"1e40\" OutputIndex=\"x\"/>"
            "<Unit Nom=\"warp\" InputIndex=\"9\" OutputIndex=\"9\"/>"
            "<Unit Nom=\"user\" InputIndex=\"1\" OutputIndex=\"1\"/>"
            "<Unit Nom=\"user\" InputIndex=\"2\" OutputIndex=\"3\"/>"
            "</converter_index>");
  const auto& c = state.converter;
  // Row texts are read as decimals and cut, so "2.7" gives 2. An empty text gives 0.
  EXPECT_EQ(c.index_key_input[kLength], 2);
  EXPECT_EQ(c.index_key_output[kLength], 0);
  // A negative row becomes 0, and the missing OutputIndex does not stop the element from being
  // read.
  EXPECT_EQ(c.index_key_input[kMass], 0);
  // Position 5 is speed. 1e40 does not fit an int, and converting it directly would be undefined
  // in C++, so the largest int is expected.
  EXPECT_EQ(c.index_key_input[5], 2147483647);
  EXPECT_EQ(c.index_key_output[5], 0);
  EXPECT_EQ(c.index_key_input[kUser], 2);  // the later Unit of a name wins
  EXPECT_EQ(c.index_key_output[kUser], 3);
  // A name that is no category is logged, and the elements after it are still read.
  EXPECT_TRUE(logged("warp"));
}

TEST_F(Merge, ThreeEqualMarathonsBecomeOne) {
  // Two copies here and one in the shipped default make the three.
  mergeUser("<UserUnit_length><unit UnitName=\"marathon\" UnitValue=\"42195\"/>"
            "<unit UnitName=\"marathon\" UnitValue=\"42195\"/></UserUnit_length>");
  EXPECT_EQ(state.converter.list_key_user[kLength],
            (std::vector<UserUnit>{{"marathon", "42195"}}));
}

TEST_F(Merge, RemovedShippedUnitComesBackFirst) {
  mergeUser("<UserUnit_length><unit UnitName=\"league\" UnitValue=\"4828\"/></UserUnit_length>");
  // The merge cannot tell a removed unit from one the user never had, so the shipped marathon
  // returns, ahead of the user's own.
  EXPECT_EQ(state.converter.list_key_user[kLength],
            (std::vector<UserUnit>{{"marathon", "42195"}, {"league", "4828"}}));
}

TEST_F(Merge, ValueTextsCompareExactly) {
  mergeUser("<UserUnit_length><unit UnitName=\"league\" UnitValue=\"4828\"/>"
            "<unit UnitName=\"marathon\" UnitValue=\"42195.0\"/>"
            "<unit UnitName=\"Marathon\" UnitValue=\"42195\"/>"
            "<unit UnitName=\"marathon\" UnitValue=\"42195\"/></UserUnit_length>");
  // Only the last marathon equals the shipped one in both texts and is dropped. "42195.0" is the
  // same number and "Marathon" the same word, but each differs as text and stays, in the user's
  // order.
  EXPECT_EQ(state.converter.list_key_user[kLength],
            (std::vector<UserUnit>{{"marathon", "42195"},
                                   {"league", "4828"},
                                   {"marathon", "42195.0"},
                                   {"Marathon", "42195"}}));
}

TEST_F(Merge, UserCategoryKeepsShippedOrderThenTheUsersAndDiffersByAnyText) {
  mergeUser("<UserUnit_user>"
            "<unit UnitName=\"skein\" UnitValue=\"2\" UnitReference=\"hank\" UnitOperator=\"multiply\"/>"
            "<unit UnitName=\"decitex [dtex]\" UnitValue=\"0.1\" UnitReference=\"" + kTex +
            "\" UnitOperator=\"multiply\"/>"
            "<unit UnitName=\"decitex [dtex]\" UnitValue=\"0.1\" UnitReference=\"" + kTex +
            "\" UnitOperator=\"divide\"/>"
            "</UserUnit_user>");
  const auto& refs = state.converter.list_user_user;
  // Six shipped and three of the user's make nine, less one: the decitex with "multiply" equals a
  // shipped record in all four texts, while the one with "divide" differs in its operator and
  // stays.
  ASSERT_EQ(refs.size(), 8u);
  EXPECT_EQ(refs[2], (UserRefUnit{"decitex [dtex]", "0.1", kTex, "multiply"}));
  EXPECT_EQ(refs[6], (UserRefUnit{"skein", "2", "hank", "multiply"}));  // not sorted here
  EXPECT_EQ(refs[7], (UserRefUnit{"decitex [dtex]", "0.1", kTex, "divide"}));
}

TEST_F(Merge, UserUnitsOfFormulaCategoriesAreSkipped) {
  mergeUser("<UserUnit_temperature><unit UnitName=\"gas mark\" UnitValue=\"1\"/>"
            "</UserUnit_temperature><UserUnit_fuel_economy>"
            "<unit UnitName=\"mpg\" UnitValue=\"2\"/></UserUnit_fuel_economy>"
            "<UserUnit_mass><unit UnitName=\"pood\" UnitValue=\"16.38\"/></UserUnit_mass>");
  // The elements for temperature and fuel_economy are skipped and logged, but the one for mass in
  // the same document is still merged.
  EXPECT_TRUE(state.converter.list_key_user[kTemperature].empty());
  EXPECT_TRUE(state.converter.list_key_user[kFuel].empty());
  EXPECT_EQ(state.converter.list_key_user[kMass], (std::vector<UserUnit>{{"pood", "16.38"}}));
  EXPECT_TRUE(logged("temperature"));
  EXPECT_TRUE(logged("fuel_economy"));
}

TEST_F(Merge, DocumentWithAnotherRootNameStillMerges) {
  // The name of the root element is not checked, only what stands below it.
  merge_config(state, doc("<settings><prefs><language>IT</language></prefs></settings>"), shipped,
               log);
  EXPECT_EQ(state.language, "IT");
  EXPECT_EQ(state.converter.list_user_user.size(), 6u);
}

struct DoublonCase {
  std::vector<UserUnit> in;
  std::vector<UserUnit> out;
};

// Without this, GoogleTest would show a failing case as the raw bytes of the struct.
void PrintTo(const DoublonCase& c, std::ostream* os) {
  for (const auto& u : c.in) *os << "(" << u.name << ", " << u.value << ") ";
}

class RemoveDoublons : public ::testing::TestWithParam<DoublonCase> {};

TEST_P(RemoveDoublons, KeepsTheFirstOfEachInOrder) {
  // A copy, because the parameter is const and remove_doublons changes the list in place.
  auto list = GetParam().in;
  remove_doublons(list);
  EXPECT_EQ(list, GetParam().out);
}

// The cases cover an empty list, repeats side by side and apart, and near-equal texts. In the
// fourth the repeats of a and b go and c keeps its place behind them; in the fifth a trailing
// space, a capital or "1.0" is enough to make a unit different.
INSTANTIATE_TEST_SUITE_P(
    Lists, RemoveDoublons,
    ::testing::Values(
        DoublonCase{{}, {}},
        DoublonCase{{{"a", "1"}}, {{"a", "1"}}},
        DoublonCase{{{"a", "1"}, {"a", "1"}, {"a", "1"}}, {{"a", "1"}}},
        DoublonCase{{{"a", "1"}, {"b", "2"}, {"a", "1"}, {"b", "2"}, {"c", "3"}},
                    {{"a", "1"}, {"b", "2"}, {"c", "3"}}},
        DoublonCase{{{"a", "1"}, {"a ", "1"}, {"A", "1"}, {"a", "1.0"}},
                    {{"a", "1"}, {"a ", "1"}, {"A", "1"}, {"a", "1.0"}}},
        // Texts that only run together the same are different units.
        DoublonCase{{{"ab", "c"}, {"a", "bc"}}, {{"ab", "c"}, {"a", "bc"}}}));

TEST(RemoveDoublonsRecords, AllFourTextsCount) {
  // The fourth record repeats the first and is the only one to go. The others differ from the
  // first in one text each: the operator, the reference or the value.
  std::vector<UserRefUnit> list = {{"a", "1", "r", "multiply"}, {"a", "1", "r", "divide"},
                                   {"a", "1", "s", "multiply"}, {"a", "1", "r", "multiply"},
                                   {"a", "2", "r", "multiply"}};
  remove_doublons(list);
  EXPECT_EQ(list, (std::vector<UserRefUnit>{{"a", "1", "r", "multiply"},
                                            {"a", "1", "r", "divide"},
                                            {"a", "1", "s", "multiply"},
                                            {"a", "2", "r", "multiply"}}));
}

}  // namespace
}  // namespace qx::settings::test
