// The rules without a screen: the order by reference name and how the user category's output
// row follows its record through a removal.
#include <gtest/gtest.h>

#include "converter/user_units_rules.h"

namespace qx::converter {
namespace {

using engine::UserRefUnit;

TEST(SortByReference, IgnoresCaseAndKeepsTheOrderOfEqualNames) {
  std::vector<UserRefUnit> r = {{"b1", "1", "beta", "multiply"},
                                {"a1", "1", "Alpha", "multiply"},
                                {"B2", "1", "Beta", "multiply"},
                                {"b3", "1", "beta", "divide"},
                                {"a2", "1", "alpha", "multiply"}};
  sortByReference(r);
  std::vector<std::string> names;
  for (const auto& u : r) names.push_back(u.name);
  EXPECT_EQ(names, (std::vector<std::string>{"a1", "a2", "b1", "B2", "b3"}));
}

TEST(OutputRows, CountOnlyTheUnitsOfTheInputsReference) {
  const std::vector<UserRefUnit> r = {{"x", "1", "X", "multiply"},
                                      {"y", "1", "Y", "multiply"},
                                      {"x2", "2", "X", "multiply"},
                                      {"x3", "3", "X", "divide"}};
  EXPECT_EQ(recordOfOutputRow(r, 0, 0), 0u);
  EXPECT_EQ(recordOfOutputRow(r, 2, 2), 3u);
  EXPECT_EQ(recordOfOutputRow(r, 1, 1), r.size());  // Y has one unit only
  EXPECT_EQ(recordOfOutputRow(r, 9, 0), r.size());
  EXPECT_EQ(outputRowOfRecord(r, 0, 3), 2);
  EXPECT_EQ(outputRowOfRecord(r, 0, 1), 0);  // another reference
}

TEST(RowAfterRemoval, LaterRowsMoveUpAndTheRemovedOneFallsBackToTheFirst) {
  EXPECT_EQ(rowAfterRemoval(3, 5), 3);
  EXPECT_EQ(rowAfterRemoval(5, 5), 0);
  EXPECT_EQ(rowAfterRemoval(7, 5), 6);
}

}  // namespace
}  // namespace qx::converter
