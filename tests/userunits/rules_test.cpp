// The rules without a screen: the order by reference name, letter case ignored in every
// script, and how the user category's output
// row follows its record through a removal.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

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

// Two records, in this order, and whether sorting puts the second before the first (swaps),
// keeps them (equal names keep their order) or has them in order already.
struct OrderCase {
  const char* first;
  const char* second;
  bool swaps;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.first << " / " << c.second; }

class ReferenceOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ReferenceOrder, FoldsTheCaseOfEveryLetter) {
  const OrderCase& c = GetParam();
  std::vector<UserRefUnit> r = {{"one", "1", c.first, "multiply"},
                                {"two", "1", c.second, "multiply"}};
  sortByReference(r);
  EXPECT_EQ(r[0].name, c.swaps ? "two" : "one");
  EXPECT_EQ(r[1].reference, c.swaps ? c.first : c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReferenceOrder,
    ::testing::Values(
        OrderCase{"Banana", "apple", true},               // ASCII, as before
        OrderCase{"apple", "APPLE", false},               // equal: kept in order
        OrderCase{"\u00E4pfel", "\u00C4pfel", false},     // äpfel, Äpfel: equal
        OrderCase{"\u00C4pfel", "\u00E4pfel", false},
        OrderCase{"\u00E4pfel", "\u00D6l", false},        // äpfel before Öl
        OrderCase{"\u00D6l", "\u00E4pfel", true},
        OrderCase{"\u00F6l", "\u00C4pfel", true},         // öl after Äpfel
        OrderCase{"\u00E4pfel", "Zebra", true},           // ä after z
        OrderCase{"STRASSE", "stra\u00DFe", false},       // ß folds to ss
        OrderCase{"\u0411", "\u0430", true},              // Б after а
        OrderCase{"\u042F\u0431\u043B\u043E\u043A\u043E",  // Яблоко, яблоко
                  "\u044F\u0431\u043B\u043E\u043A\u043E", false},
        OrderCase{"\u03A3\u039F\u03A6\u039F\u03A3",  // ΣΟΦΟΣ, σοφος: final sigma
                  "\u03C3\u03BF\u03C6\u03BF\u03C2", false},
        OrderCase{"ab", "A", true},                       // a prefix first
        OrderCase{"a", "", true},                         // the empty name first
        OrderCase{"\xFF", "a", true},                     // no UTF-8: after letters, no fault
        OrderCase{"a\xC3", "A\xC3", false}));             // a cut sequence folds alike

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
