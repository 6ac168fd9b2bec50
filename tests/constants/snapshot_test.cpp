// Snapshots of the constants screen as the user sees it: the legend tab, the standard
// conditions tab, and the selector open over the screen after a choice; with checks on the
// pixels that show what each is about.
#include <cmath>

#include "constants_fixture.h"
#include "screens/constants_screen.h"

namespace qx::test {
namespace {

class Snapshots : public ConstantsTest {
 protected:
  void save(const std::string& name) {
    ASSERT_TRUE(h.render(Harness::snapshotDir() / ("constants_" + name + ".png")));
  }
  // A tab's face, tinted, as it shows over the tab's body.
  static platform::Rgb seen(platform::Rgb tint) {
    using screens::MC_constantes_2;
    const double a = MC_constantes_2::kTabFaceAlpha;
    platform::Rgb out = 0;
    for (int shift : {16, 8, 0}) {
      const double c = a * ((tint >> shift) & 0xFF) + (1 - a) * ((MC_constantes_2::kTabBody >> shift) & 0xFF);
      out |= static_cast<platform::Rgb>(std::lround(c)) << shift;
    }
    return out;
  }
  // Within a unit of each channel: blending rounds.
  static void expectClose(platform::Rgb actual, platform::Rgb expected) {
    for (int shift : {16, 8, 0}) {
      EXPECT_NEAR(static_cast<int>((actual >> shift) & 0xFF), static_cast<int>((expected >> shift) & 0xFF), 1)
          << std::hex << actual << " against " << expected;
    }
  }
  // The colour a few units inside a tab's face, away from its caption.
  platform::Rgb tabColour(const std::string& tab) {
    const platform::Point p = h.get("mc_constants.MC_constantes." + tab).localToGlobal({8, 30});
    return h.pixel(p.x, p.y);
  }
};

TEST_F(Snapshots, TheLegendTab) {
  save("legend");
  expectClose(tabColour("b_onglet_constantes"), seen(0xCCCCCC));
  expectClose(tabColour("b_onglet_STPNTP"), seen(0x666666));
  // The legend's first line shows white text on the panel, antialiased.
  const auto& legend = h.as<platform::RichText>("mc_constants.MC_constantes.legende");
  const platform::Point from = legend.localToGlobal({0, 0});
  const platform::Point to = legend.localToGlobal({legend.extent().width, 30});
  int white = 0;
  for (double y = from.y; y < to.y; ++y) {
    for (double x = from.x; x < to.x; ++x) {
      const platform::Rgb c = h.pixel(x, y);
      if ((c >> 16) >= 0xE0 && ((c >> 8) & 0xFF) >= 0xE0 && (c & 0xFF) >= 0xE0) ++white;
    }
  }
  EXPECT_GT(white, 50);
}

TEST_F(Snapshots, TheStandardConditionsTab) {
  h.tap("mc_constants.MC_constantes.b_onglet_STPNTP");
  save("conditions");
  expectClose(tabColour("b_onglet_constantes"), seen(0x666666));
  expectClose(tabColour("b_onglet_STPNTP"), seen(0xCCCCCC));
}

TEST_F(Snapshots, TheSelectorOpenAfterAChoice) {
  openSelector();
  choose("Avogadro constant");
  save("selector");
  const int row = rowOf("Avogadro constant");
  const platform::Rect r = list().rowRect(static_cast<std::size_t>(row));
  const platform::Point band = list().localToGlobal({r.x + r.w - 30, r.y + r.h / 2});
  EXPECT_EQ(h.pixel(band.x, band.y), 0xFFCC00u);
  // The value shows to the right of the selector, beyond its 525 units.
  EXPECT_EQ(value(), "6.02214129e+23");
}

TEST_F(Snapshots, ALongCaptionFittedIntoTheButton) {
  openSelector();
  std::size_t longest = 0;
  const auto& rows = q().consts.list_constantes;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].label2.size() > rows[longest].label2.size()) longest = i;
  }
  tapRow(static_cast<int>(longest));
  tapClose();
  save("long_caption");
  const platform::TextField& texte = h.field("mc_constants.b_list_constants.texte");
  EXPECT_LE(texte.textHeight() + 2 * platform::TextField::kGutter, texte.boxHeight());
  EXPECT_LE(texte.textWidth() + 2 * platform::TextField::kGutter, texte.boxWidth());
  // Within the button's face, with as much room above as below.
  const double face = h.get("mc_constants.b_list_constants.fond").height();
  const double used = texte.textHeight() + 2 * platform::TextField::kGutter;
  EXPECT_GE(texte.y(), 0);
  EXPECT_LE(texte.y() + used, face);
  EXPECT_NEAR(texte.y(), face - (texte.y() + used), 2);  // whole units, rounded down
}

}  // namespace
}  // namespace qx::test
