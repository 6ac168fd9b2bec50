// The remove tab: its rows, the removal by position with its save, the saved rows that follow
// a shortened list, the list's "X" and the removed unit gone once the dialog closes.
#include <algorithm>

#include "converter/engine/categories.h"
#include "userunits_fixture.h"

namespace qx::test {
namespace {

using engine::UserRefUnit;
using engine::UserUnit;

// Adds the steps shared by the removal tests. Removing takes two actions, choosing a row in the
// list and then tapping the remove button, and the tests vary what happens between them.
class RemoveTest : public DialogTest {
 protected:
  // The dialog opens on the add tab, so the remove tab is reached through it; frame 2 is the
  // remove tab and frame 1 the add tab. A failed assertion here leaves only this helper, and the
  // calling test runs on.
  void openRemoveTab(const std::string& category) {
    openAddTab(category);
    tapDialog("b_onglet_remove");
    ASSERT_EQ(static_cast<platform::Clip&>(h.get("mc_converter.UI_add_unit")).currentFrame(), 2);
  }
  // Returns the text raised by the tap, so each attempt is judged by its own message.
  std::string removeAndTakeMessage() {
    tapDialog("b_remove_unit");
    return takeMessage();
  }
  // Reads the row data directly, which works while the list is still hidden.
  std::vector<std::string> removalTexts() {
    std::vector<std::string> out;
    for (const auto& row : removeList().data()) out.push_back(row.label2);
    return out;
  }
};

TEST_F(RemoveTest, TheTabListsTheCategorysOwnUnitsAsEquations) {
  openRemoveTab("length");
  EXPECT_EQ(h.tint(std::string(kDialog) + "b_onglet_add.sub_onglet"), 0x666666u);
  EXPECT_EQ(h.tint(std::string(kDialog) + "b_onglet_remove.sub_onglet"), 0xCCCCCCu);
  EXPECT_TRUE(h.visible(std::string(kDialog) + "b_remove_unit"));
  EXPECT_FALSE(h.visible(std::string(kDialog) + "b_add_unit"));
  EXPECT_EQ(dialogText("b_remove_list.texte"), "Select a unit to remove");
  EXPECT_FALSE(removeListShown());  // built hidden, shown by its button
  tapDialog("b_remove_list");
  ASSERT_TRUE(removeListShown());
  EXPECT_EQ(q()._navigatorUser->title(), "Select unit to remove");
  EXPECT_EQ(removalTexts(), std::vector<std::string>{"1 marathon = 42195 meter [m]"});
  EXPECT_EQ(removeList().bandRow(), -1);  // nothing chosen, nothing looks chosen
}

TEST_F(RemoveTest, UserRowsShowTheirOperator) {
  openRemoveTab("user");
  const auto texts = removalTexts();
  ASSERT_EQ(texts.size(), 6u);
  const std::string tex = "Tex [tex](weight of yarn in g per kilometer)";
  // The stored operator decides the sign before the reference: multiply gives × and divide gives
  // ÷. Built-in categories have no operator and show only the factor and the base unit.
  EXPECT_EQ(texts[0], "1 kilotex [ktex] = 1000 \u00D7 " + tex);
  EXPECT_EQ(texts[4], "1 English Cotton Count [NeB] = 591 \u00F7 " + tex);
}

TEST_F(RemoveTest, RemoveWithoutAChoiceAsksForOneAndChangesNothing) {
  const std::string before = document();
  openRemoveTab("length");
  EXPECT_EQ(removeAndTakeMessage(), kChooseFirstText);
  EXPECT_EQ(q().config.converter.list_key_user[0], (std::vector<UserUnit>{{"marathon", "42195"}}));
  EXPECT_EQ(removalTexts(), std::vector<std::string>{"1 marathon = 42195 meter [m]"});
  EXPECT_EQ(document(), before);  // nothing written
  // Shown and closed with its X, the list leaves nothing chosen either.
  tapDialog("b_remove_list");
  tapObject(q()._navigatorUser->rightButton());
  // The list was shown with its band on the first row, yet only a tap on a row counts as choosing.
  EXPECT_EQ(removeAndTakeMessage(), kChooseFirstText);
  EXPECT_EQ(q().config.converter.list_key_user[0].size(), 1u);
}

TEST_F(RemoveTest, AChosenUnitIsRemovedAndSaved) {
  openRemoveTab("length");
  tapDialog("b_remove_list");
  tapRow(removeList(), 0);
  EXPECT_EQ(removeAndTakeMessage(), kDestroyedText);
  EXPECT_TRUE(q().config.converter.list_key_user[0].empty());
  EXPECT_EQ(document().find("UserUnit_length"), std::string::npos);
  EXPECT_TRUE(removalTexts().empty());
  // Nothing left: the box says so, and nothing changes.
  EXPECT_EQ(removeAndTakeMessage(), "Failed to destroy the unit.");
  // Still listed until the dialog closes, gone after.
  const auto& rows = *q().conv.lists[0];
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                          [](const auto& r) { return r.label2 == "marathon"; }));
  closeDialog();
  h.tap("mc_converter.b_length");
  EXPECT_EQ(rowNamed(inputPage(), "marathon"), -1);
  EXPECT_EQ(inputPage().data().back().label2, "Add new unit for category length");
}

