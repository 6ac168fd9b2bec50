// The reading check on the user-unit dialog: both tabs in a built-in category and in the
// user category, its messages, and the reference and removal lists with long names in them.
#include "support/walk_fixture.h"
#include "userunits/userunits_fixture.h"

namespace qx::test {
namespace {

// Long names, as a user may type them.
constexpr const char* kLongName =
    "kilogram-force per square centimetre of the long test unit [kgf/cm²]";
constexpr const char* kLongReference =
    "reference unit with a rather long name of its own, for the lists [ref]";

class DialogWalk : public WalkTest {
 protected:
  void SetUp() override {
    WalkTest::SetUp();
    enter("converter");
  }
  
  DialogDriver user{h};
  const platform::DisplayObject* dialog() { return &h.get("mc_converter.UI_add_unit"); }
  const platform::DisplayObject* messageBox() { return &h.get("mc_converter.b_msgbox"); }
};

TEST_F(DialogWalk, TheAddTabOfABuiltInCategoryAndItsMessages) {
  user.openAddTab("length");
  check("add tab of length", dialog());
  user.fill("", kLongName, "0.0980665");
  user.tapDialog("b_add_unit");
  check("add tab of length with its message", messageBox());
  user.takeMessage();
  user.fill("", "", "");
  user.tapDialog("b_add_unit");
  check("add tab of length refusing an empty unit", messageBox());
  user.takeMessage();
  check("add tab of length with long texts typed", dialog());
}

TEST_F(DialogWalk, TheRemoveTabAndItsListWithLongNames) {
  user.openAddTab("length");
  user.fill("", kLongName, "0.0980665");
  user.add();
  user.fill("", std::string(kLongName) + " again", "0.5");
  user.add();
  user.tapDialog("b_onglet_remove");
  check("remove tab of length", dialog());
  user.tapDialog("b_remove_list");
  ASSERT_TRUE(user.removeListShown());
  checkRows(user.removeList(), "removal list of length", q().inputListUser);
  tapRow(user.removeList(), 1);
  check("remove tab of length with a long unit chosen", dialog());
  user.tapDialog("b_remove_unit");
  check("remove tab of length with its message", messageBox());
}

TEST_F(DialogWalk, TheUserCategoryWithALongReference) {
  user.openAddTab("user");
  check("add tab of the user category", dialog());
  user.fill(kLongReference, kLongName, "12.5");
  user.add();
  user.tapDialog("b_reference_list");
  ASSERT_TRUE(user.refListShown());
  checkRows(user.refList(), "reference list", q().inputListRef);
  tapRow(user.refList(), static_cast<int>(user.refList().rowCount()) - 1);
  check("add tab with a long reference chosen", dialog());
  user.tapDialog("b_onglet_remove");
  user.tapDialog("b_remove_list");
  ASSERT_TRUE(user.removeListShown());
  checkRows(user.removeList(), "removal list of the user category", q().inputListUser);
}

}  // namespace
}  // namespace qx::test
