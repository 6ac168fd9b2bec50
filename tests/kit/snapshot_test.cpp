// The four overlay shapes drawn with sample rows: the pictures are kept in qx-kit-snapshots/ of
// the temporary folder; their pixels are checked, and their texts read whole and readable.
#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/ui/list_view.h"
#include "sample_rows.h"
#include "screens/overlay_builder.h"
#include "screens/selector_layouts.h"
#include "support/snapshot_checks.h"

namespace qx::test {
namespace {

using namespace qx::platform;
using platform::ui::ListView;
using screens::SelectorLayouts;

constexpr Rgb kAmber = 0xFFCC00;
constexpr Rgb kRed = 0xFF0000;

struct Owner {
  void close(Event&) {}
  void tapped(Event&) {}
};

class SnapshotTest : public KitFixture {
 protected:
  SnapshotTest() {
    kit.setHighlightColour(kAmber);
    // Something drawn beneath, as the tool screens are.
    auto& screen = mainObject.make<Shape>("screen");
    Paint p;
    p.gradient = Gradient{0x2B3440, 0x171C22};
    screen.rect(0, 0, 800, 480, p);
  }

  screens::BuiltOverlay build(std::string_view layout, std::string_view navId, double w, double h,
                              std::string_view title,
                              std::vector<screens::OverlayPage<Owner>> pages) {
    screens::OverlayPlan<Owner> plan;
    plan.layout = layout;
    plan.navigationId = navId;
    plan.width = w;
    plan.height = h;
    plan.title = title;
    plan.owner = &owner;
    plan.onClose = &Owner::close;
    plan.pages = std::move(pages);
    return screens::buildOverlay(kit, mainObject, std::move(plan));
  }

  screens::BuiltOverlay unitSelector() {
    layouts.setUnitListGapV(8);  // what the gap fitting gives 20 rows
    std::vector<screens::OverlayPage<Owner>> pages(2);
    pages[0] = {SelectorLayouts::kList0Id, lengthUnitRows(), &Owner::tapped, screens::OverlayWindow{350, 335}, {}};
    pages[1] = {SelectorLayouts::kList1Id, lengthUnitRows(), &Owner::tapped, screens::OverlayWindow{350, 335}, {}};
    auto o = build(layouts.NAVIGATOR(), SelectorLayouts::kNavigatorId, 350, 381, "Select input unit",
                   std::move(pages));
    o.navigation->setAutoPaging(false);
    o.navigation->backButton().setText("Back");
    for (ListView* l : o.lists) {
      l->clearBand();
      l->setCurrentRow(l == o.lists[0] ? 0 : 3);
    }
    return o;
  }

  // The reading check over the stage as it stands: every text in its room, readable.
  std::vector<SeenText> read(const std::string& state) {
    return expectReadable(TextAudit({stage, text, painter}), state);
  }