TEST_F(RemoveTest, AChosenRowIsRemovedThenNothingUntilTheNextChoice) {
  auto& records = q().config.converter.list_user_user;
  const auto shipped = records;
  openRemoveTab("user");
  tapDialog("b_remove_list");
  EXPECT_EQ(removeList().bandRow(), -1);
  tapRow(removeList(), 2);
  EXPECT_FALSE(removeListShown());
  EXPECT_EQ(dialogText("b_remove_list.texte"), removalTexts()[2]);
  // Shown again, the list marks the row chosen.
  tapDialog("b_remove_list");
  EXPECT_EQ(removeList().bandRow(), 2);
  tapObject(q()._navigatorUser->rightButton());
  EXPECT_EQ(removeAndTakeMessage(), kDestroyedText);
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(std::count(records.begin(), records.end(), shipped[2]), 0);
  EXPECT_EQ(dialogText("b_remove_list.texte"), "Select a unit to remove");
  EXPECT_EQ(removeAndTakeMessage(), kChooseFirstText);
  EXPECT_EQ(records.size(), 5u);
  // After a removal no row looks chosen either.
  tapDialog("b_remove_list");
  EXPECT_EQ(removeList().bandRow(), -1);
  tapRow(removeList(), 0);
  EXPECT_EQ(removeAndTakeMessage(), kDestroyedText);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], shipped[1]);
}

TEST_F(RemoveTest, AnotherOpeningForgetsTheEarlierChoice) {
  openRemoveTab("user");
  tapDialog("b_remove_list");
  tapRow(removeList(), 3);
  // Going to the add tab and back is enough to drop the choice; the dialog need not be closed.
  tapDialog("b_onglet_add");
  EXPECT_EQ(static_cast<platform::Clip&>(h.get("mc_converter.UI_add_unit")).currentFrame(), 1);
  tapDialog("b_onglet_remove");
  EXPECT_EQ(dialogText("b_remove_list.texte"), "Select a unit to remove");
  EXPECT_EQ(removeAndTakeMessage(), kChooseFirstText);
  EXPECT_EQ(q().config.converter.list_user_user.size(), 6u);
}

TEST_F(RemoveTest, RemovingTheReferenceRecordKeepsItsReferenceListed) {
  auto& records = q().config.converter.list_user_user;
  openRemoveTab("user");
  tapDialog("b_remove_list");
  tapRow(removeList(), 1);  // the Tex record itself
  ASSERT_EQ(removeAndTakeMessage(), kDestroyedText);
  ASSERT_EQ(records.size(), 5u);
  tapDialog("b_onglet_add");
  tapDialog("b_reference_list");
  // References are gathered from the reference field of the records, and the five that remain
  // still name Tex, so it stays on offer without a record of its own.
  ASSERT_EQ(refList().rowCount(), 1u);
  EXPECT_EQ(refList().data()[0].label2, "Tex [tex](weight of yarn in g per kilometer)");
  // The other units of the reference still convert into each other.
  tapObject(q()._navigatorRef->rightButton());
  closeDialog();
  choose("user", "kilotex [ktex]", "decitex [dtex]");
  pressAll("2");
  // Both units are defined against Tex, so its record is not needed: 2 kilotex = 2000 tex, and at
  // 0.1 tex per decitex that is 20000.
  EXPECT_EQ(output(), "20000");
}

