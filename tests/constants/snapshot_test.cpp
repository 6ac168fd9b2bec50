// Snapshots of the constants screen as the user sees it: the legend tab, the standard
// conditions tab, and the selector open over the screen after a choice; each checked for what
// it must show: the texts of its tab or list whole and readable, and the pixels that say
// which tab and which row are chosen.
#include <cmath>

#include "constants_fixture.h"
#include "constants/constants_screen.h"
#include "support/snapshot_checks.h"

namespace qx::test {
namespace {

// The first and last lines of the legend, and a title and a line of each standard condition.
constexpr const char* kLegendStart = "c [m/s]: speed of light in vacuum";
constexpr const char* kLegendEnd = "Vm [l/mol]: molar volume (ideal gas, R.T0°K /P0)";
constexpr const char* kConditions[] = {"STP (IUPAC, since 1982)", "STP (before 1982)", "NTP (NIST)",
                                       "Standard atmosphere and gravity",
                                       "1 atm = 101325 Pa, g = 9.80665 m/s²"};

class Snapshots : public ConstantsTest {
 protected:
  void SetUp() override {
    ConstantsTest::SetUp();
    using constants::MC_constantes_2;
    audit.setRoom(h.get("mc_constants.MC_constantes.legende"),
                  {MC_constantes_2::kLegendX, MC_constantes_2::kLegendY, MC_constantes_2::kLegendW,
                   MC_constantes_2::kLegendH});
  }
  void save(const std::string& name) {
    ASSERT_FALSE(SnapshotPicture::take(h, "constants_" + name + ".png").empty());
  }
  // The reading check over the whole stage, or over one layer of it.
  std::vector<SeenText> read(const std::string& state, const std::string& layer = {}) {
    audit.limitTo(layer.empty() ? nullptr : &h.get(layer));
    return expectReadable(audit, state);
  }
  // The text seen whose first line is `line`, shown whole; null when none.
  static const SeenText* startingWith(const std::vector<SeenText>& shown, const std::string& line) {
    for (const SeenText& s : shown) {
      if (s.text.rfind(line + "\n", 0) == 0) return findShown(shown, s.text);
    }
    return nullptr;
  }
  // Whether any text in view holds `part`.
  static bool holds(const std::vector<SeenText>& shown, const std::string& part) {
    for (const SeenText& s : shown) {
      if (s.text.find(part) != std::string::npos && s.covered < 0.98) return true;
    }
    return false;
  }
  // A tab's face, tinted, as it shows over the tab's body.
  static platform::Rgb seen(platform::Rgb tint) {
    using constants::MC_constantes_2;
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

  TextAudit audit{h};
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
  // The tab's captions, the constant button's invitation and the legend, from its first line
  // to its last, read whole; nothing of the other tab shows.
  const auto shown = read("the legend tab");
  expectShown(shown, {"Symbols and units", "Standard conditions", "Tap here to choose a constant"},
              "the legend tab");
  const SeenText* text = startingWith(shown, kLegendStart);
  ASSERT_NE(text, nullptr) << "the legend does not show whole";
  EXPECT_NE(text->text.find(std::string("\n") + kLegendEnd), std::string::npos) << text->text;
  for (const char* line : kConditions) EXPECT_FALSE(holds(shown, line)) << line;
}

TEST_F(Snapshots, TheStandardConditionsTab) {
  h.tap("mc_constants.MC_constantes.b_onglet_STPNTP");
  save("conditions");
  expectClose(tabColour("b_onglet_constantes"), seen(0x666666));
  expectClose(tabColour("b_onglet_STPNTP"), seen(0xCCCCCC));
  // Every standard condition reads whole; the legend is gone.
  const auto shown = read("the standard conditions tab");
  expectShown(shown, {"Symbols and units", "Standard conditions", "Tap here to choose a constant"},
              "the standard conditions tab");
  for (const char* line : kConditions) {
    EXPECT_NE(findShown(shown, line), nullptr) << line;
  }
  EXPECT_FALSE(holds(shown, kLegendStart));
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
  // The selector reads whole from its title down, the chosen row first; the value below it
  // stays in view.
  const auto rows = read("the selector after a choice", "inputListConst");
  expectShown(rows,
              {"Select constant", "X", "Avogadro constant [mol^-1]", "Bohr magneton [J.T^-1]",
               "conventional value of Josephson constant [Hz.V^-1]"},
              "the selector after a choice");
  const SeenText* chosen = findShown(rows, "Avogadro constant [mol^-1]");
  ASSERT_NE(chosen, nullptr);
  EXPECT_NEAR(chosen->ink.y + chosen->ink.h / 2, band.y, 12);
  expectShown(read("the value beside the selector", "mc_constants.constant_value"),
              {"6.02214129e+23"}, "the value beside the selector");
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
  // As the user reads it: the longest caption whole, at a readable size, within the button.
  expectShown(read("the longest caption", "mc_constants.b_list_constants"), {caption()},
              "the longest caption");
  EXPECT_EQ(caption(), rows[longest].label2);
}

}  // namespace
}  // namespace qx::test
