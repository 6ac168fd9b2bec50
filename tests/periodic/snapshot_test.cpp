// Snapshots of the periodic table: the grid with its zoom box on both frames, and the element
// detail card in English, French and German. Each render is checked for what it must show:
// the element's texts whole and readable in the zoom box and on the card, and the colours of
// the tiles and faces.
#include <gtest/gtest.h>

#include <string>

#include "periodic_fixture.h"
#include "platform/display/stage.h"
#include "support/snapshot_checks.h"

namespace qx::test {
namespace {

constexpr platform::Rgb kZoomFace = 0xF2F5F9;

// The reading check over one layer of the screen: the zoom box, the heading, the card.
std::vector<SeenText> read(Harness& h, const std::string& layer, const std::string& state) {
  TextAudit audit(h);
  audit.limitTo(&h.get(layer));
  return expectReadable(audit, state);
}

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
  EXPECT_EQ(h.pixel(zoom.x + 60, zoom.y + 20), kZoomFace);
  // The zoom box shows iron whole: number, block, symbol, name and weight; the heading reads.
  expectShown(read(h, "mc_periodic.zoom", "zoom box on iron"), {"26", "d", "Fe", "Iron", "55.845"},
              "zoom box on iron");
  expectShown(read(h, "mc_periodic.titre", "the heading"), {"Periodic table"}, "the heading");
}

TEST(PeriodicSnapshot, ZoomBoxOnItsSecondFrame) {
  Harness h;
  h.start();
  h.tap("menu_periodic");
  h.press("mc_periodic.Lr");
  ASSERT_EQ(h.as<platform::Clip>("mc_periodic.zoom").currentFrame(), 2);
  const SnapshotPicture pic = SnapshotPicture::take(h, "periodic_zoom_118.png", 2);
  ASSERT_FALSE(pic.empty());
  // Element 118 whole in the box, its symbol within it, set smaller than on the first frame.
  const auto seen = read(h, "mc_periodic.zoom", "zoom box on element 118");
  expectShown(seen, {"118", "p", "Og", "Oganesson", "[294]"}, "zoom box on element 118");
  const SeenText* symbol = findShown(seen, "Og");
  ASSERT_NE(symbol, nullptr);
  const platform::Rect box = stageBounds(h.get("mc_periodic.zoom"));
  // Drawn twice as large, the face is light around the texts and the symbol's ink is dark.
  const platform::Rect leftOfSymbol{box.x + 6, symbol->ink.y, symbol->ink.x - box.x - 8,
                                    symbol->ink.h};
  EXPECT_GT(pic.share(kZoomFace, leftOfSymbol), 0.95);
  EXPECT_GT(pic.share([](platform::Rgb c) { return luminance(c) < 0.1; }, symbol->ink), 0.3);
  h.press("mc_periodic.Fe");
  ASSERT_EQ(h.as<platform::Clip>("mc_periodic.zoom").currentFrame(), 1);
  const auto iron = read(h, "mc_periodic.zoom", "zoom box on iron");
  const SeenText* first = findShown(iron, "Fe");
  ASSERT_NE(first, nullptr);
  EXPECT_LT(symbol->size, first->size);
}

class CardSnapshot : public ::testing::TestWithParam<const char*> {
 protected:
  // Iron's name in the card's language.
  static std::string iron() {
    const std::string language = GetParam();
    return language == "FR" ? "Fer" : language == "DE" ? "Eisen" : "Iron";
  }
};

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
  // As the user reads it: every text of the card whole and readable, iron's number, symbol and
  // name in the language, its weight, configuration and CAS number among the lines.
  const std::string state = std::string("iron's card in ") + GetParam();
  const auto seen = read(h, "detail", state);
  expectShown(seen, {"26", "Fe", iron(), "X"}, state);
  for (const char* value : {"55.845", "[Ar] 3d6 4s2", "7439-89-6"}) {
    EXPECT_NE(findShownHolding(seen, value), nullptr) << state << ": " << value;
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