  Owner owner;
  SelectorLayouts layouts;
};

TEST_F(SnapshotTest, UnitSelectorInputPageShowsRowsChevronsAndTheChosenRow) {
  auto o = unitSelector();
  ASSERT_TRUE(o.complete()) << o.error;
  Picture pic = render("unit-selector-input.png");
  ListView& list = *o.lists[0];
  // Row 0 is chosen: its fill is amber; row 1 is white.
  Point r0 = rowCentre(list, 0), r1 = rowCentre(list, 1);
  EXPECT_EQ(pic.at(13, static_cast<int>(r0.y)), kAmber);
  EXPECT_EQ(pic.at(13, static_cast<int>(r1.y)), 0xFFFFFFu);
  // The grey margins left and right of the rows, and the chevrons in their colour.
  EXPECT_EQ(pic.at(4, static_cast<int>(r1.y)), 0xCCCCCCu);
  EXPECT_GT(pic.count(0xFFDDCC, 300, 46, 350, 381), 40);
  // Dark text on the rows, white title on the bar; nothing of the overlay right of 350.
  EXPECT_GT(pic.count(0x333333, 10, 46, 300, 381), 100);
  EXPECT_GT(pic.count(0xFFFFFF, 60, 0, 290, 46), 40);
  EXPECT_EQ(pic.count(0xCCCCCC, 352, 0, 800, 480), 0);
  EXPECT_EQ(pic.count(kRed), 0);
  const auto seen = read("unit selector, input page");
  expectShown(seen, {"Select input unit", "X", "meter [m]", "kilometer [km]", "angstrom [Å]"},
              "unit selector, input page");
  expectNotShown(seen, {"Back"}, "unit selector, input page");
  // At the far end the last row sits on the list's bottom edge, the grey area beneath it.
  list.setScrollOffset(1e6);
  Picture end = render("unit-selector-input-end.png");
  Rect last = list.rowRect(list.rowCount() - 1);
  EXPECT_NEAR(46 + last.bottom() + 1, 381, 0.5);
  EXPECT_EQ(end.at(13, 379), 0xFFFFFFu);
  EXPECT_EQ(end.count(kRed), 0);
  // The add row closes the list, whole above the window's edge.
  expectShown(read("unit selector, input page at its end"),
              {"Select input unit", "mil [mil]", "Add new unit for category length"},
              "unit selector, input page at its end");
}

TEST_F(SnapshotTest, UnitSelectorOutputPageAtTheRightEdgeHasBackButton) {
  auto o = unitSelector();
  ASSERT_TRUE(o.complete()) << o.error;
  o.navigation->setTitle("Select output unit");
  o.navigation->goToPage(1);
  o.container->setX(449);
  Picture pic = render("unit-selector-output.png");
  EXPECT_TRUE(o.navigation->backButton().visible());
  ListView& list = *o.lists[1];
  Point chosen = rowCentre(list, 3);
  EXPECT_EQ(pic.at(449 + 13, static_cast<int>(chosen.y)), kAmber);
  // The output page has no chevrons; the overlay reaches the screen's right edge.
  EXPECT_EQ(pic.count(0xFFDDCC, 449, 46, 800, 381), 0);
  EXPECT_EQ(pic.at(797, 200), 0xCCCCCCu);
  EXPECT_EQ(pic.count(0xCCCCCC, 0, 0, 440, 480), 0);
  EXPECT_EQ(pic.count(kRed), 0);
  // Title and back button on the bar, the rows read at the right edge.
  expectShown(read("unit selector, output page"),
              {"Select output unit", "Back", "X", "meter [m]", "centimeter [cm]", "angstrom [Å]"},
              "unit selector, output page");
}

TEST_F(SnapshotTest, ConstantSelectorShowsTheMiddleOfTheTableDownToItsWindow) {
  std::vector<screens::OverlayPage<Owner>> pages(1);
  pages[0] = {SelectorLayouts::kConstId, constantRows(), &Owner::tapped, screens::OverlayWindow{525, 390},
              [](ListView& l) { l.setScrollOffset(3484); }};
  auto o = build(layouts.NAVI_CONST(), SelectorLayouts::kNaviConstId, 525, 420, "Select constant",
                 std::move(pages));
  ASSERT_TRUE(o.complete()) << o.error;
  ListView& list = *o.lists[0];
  EXPECT_EQ(list.scrollOffset(), 3484);
  Picture pic = render("constant-selector.png");
  // Rows are white from edge to edge (no gaps), with text; they show down to 436, not below.
  EXPECT_EQ(pic.at(2, 200), 0xFFFFFFu);
  EXPECT_EQ(pic.at(522, 430), 0xFFFFFFu);
  EXPECT_NE(pic.at(100, 440), 0xFFFFFFu);
  EXPECT_GT(pic.count(0x333333, 0, 46, 525, 436), 500);
  EXPECT_EQ(pic.count(kRed), 0);
  // The rows of the table's middle read whole from under the bar, which cuts the first of
  // them, down to the window's end.
  const auto seen = read("constant selector");
  expectShown(seen,
              {"Select constant", "X", "joule-hartree relationship [E_h]",
               "kilogram-inverse meter relationship [m^-1]"},
              "constant selector");
  EXPECT_EQ(findShown(seen, "joule-electron volt relationship [eV]"), nullptr);
}

TEST_F(SnapshotTest, FullScreenDialogListsShowLeftAlignedRowsAndTheBand) {
  for (bool removeList : {false, true}) {
    std::vector<screens::OverlayPage<Owner>> pages(1);
    pages[0].listId = removeList ? SelectorLayouts::kUserId : SelectorLayouts::kRefId;
    pages[0].rows = referenceUnitRows();
    pages[0].onTap = &Owner::tapped;
    if (removeList) {
      pages[0].prepare = [](ListView& l) {
        l.clearBand();
        l.setCurrentRow(0);
      };
    }
    auto o = removeList ? build(layouts.NAVI_USER(), SelectorLayouts::kNaviUserId, 800, 480,
                                "Select unit to remove", std::move(pages))
                        : build(layouts.NAVI_REF(), SelectorLayouts::kNaviRefId, 800, 480,
                                "Select reference unit", std::move(pages));
    ASSERT_TRUE(o.complete()) << o.error;
    Picture pic = render(removeList ? "remove-unit-list.png" : "reference-unit-list.png");
    ListView& list = *o.lists[0];
    int y0 = static_cast<int>(rowCentre(list, 0).y);
    EXPECT_EQ(pic.at(400, y0), removeList ? kAmber : 0xFFFFFFu);
    // Text starts at the left of the row and never reaches the right half.
    EXPECT_GT(pic.count(0x333333, 10, 46, 200, 480), 50);
    EXPECT_EQ(pic.count(0x333333, 400, 46, 800, 480), 0);
    // The grey area below the last row.
    EXPECT_EQ(pic.at(400, 470), 0xCCCCCCu);
    EXPECT_EQ(pic.count(kRed), 0);
    // Marked-up names read as their plain text, whole.
    const std::string state = removeList ? "removal list" : "reference list";
    expectShown(read(state),
                {removeList ? "Select unit to remove" : "Select reference unit", "X", "meter [m]",
                 "tex [tex]", "gram per liter [g/l]", "cup & saucer <set>"},
                state);
  }
}

}  // namespace
}  // namespace qx::test
