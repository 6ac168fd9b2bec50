// The constant selector: its build, where it opens, the choice of a constant with its caption
// and value, the arrows while it is open, its close button and Back.
#include "constants_fixture.h"
#include "platform/display/stage.h"
#include "platform/ui/label_markup.h"

namespace qx::test {
namespace {

namespace keys = platform::keys;
using shell::Quantorix;

TEST_F(ConstantsTest, OpensTitledWithCloseButtonNearTheMiddleAndNothingMarked) {
  openSelector();
  EXPECT_EQ(navigator().title(), "Select constant");
  EXPECT_TRUE(navigator().rightButton().visible());
  EXPECT_EQ(navigator().rightButton().text(), "X");
  EXPECT_EQ(navigator().viewWidth(), 525);
  EXPECT_EQ(navigator().viewHeight(), 420);
  EXPECT_EQ(list().listWidth(), 525);
  EXPECT_EQ(q().consts.inputListConst->x(), 0);
  EXPECT_EQ(q().consts.inputListConst->parent(), &q());
  ASSERT_EQ(list().rowCount(), 335u);
  EXPECT_EQ(list().data().front().label2, "{220} lattice spacing of silicon [m]");
  EXPECT_EQ(list().data().back().label2, "Wien wavelength displacement law constant [m.K]");
  EXPECT_EQ(list().currentRow(), -1);
  EXPECT_EQ(list().bandRow(), -1);
  EXPECT_EQ(list().scrollOffset(), 3484);
  // Neither end of the table is in view; its middle is.
  EXPECT_LT(list().rowRect(0).bottom(), 0);
  EXPECT_GT(list().rowRect(334).y, 390);
  const platform::Rect middle = list().rowRect(167);
  EXPECT_GE(middle.y, 0);
  EXPECT_LE(middle.bottom(), 390);
}

TEST_F(ConstantsTest, EveryOpeningBuildsAFreshSelectorAtTheMiddleWithNoRowMarked) {
  openSelector();
  choose("speed of light in vacuum");
  platform::DisplayObject* first = q().consts.inputListConst;
  ASSERT_EQ(list().currentRow(), rowOf("speed of light in vacuum"));
  // The button still works where the selector does not cover it.
  const platform::Point right = h.get("mc_constants.b_list_constants").localToGlobal({650, 29});
  ASSERT_GT(right.x, 525);
  h.tapAt(right.x, right.y);
  ASSERT_TRUE(selectorShown());
  EXPECT_NE(q().consts.inputListConst, first);
  EXPECT_EQ(first->numChildren(), 0u);
  EXPECT_EQ(list().currentRow(), -1);
  EXPECT_EQ(list().bandRow(), -1);
  EXPECT_EQ(list().scrollOffset(), 3484);
}

struct ChoiceCase {
  const char* name;  // as the table stores it
  const char* caption;
  const char* value;
};

class Choosing : public ConstantsTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(Choosing, ShowsNameUnitAndValueAndKeepsTheSelectorOpen) {
  openSelector();
  choose(GetParam().name);
  EXPECT_EQ(caption(), GetParam().caption);
  EXPECT_EQ(value(), GetParam().value);
  EXPECT_TRUE(selectorShown());
  EXPECT_EQ(list().bandRow(), rowOf(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Choosing,
    ::testing::Values(
        ChoiceCase{"speed of light in vacuum", "speed of light in vacuum [m.s^-1]", "299792458"},
        ChoiceCase{"alpha particle-electron mass ratio ", "alpha particle-electron mass ratio  [-]",
                   "7294.2995361"},
        ChoiceCase{"Avogadro constant", "Avogadro constant [mol^-1]", "6.02214129e+23"},
        ChoiceCase{"alpha particle mass", "alpha particle mass [kg]", "6.64465675e-27"},
        ChoiceCase{"Fermi coupling constant", "Fermi coupling constant [GeV^-2]", "0.00001166364"},
        ChoiceCase{"electron molar mass", "electron molar mass [kg.mol^-1]", "5.4857990946e-7"},
        ChoiceCase{"Planck mass energy equivalent in GeV",
                   "Planck mass energy equivalent in GeV [GeV]", "12209320000000000000"},
        ChoiceCase{"{220} lattice spacing of silicon", "{220} lattice spacing of silicon [m]",
                   "1.920155714e-10"},
        ChoiceCase{"Wien wavelength displacement law constant",
                   "Wien wavelength displacement law constant [m.K]", "0.0028977721"}));

TEST_F(ConstantsTest, AnotherRowCanBeChosenAtOnce) {
  openSelector();
  choose("Avogadro constant");
  choose("speed of light in vacuum");
  EXPECT_EQ(caption(), "speed of light in vacuum [m.s^-1]");
  EXPECT_EQ(value(), "299792458");
  EXPECT_EQ(list().bandRow(), rowOf("speed of light in vacuum"));
}

platform::TextField& captionField(Harness& h) {
  return h.field("mc_constants.b_list_constants.texte");
}

// The fitted size is the largest of 25, 23, .. 17 at which the wrapped caption is no taller
// than 32 units, or 17 when none is.
void expectFitted(Harness& h) {
  platform::TextField& f = captionField(h);
  const double size = f.styleAt(0).size;
  SCOPED_TRACE(f.text() + " at " + std::to_string(size));
  EXPECT_GE(size, 17);
  EXPECT_LE(size, 25);
  EXPECT_EQ(static_cast<int>(size) % 2, 1);
  if (size > 17) {
    EXPECT_LE(f.textHeight(), 32);
  }
  if (size < 25) {
    f.setTextFormat(platform::TextFormat::ofSize(size + 2));
    EXPECT_GT(f.textHeight(), 32);
    f.setTextFormat(platform::TextFormat::ofSize(size));
  }
}

TEST_F(ConstantsTest, ACaptionIsFittedFromTwentyFiveDownToSeventeen) {
  openSelector();
  choose("speed of light in vacuum");
  EXPECT_EQ(captionField(h).styleAt(0).size, 25);
  expectFitted(h);
  // The longest row text of the table needs a smaller size.
  std::size_t longest = 0;
  const auto& rows = q().consts.list_constantes;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].label2.size() > rows[longest].label2.size()) longest = i;
  }
  tapRow(static_cast<int>(longest));
  EXPECT_EQ(caption(), rows[longest].label2);
  EXPECT_LT(captionField(h).styleAt(0).size, 25);
  expectFitted(h);
  // After a long caption, a short one is back at 25.
  choose("Avogadro constant");
  EXPECT_EQ(captionField(h).styleAt(0).size, 25);
}

TEST_F(ConstantsTest, ArrowsDoNothingWhileOpenAndWorkAgainAfterClose) {
  openSelector();
  EXPECT_FALSE(q().arrowsLive());
  h.tap("unitSup");
  h.tap("unitInf");
  EXPECT_EQ(q().config.current_tool, settings::Tool::Constants);
  EXPECT_EQ(h.frame(), 4);
  EXPECT_TRUE(h.visible("unitSup"));
  tapClose();
  EXPECT_FALSE(selectorShown());
  EXPECT_TRUE(q().arrowsLive());
  // Wired once: a release moves one step.
  EXPECT_EQ(h.get("unitInf").listenerCount(platform::EventType::MouseUp), 1u);
  h.tap("unitInf");
  EXPECT_EQ(q().config.current_tool, settings::Tool::Converter);
}

TEST_F(ConstantsTest, BackWithTheSelectorOpenGoesToTheMenuAndLeavesItShown) {
  openSelector();
  h.key(keys::Back);
  EXPECT_EQ(q().config.current_tool, settings::Tool::Menu);
  EXPECT_EQ(h.frame(), 1);
  EXPECT_TRUE(selectorShown());
  // The selector lies above the menu, and a choice there still reaches the hidden screen.
  EXPECT_EQ(q().childIndex(q().consts.inputListConst), q().numChildren() - 1);
  choose("Avogadro constant");
  EXPECT_EQ(value(), "6.02214129e+23");
  tapClose();
  EXPECT_FALSE(selectorShown());
  EXPECT_EQ(h.frame(), 1);
}

TEST_F(ConstantsTest, TheNextToolEntryMakesTheArrowsWorkBesideTheSelectorLeftOpen) {
  openSelector();
  h.key(keys::Back);
  ASSERT_EQ(q().config.current_tool, settings::Tool::Menu);
  // The menu's buttons lie under the selector; the move they make:
  q().naviguer(settings::Tool::Periodic, 0);
  ASSERT_EQ(q().config.current_tool, settings::Tool::Periodic);
  EXPECT_TRUE(selectorShown());
  h.tap("unitSup");
  EXPECT_EQ(q().config.current_tool, settings::Tool::Converter);
}

TEST_F(ConstantsTest, TheChosenConstantStaysAcrossVisits) {
  openSelector();
  choose("Avogadro constant");
  tapClose();
  h.tap("unitSup");
  ASSERT_EQ(q().config.current_tool, settings::Tool::Menu);
  h.tap("menu_constants");
  EXPECT_EQ(caption(), "Avogadro constant [mol^-1]");
  EXPECT_EQ(value(), "6.02214129e+23");
  EXPECT_EQ(q().consts.list_constantes.size(), 335u);
}

}  // namespace
}  // namespace qx::test
