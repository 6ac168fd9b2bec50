// The add tab: what it shows for each kind of category, the checks of an addition and what an
// accepted one appends, saves and lists.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "converter/engine/categories.h"
#include "userunits_fixture.h"

namespace qx::test {
namespace {

using engine::UserRefUnit;
using engine::UserUnit;

// Must match the shipped reference text character for character, because the tests compare it with
// stored records and list labels by plain string equality.
constexpr const char* kTex = "Tex [tex](weight of yarn in g per kilometer)";

// One built-in category with the texts expected in the dialog. The three texts read as an
// equation: one unit called name equals value times the unit in valueLabel, so 1 kilometer = 1000
// × 1 meter.
struct BuiltInSample {
  const char* category;
  const char* name;
  const char* valueLabel;
  const char* value;
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be reported as raw bytes instead of its category.
void PrintTo(const BuiltInSample& s, std::ostream* os) { *os << s.category; }

// WithParamInterface adds only the parameter to the fixture. TestWithParam would bring in a second
// ::testing::Test base beside the one DialogTest already has.
class BuiltInSamples : public DialogTest, public ::testing::WithParamInterface<BuiltInSample> {};

TEST_P(BuiltInSamples, TheAddTabShowsTheSecondUnitAgainstTheFirst) {
  const BuiltInSample& s = GetParam();
  openAddTab(s.category);
  EXPECT_EQ(dialogText("new_category_name_label"), "Category selected:");
  EXPECT_EQ(dialogText("new_category_name_value"), s.category);
  // A built-in category is fixed by the opening, so its name is display only. The user category
  // uses the same field for the reference and makes it editable.
  EXPECT_FALSE(h.field(std::string(kDialog) + "new_category_name_value").editable());
  EXPECT_EQ(dialogText("new_unit_name_label"), "1 new unit of name:");
  EXPECT_EQ(dialogText("new_unit_name_value"), s.name);
  EXPECT_EQ(dialogText("new_unit_value_label"), s.valueLabel);
  EXPECT_EQ(dialogText("new_unit_value_value"), s.value);
  EXPECT_FALSE(h.visible(std::string(kDialog) + "b_reference_list"));
}

// The factor counts base units in one new unit, and the base need not be the smaller one: a gram
// is 0.001 of a kilogram. Values are compared as text, so 1e-8 has to appear in exactly that
// exponent form.
INSTANTIATE_TEST_SUITE_P(
    Categories, BuiltInSamples,
    ::testing::Values(
        BuiltInSample{"length", "sample unit name: kilometer [km]", "1 meter [m]", "1000"},
        BuiltInSample{"mass", "sample unit name: gram [g]", "1 kilogram [kg]", "0.001"},
        BuiltInSample{"time", "sample unit name: minute [min]", "1 second [s]", "60"},
        BuiltInSample{"magnetic_flux", "sample unit name: Maxwell [Mx]=[G.cm\u00B2]",
                      "1 Weber [Wb]=[V.s]", "1e-8"}));

// Checks the lock in both directions: opening takes the arrows and the category handlers away,
// closing must bring both back. The first assertion makes sure they were live beforehand,
// otherwise the later checks would prove nothing.
TEST_F(DialogTest, OpeningTintsTheAddTabAndSwitchesTheArrowsAndCategoriesOff) {
  ASSERT_TRUE(arrowsLive());
  openAddTab("length");
  // The lighter tint marks the tab in front and the darker one the tab behind; going to the remove
  // tab swaps the two.
  EXPECT_EQ(h.tint(std::string(kDialog) + "b_onglet_add.sub_onglet"), 0xCCCCCCu);
  EXPECT_EQ(h.tint(std::string(kDialog) + "b_onglet_remove.sub_onglet"), 0x666666u);
  EXPECT_FALSE(selectorShown());
  EXPECT_FALSE(arrowsLive());
  EXPECT_EQ(categoryHandlers(), 0u);
  EXPECT_TRUE(h.visible(std::string(kDialog) + "b_add_unit"));
  EXPECT_FALSE(h.visible(std::string(kDialog) + "b_remove_unit"));
  // The arrows do nothing while the dialog is open.
  h.tap("unitSup");
  EXPECT_EQ(q().config.current_tool, settings::Tool::Converter);
  closeDialog();
  EXPECT_TRUE(arrowsLive());
  EXPECT_EQ(categoryHandlers(), 1u);
  // The same tap as before, now with an effect. This shows that the earlier one was ignored
  // because of the open dialog, not because the button leads nowhere.
  h.tap("unitSup");
  EXPECT_EQ(q().config.current_tool, settings::Tool::Constants);
}

// Nothing is filled in before adding, so the test fails if the samples become mere hints that
// leave the fields empty.
TEST_F(DialogTest, TheSampleTextsAreContentsSoAnUneditedAdditionIsAUnit) {
  openAddTab("length");
  EXPECT_EQ(add(), kCreatedText);
  // Index 0 is the length category. Its list starts with one shipped unit, so an addition lands at
  // position 1 and makes the size 2.
  const auto& units = q().config.converter.list_key_user[0];
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[1], (UserUnit{"sample unit name: kilometer [km]", "1000"}));
  EXPECT_NE(document().find("UnitName=\"sample unit name: kilometer [km]\" UnitValue=\"1000\""),
            std::string::npos);
  // The fields keep their texts and the dialog its tab.
  EXPECT_TRUE(dialogShown());
  EXPECT_EQ(dialogText("new_unit_value_value"), "1000");
}

// One typed name and value with the verdict expected for the length category.
struct Entry {
  const char* name;
  const char* value;
  bool accepted;
};

// The quotes make blank names and surrounding spaces visible in a failure report, where an entry
// such as a single space would otherwise look empty.
void PrintTo(const Entry& e, std::ostream* os) { *os << '"' << e.name << "\" = \"" << e.value << '"'; }

class BuiltInChecks : public DialogTest, public ::testing::WithParamInterface<Entry> {};

// Both outcomes run through one body: an accepted entry must be stored unchanged, a refused one
// must leave the list, the saved document and the fields alone.
TEST_P(BuiltInChecks, NameAndValueAreCheckedAsTyped) {
  const Entry& e = GetParam();
  openAddTab("length");
  fill("", e.name, e.value);
  // Taken after the dialog is open and filled, so a difference later on can only come from the
  // attempt to add.
  const std::string before = document();
  EXPECT_EQ(add(), e.accepted ? kCreatedText : kInvalidText);
  const auto& units = q().config.converter.list_key_user[0];
  if (e.accepted) {
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[1], (UserUnit{e.name, e.value}));  // stored as typed
  } else {
    EXPECT_EQ(units.size(), 1u);
    EXPECT_EQ(document(), before);
    EXPECT_EQ(dialogText("new_unit_name_value"), e.name);  // the fields keep their texts
  }
}

// A name is refused when it is empty or equals the category exactly: "length" fails, while
// "Length" and a single space pass. Zero and negative factors are accepted, and the leading spaces
// of "   7" are kept in the stored text.
INSTANTIATE_TEST_SUITE_P(
    Entries, BuiltInChecks,
    ::testing::Values(Entry{"double km", "2e3", true}, Entry{"spaced", "   7", true},
                      Entry{"comma", "1,5", false}, Entry{"zero", "0", true},
                      Entry{"negative", "-3", true}, Entry{"letters", "x12", false},
                      Entry{"", "12", false}, Entry{"empty value", "", false},
                      Entry{"length", "5", false}, Entry{"Length", "5", true},
                      Entry{" ", "5", true}));

// The value must be one decimal numeral, white space at either end aside: a value the decimal
// parse would cut to its first number is refused rather than stored and used cut.
INSTANTIATE_TEST_SUITE_P(
    WholeNumerals, BuiltInChecks,
    ::testing::Values(Entry{"decimal comma", "2,5", false}, Entry{"trailing", "7  ", true},
                      Entry{"both ends", " 2.5\t", true}, Entry{"with unit", "3 m", false},
                      Entry{"glued", "12abc", false}, Entry{"open exponent", "1e", false},
                      Entry{"point", ".", false}, Entry{"spaces only", "   ", false},
                      Entry{"half", "-.5", true}, Entry{"exponent", "1.5E-3", true},
                      Entry{"two points", "1.2.3", false}));

TEST_F(DialogTest, AnAddedUnitConvertsAtOnceAfterTheDialogCloses) {
  openAddTab("length");
  fill("", "double km", "2e3");
  ASSERT_EQ(add(), kCreatedText);
  // Not listed until the dialog closes.
  const auto& rows = *q().conv.lists[0];
  EXPECT_TRUE(std::none_of(rows.begin(), rows.end(),
                           [](const auto& r) { return r.label2 == "double km"; }));
  closeDialog();
  h.tap("mc_converter.b_length");
  ASSERT_GE(rowNamed(inputPage(), "double km"), 0);
  tapRow(inputPage(), "double km");
  tapRow(outputPage(), "meter [m]");
  pressAll("3");
  EXPECT_EQ(output(), "6000");
}

TEST_F(DialogTest, TheOutputsAddRowDesignatesTheUnitAddedInItsPlace) {
  choose("length", "meter [m]", "foot [ft]");
  h.tap("mc_converter.b_output");
  // The add row is the last row of the page, hence the count minus one. The index is kept because
  // the new unit will take over this very position.
  const int addRow = static_cast<int>(outputPage().rowCount()) - 1;
  tapRow(outputPage(), addRow);
  ASSERT_TRUE(dialogShown());
  fill("", "pace", "0.75");
  ASSERT_EQ(add(), kCreatedText);
  closeDialog();
  // Tapping the add row saved its index as the output choice. The unit is appended just ahead of
  // the add row, so the unchanged index now points at the new unit.
  EXPECT_EQ(q().config.converter.index_key_output[0], addRow);
  h.tap("mc_converter.b_output");
  EXPECT_EQ(outputPage().data()[static_cast<std::size_t>(addRow)].label2, "pace");
  EXPECT_EQ(outputPage().bandRow(), addRow);
  EXPECT_EQ(h.text("mc_converter.b_output.texte"), "pace");
  tapRow(outputPage(), "pace");
  h.focus("mc_converter.input_number");
  pressAll("3");
  // The input is in meters and one pace is 0.75 m, so 3 / 0.75 = 4.
  EXPECT_EQ(output(), "4");
}

TEST_F(DialogTest, NamesWithMarkupCharactersSurviveTheDocumentAndARestart) {
  // Holds all five characters that XML reserves, plus text shaped like a closing tag. Written
  // without escaping, the quote would end the attribute early and the document could not be read
  // back.
  const std::string name = "a<b & \"c\" 'd' </unit>";
  openAddTab("mass");
  fill("", name, "2");
  ASSERT_EQ(add(), kCreatedText);
  closeDialog();
  h.tap("mc_converter.b_mass");
  ASSERT_GE(rowNamed(inputPage(), name), 0);

  HarnessOptions again;
  // Sharing the documents folder makes the second harness start from what the first one saved.
  again.documentsDir = h.documentsDir();
  Harness second(again);
  ConverterDriver d(second);
  d.startInConverter();
  const auto& units = second.main().config.converter.list_key_user[11];
  // Index 11 is mass, which has no shipped user units, so the added one stands alone.
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0], (UserUnit{name, "2"}));
  // The shipped units are still read from the same document.
  EXPECT_EQ(second.main().config.converter.list_key_user[0].size(), 1u);
}

