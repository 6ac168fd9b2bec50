// The reading check on the menu: the tool buttons, the calculator in every caption language,
// and the longest results the rule of three writes.
#include "support/walk_fixture.h"

namespace qx::test {
namespace {

class MenuWalk : public WalkTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string language() const override { return GetParam(); }
};

TEST_P(MenuWalk, TheMenuAsItOpens) { check(std::string("menu in ") + GetParam()); }

INSTANTIATE_TEST_SUITE_P(Languages, MenuWalk, ::testing::ValuesIn(kLanguages));

struct Operands {
  const char *a, *b, *c, *result;
};

class RuleOfThreeWalk : public WalkTest, public ::testing::WithParamInterface<Operands> {
 protected:
  // Typed on a keyboard, as the keypad cannot write signs and exponents.
  void typeInto(const char* field, const char* text) {
    h.focus("reglede3." + std::string(field));
    h.field("reglede3." + std::string(field)).setSelection(0, 1 << 20);
    h.type(text);
  }
};

TEST_P(RuleOfThreeWalk, TheResultShowsWhole) {
  const Operands& o = GetParam();
  typeInto("a", o.a);
  typeInto("b", o.b);
  typeInto("c", o.c);
  ASSERT_EQ(h.text("reglede3.resultat"), o.result);
  check(std::string("rule of three ") + o.a + " x " + o.b + " / " + o.c);
}

INSTANTIATE_TEST_SUITE_P(
    LongResults, RuleOfThreeWalk,
    ::testing::Values(Operands{"1", "1", "3", "0.3333333333333333"},
                      Operands{"1", "1", "30000000", "3.3333333333333334e-8"},
                      Operands{"1", "1", "3e10", "3.3333333333333335e-11"},
                      Operands{"-7e300", "1", "3", "-2.3333333333333332e+300"},
                      Operands{"-1.7976931348623157e308", "1", "1", "-1.7976931348623157e+308"},
                      Operands{"-2.2250738585072014e-308", "1", "1", "-2.2250738585072014e-308"},
                      Operands{"2", "3", "4", "1.5"}, Operands{"1", "1", "0", "Infinity"},
                      Operands{"-1", "1", "0", "-Infinity"}, Operands{"x", "1", "1", "NaN"}));

}  // namespace
}  // namespace qx::test
