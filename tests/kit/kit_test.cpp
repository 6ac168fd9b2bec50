// The kit: one tree at a time, found by id, and the settings lists take when they are made.
#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/ui/navigation_view.h"

namespace qx::test {
namespace {

using namespace qx::platform;
using platform::ui::ListView;
using platform::ui::NavigationView;

// The list is given no attributes, so lists built from this layout take their defaults.
std::string layoutNamed(const std::string& nav, const std::string& list, bool autoScale = false) {
  return "<navigation id=\"" + nav + "\" autoScale=\"" + (autoScale ? "true" : "false") +
         "\"><list id=\"" + list + "\"/></navigation>";
}

using KitTest = KitFixture;

// The container stands at x 449 while the tree inside it stays at 0, so the list's global x of 449
// comes from the container alone. The list gets 335 of the 381 in height; the other 46 go to the
// bar above it.
TEST_F(KitTest, BuildPutsTheTreeAtTheContainersOriginAtItsSize) {
  auto& container = mainObject.make<DisplayObject>();
  container.setPosition(449, 0);
  NavigationView* nav = kit.build(container, layoutNamed("n", "l"), 350, 381);
  ASSERT_NE(nav, nullptr);
  EXPECT_EQ(nav->parent(), &container);
  EXPECT_EQ(nav->x(), 0);
  EXPECT_EQ(nav->y(), 0);
  EXPECT_EQ(nav->viewWidth(), 350);
  EXPECT_EQ(nav->viewHeight(), 381);
  auto* list = kit.findAs<ListView>("l");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->listWidth(), 350);
  EXPECT_EQ(list->listHeight(), 335);
  EXPECT_EQ(list->localToGlobal({0, 0}).x, 449);
  EXPECT_EQ(kit.find("n"), nav);
  EXPECT_EQ(kit.find("nothing"), nullptr);
}

// The kit holds one tree at a time. Building into a second container takes the tree out of the
// first, but the first container itself stays a visible child of the main object.
TEST_F(KitTest, SecondBuildEmptiesTheFirstContainerWhichStays) {
  auto& first = mainObject.make<DisplayObject>("first");
  auto& second = mainObject.make<DisplayObject>("second");
  second.setX(449);
  ASSERT_TRUE(kit.build(first, layoutNamed("navA", "listA"), 350, 381));
  ASSERT_TRUE(kit.build(second, layoutNamed("navB", "listB"), 350, 381));
  EXPECT_EQ(first.numChildren(), 0u);
  EXPECT_EQ(first.parent(), &mainObject);
  EXPECT_TRUE(first.visible());
  EXPECT_EQ(mainObject.numChildren(), 2u);
  EXPECT_EQ(second.numChildren(), 1u);
  // Only the current tree is searched.
  EXPECT_EQ(kit.find("navA"), nullptr);
  EXPECT_EQ(kit.find("listA"), nullptr);
  EXPECT_NE(kit.find("listB"), nullptr);
  // Where the first tree stood nothing is drawn and nothing takes the pointer.
  int heard = 0;
  // The handler sits on the emptied container itself, so it would also hear a press that reached
  // it without any child being hit.
  first.addHandler(EventType::MouseDown, &heard, [&heard](Event&) { ++heard; });
  stage.pointerDown(100, 100);
  EXPECT_EQ(stage.pressed(), nullptr);
  stage.pointerUp(100, 100);
  EXPECT_EQ(heard, 0);
  Picture pic = render("emptied-container.png");
  EXPECT_EQ(pic.at(100, 100), render::Painter::kStageColor);
  // The second container spans x 449 to 799, so x 600 lies inside the new tree. This shows that
  // the render did draw something, and that the empty spot at 100 isn't just a blank picture.
  EXPECT_NE(pic.at(600, 100), render::Painter::kStageColor);
}

TEST_F(KitTest, BuildingAgainInTheSameContainerReplacesTheTree) {
  auto& c = mainObject.make<DisplayObject>();
  NavigationView* a = kit.build(c, layoutNamed("n", "l"), 350, 381);
  ASSERT_NE(a, nullptr);
  // The title marks the first tree. A new tree could be allocated at the same address, so
  // comparing the pointers a and b would prove nothing; an empty title on b does.
  a->setTitle("old");
  NavigationView* b = kit.build(c, layoutNamed("n", "l"), 350, 381);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(c.numChildren(), 1u);
  EXPECT_EQ(kit.tree(), b);
  EXPECT_EQ(b->title(), "");
}

// The layout is wrong twice: the navigation element is never closed, and gapV isn't a number. A
// failed build must return null, leave a reason in lastError, and keep both the current tree and
// the other container as they were.
TEST_F(KitTest, LayoutThatCannotBeReadChangesNothing) {
  auto& c = mainObject.make<DisplayObject>();
  NavigationView* a = kit.build(c, layoutNamed("n", "l"), 350, 381);
  auto& other = mainObject.make<DisplayObject>();
  EXPECT_EQ(kit.build(other, "<navigation id=\"x\"><list gapV=\"?\"/>", 100, 100), nullptr);
  EXPECT_FALSE(kit.lastError().empty());
  EXPECT_EQ(kit.tree(), a);
  EXPECT_EQ(c.numChildren(), 1u);
  EXPECT_EQ(other.numChildren(), 0u);
}

// Building here would first empty c, and that would destroy the list which is to be the new
// container. The kit must refuse before it removes anything, so the old tree is still current
// afterwards.
TEST_F(KitTest, ContainerInsideTheTreeItWouldReplaceIsRefused) {
  auto& c = mainObject.make<DisplayObject>();
  NavigationView* a = kit.build(c, layoutNamed("n", "l"), 350, 381);
  ASSERT_NE(a, nullptr);
  DisplayObject* inside = a->list(0);
  EXPECT_EQ(kit.build(*inside, layoutNamed("m", "k"), 100, 100), nullptr);
  EXPECT_EQ(kit.tree(), a);
}

// The kit doesn't keep the tree alive. When the container is destroyed, tree() and find() must
// give null instead of a stale pointer, and the next build must work without touching the old
// container.
TEST_F(KitTest, TreeThatGoesAwayWithItsContainerIsForgotten) {
  auto& c = mainObject.make<DisplayObject>();
  ASSERT_TRUE(kit.build(c, layoutNamed("n", "l"), 350, 381));
  mainObject.removeChild(&c);  // container and tree destroyed
  EXPECT_EQ(kit.tree(), nullptr);
  EXPECT_EQ(kit.find("l"), nullptr);
  auto& d = mainObject.make<DisplayObject>();
  EXPECT_NE(kit.build(d, layoutNamed("n", "l"), 350, 381), nullptr);
}

// A list takes the colour at the moment it is built. Changing it on the kit later leaves the
// existing list amber, and only the list from the next build turns green.
TEST_F(KitTest, ListsTakeTheHighlightColourWhenTheyAreMade) {
  auto& c = mainObject.make<DisplayObject>();
  kit.setHighlightColour(0xFFCC00);
  kit.build(c, layoutNamed("n", "l"), 350, 381);
  auto* list = kit.findAs<ListView>("l");
  EXPECT_EQ(list->highlightColour(), 0xFFCC00u);
  kit.setHighlightColour(0x00FF00);
  EXPECT_EQ(list->highlightColour(), 0xFFCC00u);
  kit.build(c, layoutNamed("n", "l"), 350, 381);
  EXPECT_EQ(kit.findAs<ListView>("l")->highlightColour(), 0x00FF00u);
}

TEST_F(KitTest, AutoScaleScalesForTheDensityUnlessOff) {
  auto& c = mainObject.make<DisplayObject>();
  kit.setDensityScale(2);
  NavigationView* scaled = kit.build(c, layoutNamed("n", "l", true), 400, 480);
  ASSERT_NE(scaled, nullptr);
  EXPECT_EQ(scaled->scaleX(), 2);
  // At scale 2 the tree is laid out 200 wide and drawn twice as large, which gives the 400 asked
  // for.
  EXPECT_EQ(scaled->viewWidth(), 200);
  // Either way the tree covers the size asked for on the screen.
  EXPECT_EQ(scaled->localToGlobal({scaled->viewWidth(), scaled->viewHeight()}).x, 400);
  // This build replaces the scaled tree in the same container, so scaled must not be used after
  // this line.
  NavigationView* plain = kit.build(c, layoutNamed("n", "l", false), 400, 480);
  EXPECT_EQ(plain->scaleX(), 1);
  EXPECT_EQ(plain->viewWidth(), 400);
}

}  // namespace
}  // namespace qx::test
