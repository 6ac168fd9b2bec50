// The user category's add tab refuses a value that is more than one decimal numeral, as the
// built-in categories' does, and leaves the lists and the settings as they were.
#include "userunits_fixture.h"

namespace qx::test {
namespace {

TEST_F(DialogTest, TheUserCategoryRefusesADecimalComma) {
  openAddTab("user");
  fill("meter", "kilometer", "1000,5");
  const std::string before = document();
  EXPECT_EQ(add(), kInvalidText);
  EXPECT_EQ(q().config.converter.list_user_user.size(), 6u);
  EXPECT_EQ(document(), before);
  EXPECT_EQ(dialogText("new_unit_value_value"), "1000,5");  // kept for the user to mend
  enter("new_unit_value_value", "1000.5");
  EXPECT_EQ(add(), kCreatedText);
  EXPECT_EQ(q().config.converter.list_user_user.size(), 8u);  // the reference and the unit
}

}  // namespace
}  // namespace qx::test