TEST_F(DialogTest, TheUserCategoryOffersItsReferencesAndRejectsItsSamples) {
  openAddTab("user");
  EXPECT_EQ(dialogText("b_reference_list.texte"), "Select a reference unit already created");
  EXPECT_EQ(dialogText("new_category_name_label"),
            "Select a reference unit or enter a new one:");
  EXPECT_EQ(dialogText("new_category_name_value"), "sample reference unit name: meter [m]");
  EXPECT_TRUE(h.field(std::string(kDialog) + "new_category_name_value").editable());
  EXPECT_EQ(dialogText("new_unit_name_value"), "sample unit name: kilometer [km]");
  EXPECT_EQ(dialogText("new_unit_value_label"), "1 reference unit");
  // This sample is a sentence rather than a numeral, so adding without editing fails here, whereas
  // the built-in samples are valid input.
  EXPECT_EQ(dialogText("new_unit_value_value"), "sample factor value: 1000");
  EXPECT_EQ(dialogText("new_unit_operator.texte"), "\u00D7");
  // Deliberately a copy: a reference would follow the live list and the comparison below would
  // always hold.
  const auto before = q().config.converter.list_user_user;
  EXPECT_EQ(add(), kInvalidText);
  EXPECT_EQ(q().config.converter.list_user_user, before);

  tapDialog("b_reference_list");
  ASSERT_TRUE(refListShown());
  // The six shipped records share one reference, and the list shows each reference once.
  ASSERT_EQ(refList().rowCount(), 1u);
  EXPECT_EQ(refList().data()[0].label2, kTex);
  tapRow(refList(), 0);
  EXPECT_FALSE(refListShown());
  // The choice goes into the editable reference field, while the button keeps its prompt. The
  // button of the remove list behaves differently and takes the chosen text.
  EXPECT_EQ(dialogText("new_category_name_value"), kTex);
  EXPECT_EQ(dialogText("b_reference_list.texte"), "Select a reference unit already created");
}

