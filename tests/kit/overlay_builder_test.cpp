// The common build of a selector overlay over the main object, closing it and showing it again.
#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/ui/list_view.h"
#include "sample_rows.h"
#include "screens/overlay_builder.h"
#include "screens/selector_layouts.h"

namespace qx::test {
namespace {

using namespace qx::platform;
using platform::ui::ListView;
using screens::OverlayPage;
using screens::OverlayPlan;
using screens::SelectorLayouts;

constexpr Rgb kAmber = 0xFFCC00;

// Stands for the main object's handlers.
struct Handlers {
  // Points at the test's own local overlay. It has to be set before a tap on the close button,
  // because goClose reads the container through it.
  screens::BuiltOverlay* overlay = nullptr;
  std::vector<std::string> chosen;  // label2 of each chosen row
  int closes = 0;
  void goClose(Event&) {
    ++closes;
    screens::hideOverlay(overlay->container);
  }
  void list_click(Event& e) {
    auto* list = dynamic_cast<ListView*>(e.currentObject());
    // The list sets its current row before it reports, so the handler can read it here. With no
    // row chosen, -1 would turn into a huge index and at() would throw. The text is copied, so it
    // outlives the list.
    chosen.push_back(list->data().at(static_cast<std::size_t>(list->currentRow())).label2);
  }
};

class OverlayBuilderTest : public KitFixture {
 protected:
  OverlayBuilderTest() {
    kit.setHighlightColour(kAmber);
    // A full-screen shape goes in first, so that an overlay has something to lie on top of.
    mainObject.make<Shape>("screen").rect(0, 0, 800, 480, Paint::solid(0x223344));
  }

  screens::BuiltOverlay unitSelector() {
    OverlayPlan<Handlers> plan;
    plan.layout = layouts.NAVIGATOR();
    plan.navigationId = SelectorLayouts::kNavigatorId;
    plan.width = 350;
    plan.height = 381;
    plan.title = "Select input unit";
    plan.owner = &handlers;
    plan.onClose = &Handlers::goClose;
    plan.containerName = "inputList";
    for (std::string_view id : {SelectorLayouts::kList0Id, SelectorLayouts::kList1Id}) {
      // The window is 335 high, the overlay's 381 less the 46-unit bar. Both pages share one
      // handler, which tells them apart by the list that reports. The last field is empty, so no
      // prepare step runs.
      plan.pages.push_back({id, lengthUnitRows(), &Handlers::list_click, screens::OverlayWindow{350, 335}, {}});
    }
    return screens::buildOverlay(kit, mainObject, std::move(plan));
  }

  screens::BuiltOverlay referenceList() {
    OverlayPlan<Handlers> plan;
    plan.layout = layouts.NAVI_REF();
    plan.navigationId = SelectorLayouts::kNaviRefId;
    plan.width = 800;
    plan.height = 480;
    plan.title = "Select reference unit";
    plan.owner = &handlers;
    plan.onClose = &Handlers::goClose;
    // Without a window the list gets no clip rectangle.
    plan.pages.push_back({SelectorLayouts::kRefId, referenceUnitRows(), &Handlers::list_click, std::nullopt, {}});
    return screens::buildOverlay(kit, mainObject, std::move(plan));
  }