TEST_F(RemoveTest, TheListsXGivesTheArrowsBack) {
  openRemoveTab("length");
  EXPECT_FALSE(arrowsLive());
  tapDialog("b_remove_list");
  tapObject(q()._navigatorUser->rightButton());
  EXPECT_FALSE(removeListShown());
  EXPECT_TRUE(dialogShown());
  EXPECT_TRUE(arrowsLive());
  // As with the reference list, the X frees the arrows only; the category handlers stay off while
  // the dialog is shown.
  EXPECT_EQ(categoryHandlers(), 0u);
  EXPECT_EQ(dialogText("b_remove_list.texte"), "Select a unit to remove");
}

// Saved choices are positions, so removing a row above them must lower each by one. The test
// places the output on pace and the input on the add row, both below marathon, and then removes
// marathon.
TEST_F(RemoveTest, TheSavedRowsFollowTheShortenedList) {
  // length: the catalogue, marathon, an added unit, the add row.
  openAddTab("length");
  fill("", "pace", "0.75");
  ASSERT_EQ(add(), kCreatedText);
  closeDialog();
  h.tap("mc_converter.b_length");
  const int marathon = rowNamed(inputPage(), "marathon");
  const int pace = rowNamed(inputPage(), "pace");
  // The two expectations further down rely on this order: pace directly below marathon, and the
  // add row directly below pace.
  ASSERT_EQ(pace, marathon + 1);
  tapRow(inputPage(), "meter [m]");
  tapRow(outputPage(), "pace");
  // The input's add row opens the dialog; marathon goes.
  h.tap("mc_converter.b_input");
  tapRow(inputPage(), static_cast<int>(inputPage().rowCount()) - 1);
  tapDialog("b_onglet_remove");
  tapDialog("b_remove_list");
  tapRow(removeList(), 0);  // marathon
  ASSERT_EQ(removeAndTakeMessage(), kDestroyedText);
  const auto& c = q().config.converter;
  EXPECT_EQ(c.index_key_output[0], pace - 1);
  // The add row was at pace + 1 and moves up by one, which puts it at the old position of pace.
  EXPECT_EQ(c.index_key_input[0], pace);  // the add row, moved up
  closeDialog();
  h.tap("mc_converter.b_output");
  EXPECT_EQ(outputPage().bandRow(), pace - 1);
  EXPECT_EQ(h.text("mc_converter.b_output.texte"), "pace");
}

// Uses plain TEST with its own harnesses, since the second start must run on the folder left by
// the first.
TEST(RemoveRestart, AnAddedThenRemovedUnitStaysGoneAndAnAddedOneStays) {
  Harness first;
  DialogDriver d(first);
  d.startInConverter();
  d.openAddTab("speed");
  d.fill("", "snail", "0.001");
  ASSERT_EQ(d.add(), kCreatedText);
  d.fill("", "cheetah", "30");
  ASSERT_EQ(d.add(), kCreatedText);
  first.tap(std::string(kDialog) + "b_onglet_remove");
  // Switching tabs raises no message. Checking this first ensures that the text taken after the
  // removal belongs to the removal.
  ASSERT_EQ(d.takeMessage(), "(no message)");
  first.tap(std::string(kDialog) + "b_remove_list");
  // Speed has no shipped user units, so the first addition is row 0.
  d.tapRow(d.removeList(), 0);  // snail
  first.tap(std::string(kDialog) + "b_remove_unit");
  ASSERT_EQ(d.takeMessage(), kDestroyedText);
  d.document();  // the write has completed

  HarnessOptions again;
  again.documentsDir = first.documentsDir();
  Harness second(again);
  ConverterDriver e(second);
  e.startInConverter();
  // Index 5 is speed. Comparing the whole list covers both halves of the test: snail is gone and
  // cheetah was kept.
  EXPECT_EQ(second.main().config.converter.list_key_user[5],
            (std::vector<UserUnit>{{"cheetah", "30"}}));
  second.tap("mc_converter.b_speed");
  EXPECT_EQ(e.rowNamed(e.inputPage(), "snail"), -1);
  EXPECT_GE(e.rowNamed(e.inputPage(), "cheetah"), 0);
}

}  // namespace
}  // namespace qx::test