// Follows the record count from the six shipped ones: a new reference adds two records, its own
// and the unit's, and a known reference adds one. That gives 6 + 2 + 1 + 2 + 2 = 13.
TEST_F(DialogTest, ANewReferenceGetsItsOwnRecordOnceAndTheListIsOrdered) {
  auto& records = q().config.converter.list_user_user;
  openAddTab("user");
  fill("apple", "pip", "0.1");
  ASSERT_EQ(add(), kCreatedText);
  ASSERT_EQ(records.size(), 8u);
  // The reference's own record names itself with factor 1, so the reference can be converted like
  // its units.
  EXPECT_EQ(records[0], (UserRefUnit{"apple", "1", "apple", "multiply"}));
  EXPECT_EQ(records[1], (UserRefUnit{"pip", "0.1", "apple", "multiply"}));
  EXPECT_EQ(records[2].reference, kTex);
  // Same reference again, without leaving the tab: only the unit's record.
  fill("apple", "seed", "3");
  ASSERT_EQ(add(), kCreatedText);
  ASSERT_EQ(records.size(), 9u);
  // Goes behind pip: units of one reference stay together in the order they were added.
  EXPECT_EQ(records[2], (UserRefUnit{"seed", "3", "apple", "multiply"}));
  // A different case is another reference, ordered without case among the others.
  fill("Zebra", "stripe", "2");
  ASSERT_EQ(add(), kCreatedText);
  fill("zebra", "stripe", "2");
  ASSERT_EQ(add(), kCreatedText);
  ASSERT_EQ(records.size(), 13u);
  // Positions 0 to 2 belong to apple and 3 to 8 to Tex, so Zebra starts at 9 and zebra at 11, each
  // followed by its stripe.
  EXPECT_EQ(records[9], (UserRefUnit{"Zebra", "1", "Zebra", "multiply"}));
  EXPECT_EQ(records[11], (UserRefUnit{"zebra", "1", "zebra", "multiply"}));
  tapDialog("b_reference_list");
  ASSERT_EQ(refList().rowCount(), 4u);
  EXPECT_EQ(refList().data()[3].label2, "zebra");
  // A unit named as its reference is refused.
  tapObject(q()._navigatorRef->rightButton());
  fill("kilo", "kilo", "2");
  EXPECT_EQ(add(), kInvalidText);
}