  SelectorLayouts layouts;
  Handlers handlers;
};

TEST_F(OverlayBuilderTest, BuildsOnTopOfTheMainObjectWithTitleCloseButtonAndRows) {
  auto o = unitSelector();
  handlers.overlay = &o;
  ASSERT_TRUE(o.complete()) << o.error;
  // The last child is drawn on top, so the overlay must be the newest one.
  EXPECT_EQ(mainObject.childAt(mainObject.numChildren() - 1), o.container);
  EXPECT_EQ(o.container->name(), "inputList");
  EXPECT_EQ(o.container->x(), 0);
  EXPECT_EQ(o.container->y(), 0);
  EXPECT_TRUE(o.container->visible());
  EXPECT_EQ(o.navigation->title(), "Select input unit");
  EXPECT_TRUE(o.navigation->rightButton().visible());
  EXPECT_EQ(o.navigation->rightButton().text(), "X");
  ASSERT_EQ(o.lists.size(), 2u);
  for (ListView* l : o.lists) {
    EXPECT_EQ(l->rowCount(), 20u);
    ASSERT_TRUE(l->clipRect());
    // The clip is in the list's own coordinates, so it starts at 0 and not at 46.
    EXPECT_EQ(*l->clipRect(), (Rect{0, 0, 350, 335}));
  }
  // The other fields ride along for the handlers.
  EXPECT_EQ(o.lists[0]->data().at(9).field("category"), "length");
  Point p = rowCentre(*o.lists[0], 5);
  tap(p.x, p.y);
  EXPECT_EQ(handlers.chosen, std::vector<std::string>{"micrometer [µm]"});
}

TEST_F(OverlayBuilderTest, CloseHidesTheOverlayAndKeepsItsTree) {
  auto o = unitSelector();
  handlers.overlay = &o;
  // The point is given inside the button and converted, so it still hits if the button's place in
  // the bar changes.
  Point x = o.navigation->rightButton().localToGlobal({20, 16});
  tap(x.x, x.y);
  EXPECT_EQ(handlers.closes, 1);
  EXPECT_FALSE(o.container->visible());
  EXPECT_EQ(o.container->numChildren(), 1u);
  EXPECT_EQ(kit.tree(), o.navigation);
  // Hidden, it takes nothing.
  Point p = rowCentre(*o.lists[0], 1);
  tap(p.x, p.y);
  EXPECT_TRUE(handlers.chosen.empty());
}

TEST_F(OverlayBuilderTest, HiddenOverlayShownAgainHasItsPageOffsetAndBand) {
  auto o = unitSelector();
  handlers.overlay = &o;
  // With automatic paging off the tap below cannot turn the page, so the later page check reads
  // what goToPage set.
  o.navigation->setAutoPaging(false);
  o.navigation->goToPage(1);
  // At 449 the overlay ends at 449 + 350 = 799, within the 800-wide screen. The move comes before
  // rowCentre, which gives stage points.
  o.container->setX(449);
  ListView& out = *o.lists[1];
  out.setScrollOffset(120);
  Point p = rowCentre(out, 8);
  tap(p.x, p.y);
  ASSERT_EQ(out.currentRow(), 8);
  screens::hideOverlay(o.container);
  // Frames run while the overlay is hidden, to show that none of them disturbs the offset or the
  // band.
  runFrames(500);
  screens::showOverlay(o.container);
  EXPECT_EQ(o.navigation->page(), 1);
  EXPECT_EQ(out.scrollOffset(), 120);
  EXPECT_EQ(out.currentRow(), 8);
  EXPECT_EQ(out.bandRow(), 8);
  Picture pic = render("shown-again.png");
  Point band = rowCentre(out, 8);
  // The pixel is 13 units inside the moved overlay, at x 462, on the centre line of row 8. It
  // checks the painted band, where bandRow gives only the list's own record.
  EXPECT_EQ(pic.at(449 + 13, static_cast<int>(band.y)), kAmber);
  EXPECT_TRUE(o.navigation->backButton().visible());
}

TEST_F(OverlayBuilderTest, NextOverlayEmptiesTheContainerOfTheOneBefore) {
  auto units = unitSelector();
  auto ref = referenceList();
  ASSERT_TRUE(ref.complete()) << ref.error;
  // The first overlay's container stays with the main object but loses its contents. From here on
  // units.container may be read, but not units.navigation or units.lists.
  EXPECT_EQ(units.container->numChildren(), 0u);
  EXPECT_EQ(units.container->parent(), &mainObject);
  EXPECT_EQ(kit.find(SelectorLayouts::kList0Id), nullptr);
  // Containers are never removed; each build adds one on top.
  EXPECT_EQ(mainObject.childAt(mainObject.numChildren() - 1), ref.container);
  EXPECT_EQ(mainObject.childIndex(units.container) + 1, mainObject.childIndex(ref.container));
  Point p = rowCentre(*ref.lists[0], 3);
  tap(p.x, p.y);
  EXPECT_EQ(handlers.chosen, std::vector<std::string>{"cup & saucer <set>"});
  // Built afresh, the unit selector works again.
  auto again = unitSelector();
  ASSERT_TRUE(again.complete());
  EXPECT_EQ(ref.container->numChildren(), 0u);
  p = rowCentre(*again.lists[0], 0);
  tap(p.x, p.y);
  // The handlers live through all three builds and the cup's text is still in front, so only the
  // last entry is compared.
  EXPECT_EQ(handlers.chosen.back(), "meter [m]");
}

TEST_F(OverlayBuilderTest, PagePrepareRunsWithTheRowsInPlace) {
  OverlayPlan<Handlers> plan;
  plan.layout = layouts.NAVI_USER();
  plan.navigationId = SelectorLayouts::kNaviUserId;
  plan.width = 800;
  plan.height = 480;
  plan.title = "Select unit to remove";
  plan.owner = &handlers;
  plan.onClose = &Handlers::goClose;
  plan.pages.push_back({SelectorLayouts::kUserId, referenceUnitRows(), &Handlers::list_click, std::nullopt,
                        [](ListView& l) {
                          // The step relies on the rows being there already: on an empty list, row
                          // 0 would be no row and the current row would stay -1.
                          l.clearBand();
                          l.setCurrentRow(0);
                        }});
  auto o = screens::buildOverlay(kit, mainObject, std::move(plan));
  ASSERT_TRUE(o.complete()) << o.error;
  EXPECT_EQ(o.lists[0]->currentRow(), 0);
  EXPECT_EQ(o.lists[0]->bandRow(), 0);
  EXPECT_FALSE(o.lists[0]->clipRect());
  screens::hideOverlay(o.container);  // the remove-unit list waits for its button
  EXPECT_FALSE(o.container->visible());
}

TEST_F(OverlayBuilderTest, WhatCannotBeBuiltIsSaid) {
  struct Case {
    std::string layout, navId, listId, reason;
  };
  // The cases fail one stage later each time: the layout text cannot be read, the layout builds
  // but lacks the navigation id, and the view is found but lacks the list id.
  for (const Case& c : {Case{"<navigation", "navi_ref", "ref", "layout not built"},
                        Case{layouts.NAVI_REF(), "navi_wrong", "ref", "no navigation view"},
                        Case{layouts.NAVI_REF(), "navi_ref", "wrong", "no list view"}}) {
    OverlayPlan<Handlers> plan;
    plan.layout = c.layout;
    plan.navigationId = c.navId;
    plan.width = 800;
    plan.height = 480;
    plan.pages.push_back({c.listId, referenceUnitRows(), &Handlers::list_click, std::nullopt, {}});
    auto o = screens::buildOverlay(kit, mainObject, std::move(plan));
    EXPECT_NE(o.container, nullptr);
    EXPECT_FALSE(o.complete());
    EXPECT_NE(o.error.find(c.reason), std::string::npos) << o.error;
    // The failed page keeps its place as a null entry, so a caller checks complete() before using
    // a list.
    ASSERT_EQ(o.lists.size(), 1u);
    EXPECT_EQ(o.lists[0], nullptr);
  }
}

TEST_F(OverlayBuilderTest, RedBackgroundShowsNowhereEvenWhileRowsArePulledDown) {
  auto o = unitSelector();
  ListView& list = *o.lists[0];
  Point p = rowCentre(list, 1);
  press(p.x, p.y);
  // Six moves of 40 pull the rows down by 240 of finger travel, and the release below comes at
  // that same point, so it adds no movement.
  for (int i = 1; i <= 6; ++i) {
    clock.advance(16);
    moveTo(p.x, p.y + 40 * i);
  }
  // The list holds back against the pull, so this makes sure that a gap really opened above row 0
  // before the picture is judged.
  ASSERT_LT(list.scrollOffset(), -20);
  Picture pulled = render("pulled-down.png");
  EXPECT_EQ(pulled.count(0xFF0000), 0);
  release(p.x, p.y + 240);
  runFrames(300);
  o.navigation->goToPage(1);
  Picture second = render("second-page.png");
  EXPECT_EQ(second.count(0xFF0000), 0);
  // The red is there, beneath: with the page and bar gone it would show.
  o.navigation->list(1)->parent()->setVisible(false);
  o.navigation->titleBar().setVisible(false);
  Picture bare = render("bare-navigation.png");
  // All 350 * 381 = 133350 pixels turn red, so the zero counts above mean that the red was
  // covered, not missing.
  EXPECT_EQ(bare.count(0xFF0000, 0, 0, 350, 381), 350 * 381);
}

}  // namespace
}  // namespace qx::test
