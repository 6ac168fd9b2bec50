// The output page of the user category lists the units that share the input unit's reference
// unit, and so never the add row: not even while the input side is the add row, after the
// user-unit dialog opened from it was closed.
#include <algorithm>

#include "userunits_fixture.h"

namespace qx::test {
namespace {

bool listsAnAddRow(const platform::ui::ListView& list) {
  return std::any_of(list.data().begin(), list.data().end(), [](const auto& row) {
    return row.label2.rfind("Add new unit for category ", 0) == 0;
  });
}

TEST_F(DialogTest, TheUserOutputPageHasNoAddRowWhileTheInputIsTheAddRow) {
  openAddTab("user");
  closeDialog();
  h.tap("mc_converter.b_output");
  ASSERT_TRUE(selectorShown());
  EXPECT_EQ(title(), "Select output unit");
  EXPECT_FALSE(listsAnAddRow(outputPage()));
  EXPECT_EQ(outputPage().rowCount(), 0u);  // no input unit, so nothing to convert into
  EXPECT_EQ(h.text("mc_converter.b_output.texte"), "");
  EXPECT_EQ(h.text("mc_converter.b_input.texte"), "Add new unit for category user");
  // Choosing an input unit lists its companions again.
  tapBack();
  tapRow(inputPage(), "kilotex [ktex]");
  EXPECT_EQ(outputPage().rowCount(), 6u);
  EXPECT_FALSE(listsAnAddRow(outputPage()));
  tapRow(outputPage(), "decitex [dtex]");
  pressAll("2");
  EXPECT_EQ(output(), "20000");
}

}  // namespace
}  // namespace qx::test