// Letter case is ignored beyond ASCII too: "Äpfel" and "äpfel" are one place in the order,
// kept in the order they were added, and both come before "Öl".
TEST_F(DialogTest, TheOrderIgnoresTheCaseOfEveryLetter) {
  auto& records = q().config.converter.list_user_user;
  openAddTab("user");
  for (const char* reference : {"\u00D6l", "\u00C4pfel", "\u00E4pfel"}) {
    fill(reference, std::string("one ") + reference, "2");
    ASSERT_EQ(add(), kCreatedText) << reference;
  }
  tapDialog("b_reference_list");
  ASSERT_TRUE(refListShown());
  std::vector<std::string> shown;
  for (const auto& row : refList().data()) shown.push_back(row.label2);
  EXPECT_EQ(shown, (std::vector<std::string>{kTex, "\u00C4pfel", "\u00E4pfel", "\u00D6l"}));
  std::vector<std::string> references;
  for (const UserRefUnit& r : records) {
    if (references.empty() || references.back() != r.reference) references.push_back(r.reference);
  }
  EXPECT_EQ(references, shown) << "each reference's records stand together";
}

TEST_F(DialogTest, WithoutRecordsTheUserCategoryAsksForANewReference) {
  // Emptied before the dialog opens, since the prompt checked below is chosen at the opening.
  q().config.converter.list_user_user.clear();
  openAddTab("user");
  EXPECT_EQ(dialogText("b_reference_list.texte"),
            "no reference unit has been created yet, enter a new one:");
  tapDialog("b_reference_list");
  ASSERT_TRUE(refListShown());
  EXPECT_EQ(refList().rowCount(), 0u);
}

