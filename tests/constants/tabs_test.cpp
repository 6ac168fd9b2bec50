// The tab panel: the tints of the two tabs, which one reacts, the frame shown, and the start
// on the legend at every entry.
#include "constants_fixture.h"

namespace qx::test {
namespace {

constexpr platform::Rgb kLight = 0xCCCCCC, kDark = 0x666666;
constexpr const char* kLegendTab = "mc_constants.MC_constantes.b_onglet_constantes";
constexpr const char* kConditionsTab = "mc_constants.MC_constantes.b_onglet_STPNTP";

class Tabs : public ConstantsTest {
 protected:
  void expectLegend() {
    EXPECT_EQ(panelFrame(), 1);
    EXPECT_EQ(h.tint(std::string(kLegendTab) + ".sub_onglet"), kLight);
    EXPECT_EQ(h.tint(std::string(kConditionsTab) + ".sub_onglet"), kDark);
    EXPECT_TRUE(h.get("mc_constants.MC_constantes.legende").presentInParent());
    EXPECT_FALSE(h.get("mc_constants.MC_constantes.conditions").presentInParent());
  }
  void expectConditions() {
    EXPECT_EQ(panelFrame(), 2);
    EXPECT_EQ(h.tint(std::string(kLegendTab) + ".sub_onglet"), kDark);
    EXPECT_EQ(h.tint(std::string(kConditionsTab) + ".sub_onglet"), kLight);
    EXPECT_FALSE(h.get("mc_constants.MC_constantes.legende").presentInParent());
    EXPECT_TRUE(h.get("mc_constants.MC_constantes.conditions").presentInParent());
  }
};

TEST_F(Tabs, EntryShowsTheLegendWithTheScreensControls) {
  expectLegend();
  EXPECT_TRUE(h.visible("mc_constants.MC_constantes"));
  EXPECT_TRUE(h.visible("mc_constants.b_list_constants"));
  EXPECT_TRUE(h.visible("mc_constants.constant_value"));
  EXPECT_EQ(h.stagePosition("unitInf").x, 12);
  EXPECT_EQ(h.stagePosition("unitSup").x, 788);
}

TEST_F(Tabs, OnlyTheInactiveTabReacts) {
  h.tap(kLegendTab);
  expectLegend();
  h.tap(kConditionsTab);
  expectConditions();
  h.tap(kConditionsTab);
  expectConditions();
  h.tap(kLegendTab);
  expectLegend();
}

TEST_F(Tabs, BothTabsAreOnBothFrames) {
  h.tap(kConditionsTab);
  EXPECT_TRUE(h.get(kLegendTab).presentInParent());
  EXPECT_TRUE(h.get(kConditionsTab).presentInParent());
  // Nothing of the page covers the tab that is waiting for a release.
  EXPECT_EQ(h.hitAt(kLegendTab), &h.get(kLegendTab));
}

TEST_F(Tabs, EveryEntryStartsOnTheLegend) {
  h.tap(kConditionsTab);
  expectConditions();
  h.tap("unitInf");
  ASSERT_EQ(q().config.current_tool, settings::Tool::Converter);
  h.tap("unitSup");
  ASSERT_EQ(q().config.current_tool, settings::Tool::Constants);
  expectLegend();
  // And the legend tab is inert again, the other one live.
  h.tap(kLegendTab);
  expectLegend();
  h.tap(kConditionsTab);
  expectConditions();
}

}  // namespace
}  // namespace qx::test
