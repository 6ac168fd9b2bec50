// The element detail card through the whole app: opened from the zoom box, stepped with the
// Left and Right keys, closed by its button or by Back, with its texts in three languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "periodic/data/element_columns.h"
#include "periodic_fixture.h"
#include "platform/display/stage.h"

namespace qx::test {
namespace {

namespace keys = platform::keys;
using platform::EventType;

// Opens the card on the element shown by a tile (pressing it moves the zoom box on a
// computer).
void openOn(Harness& h, const std::string& tileName) {
  h.press("mc_periodic." + tileName);
  h.release("mc_periodic." + tileName);
  h.tap("mc_periodic.zoom");
  ASSERT_TRUE(h.visible("detail"));
}

class Card : public ::testing::Test {
 protected:
  void start(const std::string& language = "UK") {
    storeLanguage(h, language);
    h.start();
    h.tap("menu_periodic");
    ASSERT_EQ(h.frame(), 2);
  }
  Harness h;
};

TEST_F(Card, ATapOnTheZoomBoxStraightAfterEntryOpensElementOne) {
  start();
  EXPECT_FALSE(h.visible("detail"));
  h.tap("mc_periodic.zoom");
  EXPECT_TRUE(h.visible("detail"));
  EXPECT_FALSE(h.visible("unitInf"));
  EXPECT_FALSE(h.visible("unitSup"));
  EXPECT_TRUE(h.main().navigation_interdite);
  EXPECT_EQ(h.main().detail_actuel, 1);
  EXPECT_EQ(h.text("detail.Tnumero"), "1");
  EXPECT_EQ(h.text("detail.Tsymbole"), "H");
  EXPECT_EQ(h.text("detail.Tname"), "Hydrogen");
  EXPECT_EQ(h.text("detail.TboilingT"), "Boiling point [C,K,F]:-252.87, 20.28, -423.2");
  EXPECT_EQ(h.text("detail.Tphase"), "Phase (STP):Gas");
  // Nothing under the card's close button takes the tap away from it.
  platform::DisplayObject* hit = h.hitAt("detail.b_close");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit, &h.get("detail.b_close"));
}

TEST_F(Card, RightAndLeftWrapBetween118AndOne) {
  start();
  openOn(h, "Lr");
  EXPECT_EQ(h.text("detail.Tnumero"), "118");
  h.key(keys::Right);
  EXPECT_EQ(h.text("detail.Tnumero"), "1");
  EXPECT_EQ(h.text("detail.Tsymbole"), "H");
  h.key(keys::Left);
  EXPECT_EQ(h.text("detail.Tnumero"), "118");
  h.key(keys::Left);
  EXPECT_EQ(h.text("detail.Tnumero"), "117");
  EXPECT_EQ(h.frame(), 2) << "the keys step the card, not the tools";
}

TEST_F(Card, ABracketedWeightShowsOnTheCardAsOnTheZoomBox) {
  start();
  // Americium, element 95, on the tile at position 95 (Eu).
  h.press("mc_periodic.Eu");
  EXPECT_EQ(zoomText(h, "masse"), "[243]");
  h.tap("mc_periodic.zoom");
  EXPECT_EQ(h.text("detail.Tsymbole"), "Am");
  EXPECT_EQ(h.text("detail.Tweight"), "Atomic weight [g/mol]:[243]");
  // 0.258 J/(g.K) x 243 g/mol, to one decimal.
  EXPECT_EQ(h.text("detail.Tcapacitymolar"), "Molar heat capacity [J/(mol.K)]:62.7");
}

TEST_F(Card, AnEmptyGroupLeavesNothingBetweenItsWords) {
  start();
  openOn(h, "Ta");  // position 58: cerium
  EXPECT_EQ(h.text("detail.Tsymbole"), "Ce");
  EXPECT_EQ(h.text("detail.Tgroup"), "Group , Period 6, Block f");
}

class CardLanguage : public Card, public ::testing::WithParamInterface<const char*> {};

TEST_P(CardLanguage, SteppingOntoAnElementWithoutBoilingPointEmptiesItsLine) {
  start(GetParam());
  openOn(h, "Gd");  // position 96: curium, which has a boiling point
  EXPECT_EQ(h.text("detail.Tsymbole"), "Cm");
  EXPECT_NE(h.text("detail.TboilingT"), "");
  h.key(keys::Right);
  EXPECT_EQ(h.text("detail.Tsymbole"), "Bk");
  EXPECT_EQ(h.text("detail.TboilingT"), "");
  EXPECT_NE(h.text("detail.TmeltingT"), "");
}

TEST_P(CardLanguage, AnElementWithoutRadiusShowsAnEmptyRadiusLine) {
  start(GetParam());
  openOn(h, "Uup");  // position 85: astatine
  EXPECT_EQ(h.text("detail.Tsymbole"), "At");
  EXPECT_EQ(h.text("detail.Tradius"), "");
  h.key(keys::Left);
  EXPECT_NE(h.text("detail.Tradius"), "") << "polonium has one";
}

INSTANTIATE_TEST_SUITE_P(Labels, CardLanguage, ::testing::Values("UK", "FR", "DE"));

struct LanguageCase {
  const char* language;
  const char* name;
  const char* category;
  const char* weight;
};

class CardLabelsInTheApp : public Card, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(CardLabelsInTheApp, NameAndLabelsFollowTheStoredLanguage) {
  start(GetParam().language);
  openOn(h, "He");
  EXPECT_EQ(h.text("detail.Tname"), GetParam().name);
  EXPECT_EQ(h.text("detail.Tcategory"), GetParam().category);
  EXPECT_EQ(h.text("detail.Tweight"), GetParam().weight);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CardLabelsInTheApp,
    ::testing::Values(
        LanguageCase{"UK", "Helium", "Category:Noble gases", "Atomic weight [g/mol]:4.002602"},
        LanguageCase{"FR", "Hélium", "Catégorie:Noble gases", "Masse atomique [g/mol]:4.002602"},
        LanguageCase{"DE", "Helium", "Serie: Noble gases", "Atommasse [g/mol]:4.002602"},
        LanguageCase{"SP", "Helio", "Category:Noble gases", "Atomic weight [g/mol]:4.002602"},
        LanguageCase{"IT", "Elio", "Category:Noble gases", "Atomic weight [g/mol]:4.002602"}));

// Each fill writes every text the card draws and shows a line's band only under a text:
// nothing of the element before, nor of the drawing, is left on the card.
TEST_F(Card, EveryFillWritesEveryTextAndBandOfTheCard) {
  start();
  openOn(h, "Gd");  // curium, which has a boiling point; berkelium after it has none
  const std::vector<platform::TextField*> texts = filledCardTexts(h);
  ASSERT_FALSE(texts.empty());
  for (const bool bandsShown : {false, true}) {
    for (platform::TextField* text : texts) {
      text->setText("stale");
      if (auto* band = h.find("detail.bande_" + text->name())) band->setVisible(bandsShown);
    }
    h.key(bandsShown ? keys::Left : keys::Right);
    EXPECT_EQ(h.text("detail.Tsymbole"), bandsShown ? "Cm" : "Bk");
    for (const platform::TextField* text : texts) {
      EXPECT_NE(text->text(), "stale") << text->name();
      if (auto* band = h.find("detail.bande_" + text->name())) {
        EXPECT_EQ(band->visible(), !text->text().empty()) << text->name();
      }
    }
  }
}

TEST_F(Card, TheCloseButtonUnlocksLeftAndRightForOneChangeOfTool) {
  start();
  openOn(h, "Fe");
  h.tap("detail.b_close");
  EXPECT_FALSE(h.visible("detail"));
  EXPECT_TRUE(h.visible("unitInf"));
  EXPECT_TRUE(h.visible("unitSup"));
  EXPECT_FALSE(h.main().navigation_interdite);
  EXPECT_EQ(h.main().detail_actuel, 26) << "the card's number stays after closing";
  h.key(keys::Left);
  EXPECT_EQ(h.frame(), 1);
  h.key(keys::Left);
  EXPECT_EQ(h.frame(), 1) << "the menu's entry locks the keys again";
  // The closed card's button does nothing more: a release on it unlocks nothing and shows no
  // arrow on the menu.
  platform::Event release(EventType::MouseUp);
  h.get("detail.b_close").dispatchEvent(release);
  h.drain();
  EXPECT_TRUE(h.main().navigation_interdite);
  EXPECT_FALSE(h.visible("unitInf"));
  h.key(keys::Left);
  EXPECT_EQ(h.frame(), 1);
}

TEST_F(Card, BackClosesTheCardButLeavesTheKeysLocked) {
  start();
  openOn(h, "Fe");
  h.key(keys::Back);
  EXPECT_FALSE(h.visible("detail"));
  EXPECT_TRUE(h.visible("unitInf"));
  h.key(keys::Right);
  h.key(keys::Left);
  EXPECT_EQ(h.frame(), 2);
  EXPECT_EQ(h.main().detail_actuel, 26);
  // The zoom box still opens the card, on the element it shows.
  h.tap("mc_periodic.zoom");
  EXPECT_TRUE(h.visible("detail"));
  EXPECT_EQ(h.text("detail.Tsymbole"), "Fe");
}

TEST_F(Card, ReopeningAfterCloseWiresTheZoomBoxOnce) {
  start();
  for (int i = 0; i < 3; ++i) {
    h.tap("mc_periodic.zoom");
    h.tap("detail.b_close");
  }
  EXPECT_EQ(h.get("mc_periodic.zoom").listenerCount(EventType::MouseUp), 1u);
  EXPECT_EQ(h.get("detail.b_close").listenerCount(EventType::MouseUp), 1u);
}

TEST(CardUnknownState, AStateOutsideTheThreeLettersSaysUnknow) {
  periodic::Table table = shippedTable();
  table[2][periodic::column::kState] = "x";
  AppFolder folder(joinTable(table));
  for (const char* language : {"UK", "FR", "DE"}) {
    HarnessOptions o;
    o.appDir = folder.path();
    Harness h(o);
    storeLanguage(h, language);
    h.start();
    h.tap("menu_periodic");
    openOn(h, "He");
    EXPECT_NE(h.text("detail.Tphase").find(":unknow"), std::string::npos) << language;
    EXPECT_EQ(h.field("mc_periodic.He.symbole").styleAt(0).color, 0x000000u) << language;
  }
}

}  // namespace
}  // namespace qx::test
