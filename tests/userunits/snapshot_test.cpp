// Snapshots of the user-unit dialog on both tabs and of its two lists, rendered into the
// snapshot folder for a look by eye; the tests check that each shows what it should.
#include "userunits_fixture.h"

namespace qx::test {
namespace {

class DialogSnapshot : public DialogTest {
 protected:
  void snap(const std::string& name) {
    ASSERT_TRUE(h.render(Harness::snapshotDir() / ("userunits_" + name + ".png")));
  }
};

TEST_F(DialogSnapshot, AddTabOfABuiltInCategory) {
  openAddTab("magnetic_flux");
  snap("add_builtin");
  // The dialog's panel covers the screen's middle.
  EXPECT_NE(h.pixel(400, 300), 0xFFFFFFu);
}

TEST_F(DialogSnapshot, AddTabOfTheUserCategoryWithItsMessage) {
  openAddTab("user");
  tapDialog("new_unit_operator");
  snap("add_user");
  tapDialog("b_add_unit");
  ASSERT_TRUE(h.visible("mc_converter.b_msgbox"));
  snap("add_user_message");
}

TEST_F(DialogSnapshot, ReferenceList) {
  openAddTab("user");
  tapDialog("b_reference_list");
  ASSERT_TRUE(refListShown());
  snap("reference_list");
}

TEST_F(DialogSnapshot, RemoveTabAndItsList) {
  openAddTab("user");
  tapDialog("b_onglet_remove");
  tapDialog("b_remove_list");
  ASSERT_TRUE(removeListShown());
  snap("remove_list");
  tapRow(removeList(), 4);
  snap("remove_tab");
}

TEST_F(DialogSnapshot, TheRemoveTabAsksForAChoiceInItsMessageBox) {
  openAddTab("length");
  tapDialog("b_onglet_remove");
  tapDialog("b_remove_unit");
  ASSERT_TRUE(h.visible("mc_converter.b_msgbox"));
  snap("remove_choose_first");
  const auto& legend = h.field("mc_converter.b_msgbox.legende");
  EXPECT_EQ(legend.text(), kChooseFirstText);
  EXPECT_LE(legend.textWidth(), legend.boxWidth());
  EXPECT_LE(legend.textHeight(), legend.boxHeight());
}

}  // namespace
}  // namespace qx::test
