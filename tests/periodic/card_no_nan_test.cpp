// The detail card of the elements whose atomic weight the data file gives as a bracketed mass
// number: the weight shows as the zoom box shows it, the molar heat capacity is computed from
// that number, and no line of any card shows "NaN" in any language.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "periodic/card_text.h"
#include "periodic_fixture.h"
#include "platform/display/stage.h"

namespace qx::test {
namespace {

namespace keys = platform::keys;

class BracketedWeight : public ::testing::Test {
 protected:
  void start(const std::string& language) {
    storeLanguage(h, language);
    h.start();
    h.tap("menu_periodic");
    ASSERT_EQ(h.frame(), 2);
    h.tap("mc_periodic.zoom");  // element 1
    ASSERT_TRUE(h.visible("detail"));
  }
  // Steps the open card with Right from element 1 to element k.
  void stepTo(int k) {
    for (int i = 1; i < k; ++i) h.key(keys::Right);
    ASSERT_EQ(h.text("detail.Tnumero"), std::to_string(k));
  }
  Harness h;
};

struct WeightCase {
  const char* language;
  int number;
  const char* symbol;
  const char* weight;
  const char* molar;  // empty: the element has no heat capacity
};

void PrintTo(const WeightCase& c, std::ostream* os) { *os << c.language << " " << c.symbol; }

class BracketedWeightCards : public BracketedWeight,
                             public ::testing::WithParamInterface<WeightCase> {};

TEST_P(BracketedWeightCards, ShowTheMassNumberAndComputeFromIt) {
  const WeightCase& c = GetParam();
  start(c.language);
  stepTo(c.number);
  EXPECT_EQ(h.text("detail.Tsymbole"), c.symbol);
  EXPECT_EQ(h.text("detail.Tweight"), c.weight);
  EXPECT_EQ(h.text("detail.Tcapacitymolar"), c.molar);
}

// Tc: 0.25 J/(g.K) x 98 g/mol; Pm: 0.185 x 145 = 26.825, to one decimal; Og has no heat
// capacity, so its molar line stays empty as for any element without one.
INSTANTIATE_TEST_SUITE_P(
    Elements, BracketedWeightCards,
    ::testing::Values(
        WeightCase{"UK", 43, "Tc", "Atomic weight [g/mol]:[98]",
                   "Molar heat capacity [J/(mol.K)]:24.5"},
        WeightCase{"FR", 43, "Tc", "Masse atomique [g/mol]:[98]",
                   "Capacité calorifique [J/(mol.K)]:24.5"},
        WeightCase{"DE", 43, "Tc", "Atommasse [g/mol]:[98]",
                   "Molar Wärmekapazität [J/(mol.K)]:24.5"},
        WeightCase{"UK", 61, "Pm", "Atomic weight [g/mol]:[145]",
                   "Molar heat capacity [J/(mol.K)]:26.8"},
        WeightCase{"DE", 61, "Pm", "Atommasse [g/mol]:[145]",
                   "Molar Wärmekapazität [J/(mol.K)]:26.8"},
        WeightCase{"UK", 118, "Og", "Atomic weight [g/mol]:[294]", ""},
        WeightCase{"FR", 118, "Og", "Masse atomique [g/mol]:[294]", ""}));

class EveryCard : public BracketedWeight, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryCard, ShowsNoNaN) {
  start(GetParam());
  for (int k = 1; k <= 118; ++k) {
    ASSERT_EQ(h.text("detail.Tnumero"), std::to_string(k));
    for (const platform::TextField* field : filledCardTexts(h)) {
      EXPECT_EQ(field->text().find("NaN"), std::string::npos) << "element " << k << ": "
                                                               << field->text();
    }
    h.key(keys::Right);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryCard, ::testing::Values("UK", "FR", "DE", "SP", "IT"));

TEST(BracketedMassNumber, ReadsOnlyAWholeBracketedNumber) {
  EXPECT_EQ(periodic::bracketedMassNumber("[98]"), 98);
  EXPECT_EQ(periodic::bracketedMassNumber(" [294] "), 294);
  for (const char* field : {"98", "[]", "[x]", "[98", "98]", "[0]", "[-5]", "", "[9 8]"}) {
    EXPECT_TRUE(std::isnan(periodic::bracketedMassNumber(field))) << field;
  }
}

}  // namespace
}  // namespace qx::test
