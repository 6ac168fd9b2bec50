// The periodic grid and its zoom box through the whole app: entry, the tiles' texts, tints and
// places, the zoom trigger by player, languages, and a data file that is late or missing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "periodic/data/element_columns.h"
#include "periodic_fixture.h"
#include "platform/display/stage.h"

namespace qx::test {
namespace {

using platform::EventType;
using shell::Quantorix;

// The started app on the periodic table, built anew for each test, so nothing one test presses or
// hovers carries over to the next. Tests address a tile by its clip name, which need not be the
// symbol it shows: the tile at position n shows line n of the data, so the tile Hf at 57 reads La.
class Grid : public ::testing::Test {
 protected:
  void SetUp() override {
    h.start();
    h.tap("menu_periodic");
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on to read tiles
    // from the wrong screen.
    ASSERT_EQ(h.frame(), 2);
  }
  Quantorix& q() { return h.main(); }
  // Takes the tile's name, not the element's symbol, and reads the colour of the first character:
  // for mercury the argument is Ds.
  platform::Rgb symbolColour(const std::string& name) {
    return h.field(tilePart(name, "symbole")).styleAt(0).color;
  }
  Harness h;
};

TEST_F(Grid, TilesShowTheirElementLineAndPosition) {
  EXPECT_EQ(h.text(tilePart("H", "symbole")), "H");
  EXPECT_EQ(h.text(tilePart("H", "nom")), "Hydrogen");
  EXPECT_EQ(h.text(tilePart("H", "numero")), "1");
  EXPECT_EQ(h.text(tilePart("H", "bloc")), "s");
  // Niobium's tile is named Mb.
  EXPECT_EQ(h.text(tilePart("Mb", "symbole")), "Nb");
  EXPECT_EQ(h.text(tilePart("Mb", "numero")), "41");
  // The tile at position 57 shows the 57th line, lanthanum, and the 118th the last element.
  EXPECT_EQ(h.text(tilePart("Hf", "symbole")), "La");
  EXPECT_EQ(h.text(tilePart("Hf", "numero")), "57");
  EXPECT_EQ(h.text(tilePart("Lr", "numero")), "118");
}

TEST_F(Grid, EachTileStandsWhereTheElementItShowsBelongs) {
  // The tile named Hf shows lanthanum: it starts the lanthanide row below period 7, over
  // actinium (on the tile named La, position 89).
  const auto la = h.stagePosition("mc_periodic.Hf");
  const auto ac = h.stagePosition("mc_periodic.La");
  const auto og = h.stagePosition("mc_periodic.Lr");  // position 118, period 7, group 18
  // Stage y grows downward, so a greater y is a lower row: lanthanum lies below period 7, and
  // actinium below lanthanum.
  EXPECT_GT(la.y, og.y);
  EXPECT_EQ(la.x, ac.x);
  EXPECT_GT(ac.y, la.y);
  // Positions 73 and 74 (tiles Ra and Rf) show tantalum and tungsten: period 6, groups 5
  // and 6, on barium's row.
  const auto ba = h.stagePosition("mc_periodic.Ba");
  const auto ta = h.stagePosition("mc_periodic.Ra");
  const auto w = h.stagePosition("mc_periodic.Rf");
  EXPECT_EQ(ta.y, ba.y);
  EXPECT_EQ(w.y, ba.y);
  // Compares steps between neighbours instead of fixed pixels: groups 5 and 6 must be as far apart
  // in period 6 as vanadium and chromium are in the row above, so moving the whole grid does not
  // break the check.
  EXPECT_EQ(w.x - ta.x, h.stagePosition("mc_periodic.Cr").x - h.stagePosition("mc_periodic.V").x);
  EXPECT_EQ(ta.x, h.stagePosition("mc_periodic.V").x) << "tantalum under vanadium";
  EXPECT_EQ(og.x, h.stagePosition("mc_periodic.He").x) << "element 118 under helium";
  // No two tiles overlap.
  for (std::size_t a = 0; a < q().elements_names.size(); ++a) {
    const auto pa = h.stagePosition(tile(q().elements_names[a]));
    // Starting at a + 1 takes each pair once and never sets a tile against itself.
    for (std::size_t b = a + 1; b < q().elements_names.size(); ++b) {
      const auto pb = h.stagePosition(tile(q().elements_names[b]));
      // Two tiles collide when they are closer than 40 in both directions. Neighbours in a row
      // have a y difference of 0, so their x difference alone must reach 40; in a column it is the
      // other way round.
      EXPECT_FALSE(std::abs(pa.x - pb.x) < 40 && std::abs(pa.y - pb.y) < 40)
          << q().elements_names[a] << " and " << q().elements_names[b];
    }
  }
}

TEST_F(Grid, SymbolColoursFollowTheStandardState) {
  EXPECT_EQ(symbolColour("H"), 0xFF0000u);   // gas
  EXPECT_EQ(symbolColour("Cs"), 0x000000u);  // element 55, solid
  // Element 80, mercury, is on the tile at position 80, named Ds.
  EXPECT_EQ(h.text(tilePart("Ds", "symbole")), "Hg");
  EXPECT_EQ(symbolColour("Ds"), 0x0033FFu);  // liquid
  EXPECT_EQ(symbolColour("Fe"), 0x000000u);
}

// In each tile fond1 carries the category's tint and fond2 the block's. Iron, for example, has
// 0xCC66FF for its category and 0x99CC00 for block d.
TEST_F(Grid, TintsFollowCategoryAndBlock) {
  EXPECT_EQ(h.tint(tilePart("H", "fond.fond1")), 0x33CC00u);
  EXPECT_EQ(h.tint(tilePart("H", "fond.fond2")), 0x0000CCu);
  EXPECT_EQ(h.tint(tilePart("He", "fond.fond1")), 0x66FFFFu);
  EXPECT_EQ(h.tint(tilePart("Fe", "fond.fond1")), 0xCC66FFu);
  EXPECT_EQ(h.tint(tilePart("Fe", "fond.fond2")), 0x99CC00u);
  EXPECT_EQ(h.tint(tilePart("Hf", "fond.fond1")), 0x990099u);  // lanthanum
  EXPECT_EQ(h.tint(tilePart("Hf", "fond.fond2")), 0xFF9900u);
  // The tint shows: the ring of the hydrogen tile around its plate is the category's green.
  const auto p = h.stagePosition("mc_periodic.H");
  // Reads the rendered picture, since a tint could be set on the clip and still be hidden. The
  // point lies half a unit below the tile's position, on the ring and not on the plate.
  EXPECT_EQ(h.pixel(p.x + 20, p.y + 0.5), 0x33CC00u);
}

TEST_F(Grid, TheLastSixSymbolsTakeTheSmallFontHigherUp) {
  // Positions 112 to 118 are the tiles Bk to Lr, showing berkelium to element 118.
  const auto& at112 = h.field(tilePart("Bk", "symbole"));
  // Size and height are copied as numbers here, so they still stand for the first entry when the
  // screen is entered again below.
  const double drawnSize = at112.styleAt(0).size;
  const double drawnY = at112.y();
  // Guards the test itself: if the drawn size or height already equalled 22 or 6, the checks on
  // the last six would pass without any change having been made to them.
  EXPECT_NE(drawnSize, 22);
  EXPECT_NE(drawnY, 6);
  for (const char* name : {"Cf", "Es", "Fm", "Md", "No", "Lr"}) {
    const auto& symbole = h.field(tilePart(name, "symbole"));
    EXPECT_EQ(symbole.styleAt(0).size, 22) << name;
    EXPECT_EQ(symbole.y(), 6) << name;
    // The last character is checked as well as the first, so a format that covers just part of the
    // symbol fails. For Og that is index 1; the symbol must not be empty.
    EXPECT_EQ(symbole.styleAt(symbole.length() - 1).size, 22) << name;
  }
  // Entering again keeps them so; the colour set by the state stays under the format.
  h.tap("unitInf");
  h.tap("menu_periodic");
  EXPECT_EQ(h.field(tilePart("Lr", "symbole")).styleAt(0).size, 22);
  EXPECT_EQ(h.field(tilePart("Bk", "symbole")).styleAt(0).size, drawnSize);
  EXPECT_EQ(h.field(tilePart("Uuo", "symbole")).styleAt(0).size, drawnSize);
}

// The switch lies between 112 and 113: Bk at 112 stays on frame 1 and Cf at 113 goes to frame 2.
// Going back to helium checks that the box also returns to frame 1. The texts are read through
// zoomText, which picks the child present on the current frame.
TEST_F(Grid, TheZoomBoxStartsOnElementOneAndUsesItsSecondFrameAbove112) {
  EXPECT_EQ(zoomText(h, "symbole"), "H");
  EXPECT_EQ(zoomText(h, "numero"), "1");
  EXPECT_EQ(zoomText(h, "masse"), "1.008");
  EXPECT_EQ(zoomText(h, "nom"), "Hydrogen");
  EXPECT_EQ(zoomText(h, "bloc"), "s");
  const auto& zoom = h.as<platform::Clip>("mc_periodic.zoom");
  EXPECT_EQ(zoom.currentFrame(), 1);
  h.press("mc_periodic.Bk");
  EXPECT_EQ(zoom.currentFrame(), 1);
  EXPECT_EQ(zoomText(h, "numero"), "112");
  h.press("mc_periodic.Cf");
  EXPECT_EQ(zoom.currentFrame(), 2);
  EXPECT_EQ(zoomText(h, "numero"), "113");
  h.press("mc_periodic.Lr");
  EXPECT_EQ(zoom.currentFrame(), 2);
  EXPECT_EQ(zoomText(h, "numero"), "118");
  h.press("mc_periodic.He");
  EXPECT_EQ(zoom.currentFrame(), 1);
}

// The weight has to travel as text: turning [145] into a number would lose the brackets.
TEST_F(Grid, TheZoomBoxShowsTheWeightAsWritten) {
  // Element 61, promethium, on the tile at position 61 (Os), has a bracketed weight.
  h.press("mc_periodic.Os");
  EXPECT_EQ(zoomText(h, "symbole"), "Pm");
  EXPECT_EQ(zoomText(h, "masse"), "[145]");
}

TEST_F(Grid, OnAComputerPressingMovesTheZoomAndHoveringDoesNot) {
  h.hoverIn("mc_periodic.Fe");
  EXPECT_EQ(zoomText(h, "numero"), "1");
  h.press("mc_periodic.Fe");
  EXPECT_EQ(zoomText(h, "numero"), "26");
  h.release("mc_periodic.Fe");
  EXPECT_FALSE(h.visible("detail")) << "a release on a tile does nothing visible";
}

TEST_F(Grid, EnteringFiveTimesWiresOnceAndBuildsTheRecordsOnce) {
  // The fixture has already entered the screen once, so the records exist by now. The same address
  // after five more entries shows that their storage was not replaced.
  const auto* first = q().elements.data();
  for (int i = 0; i < 5; ++i) {
    // unitSup leads on to another screen and unitInf comes back from it, so each round is one more
    // entry.
    h.tap("unitSup");
    h.tap("unitInf");
    ASSERT_EQ(h.frame(), 2);
  }
  EXPECT_EQ(q().elements.data(), first);
  EXPECT_EQ(q().elements.size(), 118u);
  auto& fe = h.get("mc_periodic.Fe");
  // With the fixture's entry there have been six. Adding listeners at every entry would give 6
  // here, and one press would then run its handler six times.
  EXPECT_EQ(fe.listenerCount(EventType::MouseDown), 1u);
  EXPECT_EQ(fe.listenerCount(EventType::MouseUp), 1u);
  EXPECT_EQ(h.get("mc_periodic.zoom").listenerCount(EventType::MouseUp), 1u);
  EXPECT_EQ(zoomText(h, "numero"), "1") << "every entry sets the zoom box to element 1";
}

TEST_F(Grid, EntryEmptiesTheDebugTextAndPlacesTheArrows) {
  // Puts in a text first, so that the empty string found after re-entry proves that the entry
  // cleared it.
  h.field("mc_periodic.debug").setText("left over");
  h.tap("unitSup");
  h.tap("unitInf");
  EXPECT_EQ(h.text("mc_periodic.debug"), "");
  EXPECT_EQ(h.position("unitInf").x, 75);
  EXPECT_EQ(h.position("unitSup").x, 680);
  EXPECT_TRUE(q().navigation_interdite);
}

// The zoom trigger through the app: the player type and the runtime's platform letters.
struct TriggerCase {
  const char* player;
  const char* version;
  // True when hovering must leave the zoom box alone and a press is needed; false when hovering is
  // enough to move it.
  bool press;
};

class GridTrigger : public ::testing::TestWithParam<TriggerCase> {};

// Builds its own harness because player type and version have to be in the options before the app
// starts. Iron is hovered first: 26 means that hovering works as the trigger, 1 that the box still
// shows its starting element. Pressing copper must give 29 in both modes.
TEST_P(GridTrigger, HoverOrPress) {
  HarnessOptions o;
  o.playerType = GetParam().player;
  o.version = GetParam().version;
  Harness h(o);
  h.start();
  h.tap("menu_periodic");
  ASSERT_EQ(h.frame(), 2);
  h.hoverIn("mc_periodic.Fe");
  EXPECT_EQ(zoomText(h, "numero"), GetParam().press ? "1" : "26");
  h.press("mc_periodic.Cu");
  EXPECT_EQ(zoomText(h, "numero"), "29");
  // Lifting the finger changes nothing more.
  h.release("mc_periodic.Cu");
  EXPECT_EQ(zoomText(h, "numero"), "29");
}

// Neither value decides alone. AND switches Desktop and ActiveX to hovering but leaves PlugIn on
// pressing, while External hovers even with WIN.
INSTANTIATE_TEST_SUITE_P(Players, GridTrigger,
                         ::testing::Values(TriggerCase{"Desktop", "LNX 1,0,7,0", true},
                                           TriggerCase{"Desktop", "AND 1,0,7,0", false},
                                           TriggerCase{"PlugIn", "AND 1,0,7,0", true},
                                           TriggerCase{"StandAlone", "IOS 1,0,7,0", true},
                                           TriggerCase{"ActiveX", "WIN 1,0,7,0", true},
                                           TriggerCase{"ActiveX", "AND 1,0,7,0", false},
                                           TriggerCase{"External", "WIN 1,0,7,0", false}));

TEST(GridOnADevice, AFingerSlidingAcrossTheGridWalksTheZoomBox) {
  HarnessOptions o;
  o.version = "AND 1,0,7,0";
  Harness h(o);
  h.start();
  h.tap("menu_periodic");
  // From lithium one tile right to beryllium, then from sodium one tile up to lithium.
  h.drag("mc_periodic.Li", 41, 0, 4);
  EXPECT_EQ(zoomText(h, "numero"), "4");
  h.drag("mc_periodic.Na", 0, -43, 4);
  EXPECT_EQ(zoomText(h, "numero"), "3");
}

// A stored language code and the name hydrogen must have under it.
struct LanguageCase {
  const char* language;
  const char* hydrogen;
};

class GridLanguages : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(GridLanguages, TilesAndZoomBoxShowTheNameOfTheLanguage) {
  Harness h;
  // The language is stored before start, so the app comes up with it already in place.
  storeLanguage(h, GetParam().language);
  h.start();
  h.tap("menu_periodic");
  EXPECT_EQ(h.text(tilePart("H", "nom")), GetParam().hydrogen);
  EXPECT_EQ(zoomText(h, "nom"), GetParam().hydrogen);
}

// NL expects the same text as UK, not a Dutch name.
INSTANTIATE_TEST_SUITE_P(Codes, GridLanguages,
                         ::testing::Values(LanguageCase{"UK", "Hydrogen"},
                                           LanguageCase{"FR", "Hydrogène"},
                                           LanguageCase{"DE", "Wasserstoff"},
                                           LanguageCase{"SP", "Hidrógeno"},
                                           LanguageCase{"IT", "Idrogeno"},
                                           LanguageCase{"NL", "Hydrogen"}));

// A data file that has not arrived, or never will.
class GridWithoutData : public ::testing::Test {
 protected:
  // With nullopt the folder gets its data directory but no elements.csv, which lets a test write
  // the file later.
  GridWithoutData() : folder(std::nullopt), h(options()) {}
  // Runs while the fixture is still being constructed, before h exists, so it may use folder but
  // not h.
  HarnessOptions options() {
    HarnessOptions o;
    o.appDir = folder.path();
    return o;
  }
  // Must stay declared before h. Members are built in this order, so the path exists when
  // options() reads it, and they are destroyed in reverse, so the harness is gone before the
  // folder is removed.
  AppFolder folder;
  Harness h;
};

TEST_F(GridWithoutData, TheDrawnGridStaysAndIgnoresTaps) {
  h.start();
  EXPECT_FALSE(h.main().loaded);
  h.tap("menu_periodic");
  ASSERT_EQ(h.frame(), 2);
  EXPECT_EQ(h.text(tilePart("Fe", "numero")), "26");
  EXPECT_EQ(h.text(tilePart("Fe", "symbole")), "");
  // The number drawn in the box is remembered and not assumed; what matters is that the taps leave
  // it unchanged.
  const std::string drawnZoom = zoomText(h, "numero");
  h.press("mc_periodic.Fe");
  h.release("mc_periodic.Fe");
  h.tap("mc_periodic.zoom");
  EXPECT_EQ(zoomText(h, "numero"), drawnZoom);
  EXPECT_FALSE(h.visible("detail"));
  EXPECT_TRUE(h.visible("unitInf"));
  // No tint at all was applied, unlike an element with an empty line, which gets the fallback
  // blue.
  EXPECT_FALSE(h.tint(tilePart("Fe", "fond.fond1")).has_value());
}

TEST_F(GridWithoutData, TheFailureGoesToTheDebugLogOnly) {
  h.start();
  bool logged = false;
  for (const std::string& line : h.log().lines())
    logged = logged || line.find("elements.csv") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_EQ(h.main().nbElements, 0);
  EXPECT_TRUE(h.main().table.empty());
  h.tap("menu_periodic");
  EXPECT_TRUE(h.main().elements.empty());
}

TEST_F(GridWithoutData, AFileArrivingLateFillsTheGridAtTheNextEntry) {
  h.start();
  h.tap("menu_periodic");
  // The file turns up and its load completes while the screen is shown.
  std::ofstream(folder.path() / "data" / "elements.csv", std::ios::binary)
      << shippedElementFile();
  // Loads again with the app's own loader and request; drain then lets the load complete before
  // loaded is checked.
  h.main().myLoader->load(h.main().myRequest);
  h.drain();
  ASSERT_TRUE(h.main().loaded);
  EXPECT_EQ(h.text(tilePart("Fe", "symbole")), "") << "the arrival leaves the screen alone";
  h.tap("mc_periodic.zoom");
  EXPECT_FALSE(h.visible("detail"));
  // Leaving and entering again is what fills the tiles and makes the zoom box answer taps.
  h.tap("unitInf");
  h.tap("menu_periodic");
  EXPECT_EQ(h.text(tilePart("Fe", "symbole")), "Fe");
  EXPECT_EQ(zoomText(h, "symbole"), "H");
  h.tap("mc_periodic.zoom");
  EXPECT_TRUE(h.visible("detail"));
  EXPECT_EQ(h.text("detail.Tsymbole"), "H");
}

// The added line break makes one empty line after element 118, so the count is 119 and the last
// record has number 0. The grid has 118 tiles, so that record appears on none, and Right on the
// card goes from 118 straight to hydrogen.
TEST(GridWithATrailingLineBreak, CountsTheEmptyLastLineButShowsOnly118) {
  AppFolder folder(shippedElementFile() + "\r\n");
  HarnessOptions o;
  o.appDir = folder.path();
  Harness h(o);
  h.start();
  EXPECT_EQ(h.main().nbElements, 119);
  h.tap("menu_periodic");
  ASSERT_EQ(h.main().elements.size(), 119u);
  EXPECT_EQ(h.main().elements.back().numero(), 0);
  EXPECT_EQ(h.text(tilePart("Lr", "numero")), "118");
  EXPECT_EQ(h.text(tilePart("Lr", "symbole")), "Og");
  h.press("mc_periodic.Lr");
  h.tap("mc_periodic.zoom");
  h.key(platform::keys::Right);
  EXPECT_EQ(h.text("detail.Tsymbole"), "H") << "the card wraps at 118, not at the extra record";
}

TEST(GridWithAnUnknownBlock, TintsItInTheFallbackBlueAndLogsIt) {
  periodic::Table table = shippedTable();
  // Row 0 is the header, so row 26 is iron. The capital D does not match block d: the tile still
  // shows the letter as written, but its tint falls back.
  table[26][periodic::column::kBlock] = "D";
  AppFolder folder(joinTable(table));
  HarnessOptions o;
  o.appDir = folder.path();
  Harness h(o);
  h.start();
  h.tap("menu_periodic");
  EXPECT_EQ(h.tint(tilePart("Fe", "fond.fond2")), 0x3399FFu);
  EXPECT_EQ(h.text(tilePart("Fe", "bloc")), "D");
  bool logged = false;
  for (const std::string& line : h.log().lines())
    logged = logged || (line.find("unknown block") != std::string::npos &&
                        line.find('D') != std::string::npos);
  EXPECT_TRUE(logged);
}

TEST(GridWithAShortFile, FillsWhatTheFileHasAndLeavesTheRestBlank) {
  periodic::Table table = shippedTable();
  table.resize(4);   // the header and three elements
  // Keeps fields 0 to 6, so lithium still has its symbol but no name.
  table[3].resize(7);  // lithium's line cut short before its names
  AppFolder folder(joinTable(table));
  HarnessOptions o;
  o.appDir = folder.path();
  Harness h(o);
  h.start();
  h.tap("menu_periodic");
  EXPECT_EQ(h.text(tilePart("He", "symbole")), "He");
  EXPECT_EQ(h.text(tilePart("Li", "symbole")), "Li");
  EXPECT_EQ(h.text(tilePart("Li", "nom")), "");
  EXPECT_EQ(h.text(tilePart("Be", "symbole")), "");
  // Beryllium has no line in the file, yet its tile shows its position, 4, with a blank symbol and
  // the fallback tint.
  EXPECT_EQ(h.text(tilePart("Be", "numero")), "4");
  EXPECT_EQ(h.tint(tilePart("Be", "fond.fond1")), 0x3399FFu);
  h.press("mc_periodic.Lr");
  EXPECT_EQ(zoomText(h, "numero"), "118");
  EXPECT_EQ(zoomText(h, "symbole"), "");
  h.tap("mc_periodic.zoom");
  // The zoom box gives the tile's position, 118, whereas the card gives the number held in the
  // record, which is 0 for an element without a line. Right still wraps from there to hydrogen.
  EXPECT_EQ(h.text("detail.Tnumero"), "0");
  h.key(platform::keys::Right);
  EXPECT_EQ(h.text("detail.Tsymbole"), "H");
}

}  // namespace
}  // namespace qx::test

namespace qx::test {
namespace {

TEST(GridCaption, ThePeriodCaptionReadsUpwardInBoldWhite) {
  Harness h;
  h.start();
  h.tap("menu_periodic");
  const auto& caption = h.as<platform::RichText>("mc_periodic.legende_periode");
  // A single run means one style for the whole caption, so checking run 0 covers all its letters.
  // The assertion is fatal because the lines below index that run.
  ASSERT_EQ(caption.runs().size(), 1u);
  EXPECT_EQ(caption.runs()[0].text, "Periode");
  // The packaged heir of the handheld face asked for, installed with the app.
  EXPECT_EQ(caption.runs()[0].style.face, "Open Sans");
  EXPECT_EQ(caption.runs()[0].style.size, 10);
  EXPECT_TRUE(caption.runs()[0].style.bold);
  EXPECT_EQ(caption.runs()[0].style.color, 0xFFFFFFu);
  EXPECT_TRUE(caption.vertical());
  EXPECT_TRUE(h.visible("mc_periodic.legende_periode"));
}

}  // namespace
}  // namespace qx::test