TEST_F(DialogTest, TheOperatorToggleStoresDivideAndEveryOpeningResetsIt) {
  auto& records = q().config.converter.list_user_user;
  openAddTab("user");
  tapDialog("new_unit_operator");
  EXPECT_EQ(dialogText("new_unit_operator.texte"), "\u00F7");
  fill(kTex, "per tex", "5");
  ASSERT_EQ(add(), kCreatedText);
  // Searched by name because additions are ordered by reference, so the new record need not be the
  // last. The assertion after it guards the dereference.
  auto it = std::find_if(records.begin(), records.end(),
                         [](const UserRefUnit& r) { return r.name == "per tex"; });
  ASSERT_NE(it, records.end());
  EXPECT_EQ(it->op, "divide");
  tapDialog("new_unit_operator");
  EXPECT_EQ(dialogText("new_unit_operator.texte"), "\u00D7");
  // Back to divide before closing. Left on multiply, the dialog would show × at the next opening
  // even without a reset.
  tapDialog("new_unit_operator");
  closeDialog();
  openAddTab("user");
  EXPECT_EQ(dialogText("new_unit_operator.texte"), "\u00D7");
  fill(kTex, "times tex", "5");
  ASSERT_EQ(add(), kCreatedText);
  it = std::find_if(records.begin(), records.end(),
                    [](const UserRefUnit& r) { return r.name == "times tex"; });
  ASSERT_NE(it, records.end());
  EXPECT_EQ(it->op, "multiply");
}

TEST_F(DialogTest, TheReferenceListsXGivesTheArrowsBackWhileTheDialogStays) {
  openAddTab("user");
  tapDialog("b_reference_list");
  ASSERT_TRUE(refListShown());
  EXPECT_EQ(q()._navigatorRef->title(), "Select reference unit");
  EXPECT_FALSE(arrowsLive());
  tapObject(q()._navigatorRef->rightButton());
  EXPECT_FALSE(refListShown());
  EXPECT_TRUE(dialogShown());
  EXPECT_TRUE(arrowsLive());
  // Arrows and category handlers are restored separately: the X of the list brings back only the
  // arrows, and the handlers wait until the dialog itself closes.
  EXPECT_EQ(categoryHandlers(), 0u);
}

}  // namespace
}  // namespace qx::test
