// The reading check on the periodic table in every language: the grid with its legend and
// captions, the zoom box for each of the 118 elements, and the detail card for each of them.
#include <cmath>

#include "periodic/tile_names.h"
#include "periodic/periodic_screen.h"
#include "support/walk_fixture.h"

namespace qx::test {
namespace {

using platform::keys::Right;

class PeriodicWalk : public WalkTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string language() const override { return GetParam(); }
  void SetUp() override {
    WalkTest::SetUp();
    enter("periodic");
    audit.setRoom(h.get("mc_periodic.legende_periode"), periodic::kPeriodCaptionBox);
  }
  // The tile names keep a rule of their own: the largest size that fits the tile.
  static ReadingRules tileRules() {
    ReadingRules rules;
    rules.ownMinSize = [](const SeenText& s) -> std::optional<double> {
      const auto dot = s.path.rfind(".nom");
      if (dot == std::string::npos || dot + 4 != s.path.size()) return std::nullopt;
      const auto before = s.path.rfind('.', dot - 1);
      const std::string tile = s.path.substr(before + 1, dot - before - 1);
      for (const char* name : periodic::kTileNames) {
        if (tile == name) return periodic::kTileNameSmallest;
      }
      return std::nullopt;
    };
    return rules;
  }
  std::string in() const { return std::string(" in ") + GetParam(); }
};

TEST_P(PeriodicWalk, TheGridWithTheLargestTileNamesThatFit) {
  check("periodic grid" + in(), nullptr, tileRules());
  for (const char* name : periodic::kTileNames) {
    const auto& nom = h.field(std::string("mc_periodic.") + name + ".nom");
    // Sizes as shown: the tile's own units times its scale.
    const double scale = nom.concatenatedTransform().a;
    const double size = nom.styleAt(0).size * scale;
    EXPECT_GE(size, periodic::kTileNameSmallest) << name;
    EXPECT_LE(size, periodic::kTileNameLargest) << name;
    if (size >= periodic::kTileNameLargest) continue;
    // One step larger would not fit the tile.
    platform::TextLayoutRequest larger = nom.layoutRequest();
    for (auto& run : larger.runs) run.style.size = (size + periodic::kTileNameStep) / scale;
    EXPECT_GT(h.text().measure(larger).width, nom.boxWidth() - 2 * platform::TextField::kGutter)
        << name << " \"" << nom.text() << "\" would fit at " << size + periodic::kTileNameStep;
  }
}

TEST_P(PeriodicWalk, TheZoomBoxForEveryElement) {
  const platform::DisplayObject& zoom = h.get("mc_periodic.zoom");
  for (const char* name : periodic::kTileNames) {
    h.press(std::string("mc_periodic.") + name);
    h.release(std::string("mc_periodic.") + name);
    check(std::string("zoom box on ") + name + in(), &zoom);
  }
}

TEST_P(PeriodicWalk, TheCardForEveryElement) {
  h.tap("mc_periodic.zoom");
  ASSERT_TRUE(h.visible("detail"));
  // The card covers the screen's heading whole or not at all: no slice of it shows.
  check("periodic heading with the card open" + in(), &h.get("mc_periodic.titre"));
  const platform::DisplayObject& card = h.get("detail");
  for (std::size_t k = 1; k <= periodic::kTileNames.size(); ++k) {
    check("card of element " + std::to_string(k) + in(), &card);
    h.key(Right);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, PeriodicWalk, ::testing::ValuesIn(kLanguages));

}  // namespace
}  // namespace qx::test
