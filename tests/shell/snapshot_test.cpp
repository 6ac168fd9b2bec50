// Snapshots of the preloader and the menu, each checked for what it must show: every text
// whole and readable (the reading check), the texts of the state in view, and pixel checks
// where a fault would show.
#include <gtest/gtest.h>

#include <cstdlib>

#include "harness/harness.h"
#include "constants/constants_screen.h"
#include "support/snapshot_checks.h"
#include "shell/application.h"
#include "shell/loader.h"
#include "shell/quantorix.h"
#include "shell_fixture.h"

namespace qx::test {
namespace {

using platform::Rgb;

int channel(Rgb c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

bool near(Rgb a, Rgb b, int tolerance) {
  for (int s : {0, 8, 16}) {
    if (std::abs(channel(a, s) - channel(b, s)) > tolerance) return false;
  }
  return true;
}

bool dark(Rgb c) { return channel(c, 0) < 0x40 && channel(c, 8) < 0x40 && channel(c, 16) < 0x40; }

// Pixels close to white in a box of the stage, sampled every other unit.
int whitePixels(const Harness& h, double x, double y, double w, double hgt) {
  int n = 0;
  for (double py = y; py < y + hgt; py += 2) {
    for (double px = x; px < x + w; px += 2) {
      if (near(h.pixel(px, py), 0xFFFFFF, 40)) ++n;
    }
  }
  return n;
}

int lightPixels(const Harness& h, double x, double y, double w, double hgt) {
  int n = 0;
  for (double py = y; py < y + hgt; py += 2) {
    for (double px = x; px < x + w; px += 2) {
      if (channel(h.pixel(px, py), 8) > 0x80) ++n;
    }
  }
  return n;
}

// The text seen whole at a control whose path ends with `control`; null when none.
const SeenText* shownAt(const std::vector<SeenText>& seen, const std::string& control) {
  for (const SeenText& s : seen) {
    if (s.path.ends_with("." + control) && showsWhole(s)) return &s;
  }
  return nullptr;
}

// The menu's own texts: title, tool buttons, calculator and keypad.
std::vector<std::string_view> menuTexts() {
  return {"Quantorix", "A pocket toolbox for technical work", "Unit converter",
          "29 quantities, 512 units", "Physical constants", "335 reference values",
          "Periodic table", "118 elements in detail", "Professional v.1.0.7", "Quit",
          "Rule of three", "result = a × b ÷ c", "×", "÷", "=", "0", "1", "2", "3", "4", "5", "6",
          "7", "8", "9", "."};
}

TEST(ShellSnapshot, Menu) {
  Harness h;
  h.start();
  ASSERT_TRUE(h.render(Harness::snapshotDir() / "shell_menu.png"));
  EXPECT_TRUE(dark(h.pixel(4, 476)));
  EXPECT_TRUE(dark(h.pixel(796, 4)));
  // The operand boxes are white, the result box light.
  const platform::Point a = h.centreOf("reglede3.a");
  EXPECT_EQ(h.pixel(a.x, a.y), 0xFFFFFFu);
  const platform::Point r = h.centreOf("reglede3.case_resultat");
  EXPECT_TRUE(near(h.pixel(r.x, r.y), 0xD3DDE8, 24));
  // Captions and key labels drew in white on the dark faces.
  const platform::Point caption = h.stagePosition("menu_converter.texte");
  EXPECT_GT(whitePixels(h, caption.x, caption.y, 150, 24), 20);
  const platform::Point seven = h.stagePosition("pave.chiffre7");
  EXPECT_GT(whitePixels(h, seven.x + 30, seven.y + 10, 24, 34), 5);
  // The arrows are hidden on the menu: nothing bright at their place.
  EXPECT_EQ(whitePixels(h, 2, 220, 20, 40), 0);
  EXPECT_EQ(whitePixels(h, 778, 220, 20, 40), 0);
  // Every text of the menu reads whole.
  TextAudit audit(h);
  expectShown(expectReadable(audit, "the menu"), menuTexts(), "the menu");

  // With numbers in: dark digits on the white boxes, the result in its box.
  for (int n : {1, 10, 5}) h.tap("pave.chiffre" + std::to_string(n));
  h.focus("reglede3.b");
  h.tap("pave.chiffre8");
  h.focus("reglede3.c");
  h.tap("pave.chiffre3");
  ASSERT_EQ(h.text("reglede3.resultat"), "4");
  ASSERT_TRUE(h.render(Harness::snapshotDir() / "shell_menu_numbers.png"));
  const platform::Point b = h.stagePosition("reglede3.b");
  int inked = 0;
  for (double px = b.x; px < b.x + 30; px += 1) {
    if (dark(h.pixel(px, b.y + h.field("reglede3.b").boxHeight() / 2))) ++inked;
  }
  EXPECT_GT(inked, 0);
  // The operands and the result read whole, each in its own box.
  const auto seen = expectReadable(audit, "the menu with numbers");
  expectShown(seen, menuTexts(), "the menu with numbers");
  for (const auto& [box, number] :
       {std::pair{"reglede3.a", "1.5"}, std::pair{"reglede3.b", "8"},
        std::pair{"reglede3.c", "3"}, std::pair{"reglede3.resultat", "4"}}) {
    const SeenText* t = shownAt(seen, box);
    ASSERT_NE(t, nullptr) << box << " does not show whole";
    EXPECT_EQ(t->text, number) << box;
  }
}

TEST(ShellSnapshot, ToolFrameWithGlowingArrows) {
  Harness h;
  h.start();
  h.tap("menu_constants");
  h.advance(500);
  ASSERT_TRUE(h.render(Harness::snapshotDir() / "shell_constants_frame.png"));
  // The chevron is white and its glow tints the dark around it.
  const platform::Point inf = h.stagePosition("unitInf");
  EXPECT_EQ(h.pixel(inf.x - 2, inf.y), 0xFFFFFFu);
  EXPECT_GT(channel(h.pixel(inf.x + 6, inf.y - 22), 8), channel(h.pixel(inf.x + 6, inf.y - 50), 8) + 20);
  // No menu control shows on a tool frame.
  const platform::Point key = h.centreOf("pave.chiffre5");
  EXPECT_FALSE(near(h.pixel(key.x, key.y), 0xFFFFFF, 40));
  // The tool's own texts read; none of the menu's shows.
  TextAudit audit(h);
  using constants::MC_constantes_2;
  audit.setRoom(h.get("mc_constants.MC_constantes.legende"),
                {MC_constantes_2::kLegendX, MC_constantes_2::kLegendY, MC_constantes_2::kLegendW,
                 MC_constantes_2::kLegendH});
  const auto seen = expectReadable(audit, "the constants frame");
  expectShown(seen, {"Tap here to choose a constant", "Symbols and units", "Standard conditions"},
              "the constants frame");
  expectNotShown(seen, menuTexts(), "the constants frame");
}

TEST(ShellSnapshot, Preloader) {
  Harness h;
  platform::Services services = servicesOf(h);
  shell::Application app(h.stage(), services);
  for (int i = 0; i < 6; ++i) h.loop().runPending();
  ASSERT_TRUE(h.render(Harness::snapshotDir() / "shell_preloader.png"));
  ASSERT_EQ(h.text("loader.ecureuil.caisse.pc"), "63%");
  // The box, in wood, hangs on the rope below the pulley.
  const platform::Point box = h.stagePosition("loader.ecureuil.caisse");
  EXPECT_TRUE(near(h.pixel(box.x - 28, box.y + 20), screens::look::kSceneWood, 16));
  const platform::Point rope = h.stagePosition("loader.ecureuil.corde");
  EXPECT_TRUE(near(h.pixel(rope.x, (rope.y + box.y) / 2), 0xD8B27A, 16));
  EXPECT_TRUE(dark(h.pixel(rope.x + 20, (rope.y + box.y) / 2)));
  // The title and the legend drew.
  EXPECT_GT(whitePixels(h, 300, 30, 200, 36), 40);
  const platform::Point legend = h.stagePosition("loader.ecureuil.loading.legende");
  EXPECT_GT(lightPixels(h, legend.x + 150, legend.y, 100, 24), 20);
  // Title, subtitle, the percentage on the box and the legend read whole, each at 4.5:1 at
  // least against what lies under it (the percentage against the wood).
  TextAudit audit(h);
  const auto seen = expectReadable(audit, "the preloader");
  expectShown(seen, {"Quantorix", "Units, constants and elements", "63%", "rendering..."},
              "the preloader");

  h.drain();
  ASSERT_TRUE(h.render(Harness::snapshotDir() / "shell_handover.png"));
  // The main object covers the scene once it is revealed.
  EXPECT_FALSE(near(h.pixel(box.x - 28, box.y + 20), screens::look::kSceneWood, 16));
  // What shows is the menu, whole; nothing of the scene shows through.
  const auto menu = expectReadable(audit, "the menu after the handover");
  expectShown(menu, menuTexts(), "the menu after the handover");
  expectNotShown(menu, {"Units, constants and elements", "63%", "rendering..."},
                 "the menu after the handover");
}

}  // namespace
}  // namespace qx::test
