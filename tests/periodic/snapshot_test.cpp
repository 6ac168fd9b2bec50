// Snapshots of the periodic table: the grid with its zoom box on both frames, and the element
// detail card in English, French and German. Each render is checked for what it must show.
#include <gtest/gtest.h>

#include <string>

#include "periodic_fixture.h"
#include "platform/display/stage.h"

namespace qx::test {
namespace {

TEST(PeriodicSnapshot, GridWithTheZoomBoxOnIron) {
  Harness h;
  h.start();
  h.tap("menu_periodic");
  h.press("mc_periodic.Fe");
  h.release("mc_periodic.Fe");
  ASSERT_TRUE(h.render(Harness::snapshotDir() / "periodic_grid.png"));
  // The helium tile is painted in the noble gases' tint, the zoom box's face light.
  const auto he = h.stagePosition("mc_periodic.He");
  EXPECT_EQ(h.pixel(he.x + 20, he.y + 0.5), 0x66FFFFu);
  const auto zoom = h.stagePosition("mc_periodic.zoom");
  EXPECT_EQ(h.pixel(zoom.x + 60, zoom.y + 20), 0xF2F5F9u);
}

TEST(PeriodicSnapshot, ZoomBoxOnItsSecondFrame) {
  Harness h;
  h.start();
  h.tap("menu_periodic");
  h.press("mc_periodic.Lr");
  ASSERT_EQ(h.as<platform::Clip>("mc_periodic.zoom").currentFrame(), 2);
  ASSERT_TRUE(h.render(Harness::snapshotDir() / "periodic_zoom_118.png", 2));
}

class CardSnapshot : public ::testing::TestWithParam<const char*> {};

TEST_P(CardSnapshot, IronInEachLanguage) {
  Harness h;
  storeLanguage(h, GetParam());
  h.start();
  h.tap("menu_periodic");
  h.press("mc_periodic.Fe");
  h.tap("mc_periodic.zoom");
  ASSERT_TRUE(h.visible("detail"));
  ASSERT_TRUE(h.render(Harness::snapshotDir() / ("periodic_card_" + std::string(GetParam()) +
                                                 ".png")));
  // The card covers the grid: the hydrogen tile's corner is the card's, not green.
  const auto hydrogen = h.stagePosition("mc_periodic.H");
  EXPECT_NE(h.pixel(hydrogen.x + 20, hydrogen.y + 2.5), 0x33CC00u);
  // Every property line fits the card's column.
  for (const char* line : {"Tcategory", "Tgroup", "Tweight", "Tradius", "TboilingT",
                           "TmeltingT", "TheatF", "TheatV", "Tcapacity", "Tcapacitymolar",
                           "Tconductivity", "TconductivityE", "Tdensity", "Tpauling", "TCAS",
                           "Tstructure", "Tconfiguration", "Tphase"}) {
    const auto& f = h.field(std::string("detail.") + line);
    EXPECT_LE(f.textWidth(), f.boxWidth()) << line << " " << GetParam() << ": " << f.text();
  }
}

TEST_P(CardSnapshot, EveryElementsLinesFitTheCard) {
  Harness h;
  storeLanguage(h, GetParam());
  h.start();
  h.tap("menu_periodic");
  h.tap("mc_periodic.zoom");
  for (int k = 1; k <= 118; ++k) {
    ASSERT_EQ(h.text("detail.Tnumero"), std::to_string(k));
    for (const char* line : {"Tname", "Tcategory", "Tgroup", "Tweight", "Tradius", "TboilingT",
                             "TmeltingT", "TheatF", "TheatV", "Tcapacity", "Tcapacitymolar",
                             "Tconductivity", "TconductivityE", "Tdensity", "Tpauling", "TCAS",
                             "Tstructure", "Tconfiguration", "Tphase"}) {
      const auto& f = h.field(std::string("detail.") + line);
      EXPECT_LE(f.textWidth(), f.boxWidth()) << k << " " << line << ": " << f.text();
    }
    h.key(platform::keys::Right);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CardSnapshot, ::testing::Values("UK", "FR", "DE"));

class TileNames : public ::testing::TestWithParam<const char*> {};

TEST_P(TileNames, FitTheirTilesInEveryLanguage) {
  Harness h;
  storeLanguage(h, GetParam());
  h.start();
  h.tap("menu_periodic");
  for (const char* name : h.main().elements_names) {
    for (const char* part : {"nom", "symbole"}) {
      const auto& f = h.field(tilePart(name, part));
      EXPECT_LE(f.textWidth(), f.boxWidth()) << name << "." << part << ": " << f.text();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TileNames, ::testing::Values("UK", "FR", "DE", "SP", "IT"));

}  // namespace
}  // namespace qx::test
