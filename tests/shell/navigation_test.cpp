// Frames and navigation: moves by name and by step, the arrows, the menu buttons, the lock of
// the Left and Right keys, and the device keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "harness/harness.h"
#include "platform/display/stage.h"
#include "screens/selector_layouts.h"
#include "shell/quantorix.h"
#include "shell_fixture.h"

namespace qx::test {
namespace {

using platform::EventType;
using shell::Quantorix;
namespace keys = platform::keys;

// The frames are 1 menu, 2 periodic, 3 converter and 4 constants. The tests move through taps,
// keys or direct calls of naviguer, and read the outcome from the frame and the settings' current
// tool.
class Navigation : public ::testing::Test {
 protected:
  void SetUp() override { h.start(); }
  Quantorix& q() { return h.main(); }
  // Works from the menu alone, because the buttons it taps are not on the tool frames. The same
  // text names the button and the tool in the settings.
  void enter(const std::string& tool) {
    h.tap("menu_" + tool);
    ASSERT_EQ(q().config.current_tool.documentText(), tool);
  }

  Harness h;
};

struct StepCase {
  const char* from;
  const char* arrow;
  int frame;
  const char* tool;
};

class NavigationArrows : public Navigation, public ::testing::WithParamInterface<StepCase> {};

// Frame number, frame label and the tool in the settings are three records of one place, and a
// step has to change them together.
TEST_P(NavigationArrows, StepOneFrameWithWrapAround) {
  const StepCase& t = GetParam();
  enter(t.from);
  h.tap(t.arrow);
  EXPECT_EQ(h.frame(), t.frame);
  EXPECT_EQ(q().config.current_tool.documentText(), t.tool);
  EXPECT_EQ(q().currentLabel(), t.tool);
}

// unitSup steps forward and unitInf back. From constants, frame 4, a step forward wraps to the
// menu, frame 1.
INSTANTIATE_TEST_SUITE_P(Steps, NavigationArrows,
                         ::testing::Values(StepCase{"periodic", "unitSup", 3, "converter"},
                                           StepCase{"periodic", "unitInf", 1, "menu"},
                                           StepCase{"converter", "unitInf", 2, "periodic"},
                                           StepCase{"converter", "unitSup", 4, "constants"},
                                           StepCase{"constants", "unitSup", 1, "menu"},
                                           StepCase{"constants", "unitInf", 3, "converter"}));

TEST_F(Navigation, AStepBackFromTheFirstFrameWrapsToTheLast) {
  ASSERT_EQ(h.frame(), 1);
  // Called directly because the arrows are hidden on the menu. A second argument other than 0 is a
  // step: 1 - 1 = 0 lies below the first frame and wraps to 4, and somme holds the wrapped value.
  q().naviguer(settings::Tool::Menu, -1);
  EXPECT_EQ(h.frame(), 4);
  EXPECT_EQ(q().somme, 4);
  EXPECT_EQ(q().increment, -1);
  EXPECT_EQ(q().config.current_tool, settings::Tool::Constants);
}

TEST_F(Navigation, AMoveByNameReentersTheToolShown) {
  enter("converter");
  // Hiding an arrow leaves a trace to look for: it comes back only if the entry runs again,
  // although the frame does not change.
  q().unitInf->setVisible(false);
  // A step of 0 means a move by name, to the tool given.
  q().naviguer(settings::Tool::Converter, 0);
  EXPECT_EQ(h.frame(), 3);
  EXPECT_EQ(q().target_tool, settings::Tool::Converter);
  EXPECT_EQ(q().increment, 0);
  EXPECT_TRUE(q().unitInf->visible());
}

// Which of the three screens an entry from the menu shows, and where it places the two arrows.
struct ScreenCase {
  const char* tool;
  bool periodic, converter, constants;
  double infX, infY, supX, supY;
};

class NavigationEntry : public Navigation, public ::testing::WithParamInterface<ScreenCase> {};

// Entered from the menu, each tool shows its own screen and places the arrows.
TEST_P(NavigationEntry, ShowsItsScreenAndPlacesTheArrows) {
  const ScreenCase& t = GetParam();
  enter(t.tool);
  EXPECT_EQ(q().mc_periodic->visible(), t.periodic);
  EXPECT_EQ(q().mc_converter->visible(), t.converter);
  EXPECT_EQ(q().mc_constants->visible(), t.constants);
  EXPECT_TRUE(h.visible("unitInf"));
  EXPECT_TRUE(h.visible("unitSup"));
  EXPECT_EQ(h.position("unitInf").x, t.infX);
  EXPECT_EQ(h.position("unitInf").y, t.infY);
  EXPECT_EQ(h.position("unitSup").x, t.supX);
  EXPECT_EQ(h.position("unitSup").y, t.supY);
  // Each tool entry sets the lock on the Left and Right keys.
  EXPECT_TRUE(q().navigation_interdite);
  // The menu's controls are not on the tool frames, though nothing hid them.
  for (const char* c : {"menu_converter", "menu_constants", "menu_periodic", "menu_version",
                        "b_close", "reglede3", "pave"}) {
    // get().visible() is the object's own flag, still set; h.visible() is false because the object
    // is not on this frame. Code that asks only the flag would take these controls for shown.
    EXPECT_TRUE(h.get(c).visible()) << c;
    EXPECT_FALSE(h.visible(c)) << c;
  }
}

// The periodic screen has its arrows at the top, at height 28; the other two share the places at
// 12 and 788, at height 90.
INSTANTIATE_TEST_SUITE_P(
    Tools, NavigationEntry,
    ::testing::Values(ScreenCase{"periodic", true, false, false, 75, 28, 680, 28},
                      ScreenCase{"converter", false, true, false, 12, 90, 788, 90},
                      ScreenCase{"constants", false, false, true, 12, 90, 788, 90}));

TEST_F(Navigation, TheScreenEnteredCoversTheScreensLeftVisible) {
  enter("periodic");
  // Steps with the arrows, 2 to 3 to 4, since a way through the menu would hide the screens.
  h.tap("unitSup");
  h.tap("unitSup");
  ASSERT_EQ(q().config.current_tool, settings::Tool::Constants);
  // No entry hid the two screens below; the constants screen lies over them.
  ASSERT_TRUE(q().mc_periodic->visible());
  ASSERT_TRUE(q().mc_converter->visible());
  // A point near the middle and two near opposite edges, so that a screen covering only part of
  // the one beneath is noticed.
  for (platform::Point p : {platform::Point{400, 240}, {30, 460}, {770, 20}}) {
    EXPECT_TRUE(within(objectAt(h, p.x, p.y), q().mc_constants)) << p.x << "," << p.y;
  }
  // Now the way back: the converter must win over the constants screen that covered it a moment
  // ago, so a fixed stacking order of visible screens would not do.
  h.tap("unitInf");
  ASSERT_EQ(q().config.current_tool, settings::Tool::Converter);
  for (platform::Point p : {platform::Point{400, 240}, {30, 460}, {770, 20}}) {
    EXPECT_TRUE(within(objectAt(h, p.x, p.y), q().mc_converter)) << p.x << "," << p.y;
  }
  // The arrows lie above every screen.
  EXPECT_EQ(h.hitAt("unitInf"), q().unitInf);
  EXPECT_EQ(h.hitAt("unitSup"), q().unitSup);
}

TEST_F(Navigation, TheDetailCardLiesAboveTheToolScreens) {
  enter("periodic");
  q().detail->setVisible(true);
  EXPECT_TRUE(within(objectAt(h, 400, 240), q().detail));
}

TEST_F(Navigation, MenuButtonsGoByNameAndThenStayInert) {
  h.tap("menu_constants");
  EXPECT_EQ(h.frame(), 4);
  EXPECT_EQ(q().target_tool, settings::Tool::Constants);
  // A release that reaches a button now, off the menu, moves nowhere.
  for (const char* b : {"menu_converter", "menu_constants", "menu_periodic"}) {
    // Sent straight to the button, since a tap cannot reach a control that is off the frame.
    platform::Event release(EventType::MouseUp);
    h.get(b).dispatchEvent(release);
    // Lets queued work run, so that a move put off until later would still be caught.
    h.drain();
    EXPECT_EQ(h.frame(), 4) << b;
    EXPECT_EQ(q().target_tool, settings::Tool::Constants) << b;
  }
  // Back on the menu the buttons must work again: they are inert on the tool frames, not switched
  // off for good.
  h.key(keys::Back);
  h.tap("menu_periodic");
  EXPECT_EQ(h.frame(), 2);
}

// The menu is entered four times in all, but its handlers may be attached once. A second handler
// on a key would type the digit twice, giving 44 for one tap on 4.
TEST_F(Navigation, ReenteringTheMenuWiresNothingTwice) {
  for (int i = 0; i < 3; ++i) {
    enter("converter");
    h.key(keys::Back);
    ASSERT_EQ(q().config.current_tool, settings::Tool::Menu);
  }
  for (const char* b : {"menu_converter", "menu_constants", "menu_periodic", "b_close",
                        "pave.chiffre0", "pave.chiffre10", "pave.chiffre11"}) {
    EXPECT_EQ(h.get(b).listenerCount(EventType::MouseUp), 1u) << b;
  }
  for (const char* f : {"reglede3.a", "reglede3.b", "reglede3.c"}) {
    EXPECT_EQ(h.get(f).listenerCount(EventType::TextInput), 1u) << f;
    EXPECT_EQ(h.get(f).listenerCount(EventType::FocusIn), 1u) << f;
    EXPECT_EQ(h.get(f).listenerCount(EventType::SoftKeyboardActivating), 1u) << f;
  }
  EXPECT_EQ(h.get("unitInf").listenerCount(EventType::MouseUp), 1u);
  EXPECT_EQ(h.get("unitSup").listenerCount(EventType::MouseUp), 1u);
  h.tap("pave.chiffre4");
  EXPECT_EQ(h.text("reglede3.a"), "4");
  h.tap("menu_periodic");
  EXPECT_EQ(h.frame(), 2);
}

// The lock holds back the Left and Right keys, not the arrows: with navigation_interdite set, a
// tap still moves from 3 to 4. What stops the arrows is setArrowsLive(false), which leaves them
// visible.
TEST_F(Navigation, ArrowsObeyTheirHandlersNotTheLock) {
  enter("converter");
  ASSERT_TRUE(q().navigation_interdite);
  h.tap("unitSup");
  EXPECT_EQ(h.frame(), 4);
  // Held, as an open overlay leaves them: shown, but a release does nothing.
  q().setArrowsLive(false);
  h.tap("unitSup");
  h.tap("unitInf");
  EXPECT_EQ(h.frame(), 4);
  EXPECT_TRUE(h.visible("unitSup"));
  // A tool entry frees them again, and the lock still stands.
  q().naviguer(settings::Tool::Converter, 0);
  ASSERT_TRUE(q().navigation_interdite);
  h.tap("unitSup");
  EXPECT_EQ(h.frame(), 4);
  h.tap("unitInf");
  EXPECT_EQ(h.frame(), 3);
}

TEST_F(Navigation, LeftAndRightAreLockedFromTheMenusFirstEntry) {
  h.key(keys::Right);
  h.key(keys::Left);
  EXPECT_EQ(h.frame(), 1);
  enter("converter");
  h.key(keys::Right);
  EXPECT_EQ(h.frame(), 3);
  // Unlocked (as the detail card's close button leaves them), they change the tool once:
  // the tool entered locks them again.
  q().navigation_interdite = false;
  h.key(keys::Right);
  EXPECT_EQ(h.frame(), 4);
  h.key(keys::Right);
  EXPECT_EQ(h.frame(), 4);
  q().navigation_interdite = false;
  h.key(keys::Left);
  EXPECT_EQ(h.frame(), 3);
}

class NavigationBack : public Navigation, public ::testing::WithParamInterface<const char*> {};

TEST_P(NavigationBack, FromAToolGoesToTheMenu) {
  enter(GetParam());
  // Sent to the stage directly to see its answer: keyDown returns false when a handler has
  // cancelled the default action. The move itself is checked after the drain.
  EXPECT_FALSE(h.stage().keyDown(keys::Back));  // the platform's own action is cancelled
  h.drain();
  EXPECT_EQ(h.frame(), 1);
  EXPECT_EQ(q().config.current_tool, settings::Tool::Menu);
  // Entering the menu hides the tool screens, which moving from tool to tool does not do.
  EXPECT_FALSE(q().mc_periodic->visible());
  EXPECT_FALSE(q().mc_converter->visible());
  EXPECT_FALSE(q().mc_constants->visible());
  EXPECT_FALSE(h.visible("unitInf"));
  EXPECT_TRUE(h.visible("reglede3"));
  // Back ends the program from the menu alone; from a tool it must not start an exit.
  EXPECT_EQ(h.device().exitCount, 0);
  EXPECT_FALSE(q().quit());
}

INSTANTIATE_TEST_SUITE_P(Tools, NavigationBack,
                         ::testing::Values("periodic", "converter", "constants"));

TEST_F(Navigation, BackClosesTheDetailCardAndKeepsTheLock) {
  enter("periodic");
  // The state of an open card, set by hand: card visible, arrows hidden.
  q().detail->setVisible(true);
  q().unitInf->setVisible(false);
  q().unitSup->setVisible(false);
  h.key(keys::Back);
  EXPECT_FALSE(q().detail->visible());
  EXPECT_TRUE(h.visible("unitInf"));
  EXPECT_TRUE(h.visible("unitSup"));
  EXPECT_EQ(h.frame(), 2);
  EXPECT_TRUE(q().navigation_interdite);
  // Left would go to the menu if closing the card had lifted the lock; frame 2 shows that it still
  // stands.
  h.key(keys::Left);
  EXPECT_EQ(h.frame(), 2);
  // The card gone, Back goes on to the menu.
  h.key(keys::Back);
  EXPECT_EQ(h.frame(), 1);
}

// Cards run from 1 to 118. Left from 1 wraps to 118 and Right from there wraps to 1, while the
// lock set by the tool entry is on.
TEST_F(Navigation, LeftAndRightStepTheDetailCardWithWrapAround) {
  enter("periodic");
  q().detail->setVisible(true);
  q().detail_actuel = 1;
  h.key(keys::Left);
  EXPECT_EQ(q().detail_actuel, 118);
  h.key(keys::Right);
  EXPECT_EQ(q().detail_actuel, 1);
  h.key(keys::Right);
  EXPECT_EQ(q().detail_actuel, 2);
  // Whatever the lock.
  q().navigation_interdite = false;
  // With the lock off, Right could change the tool, but the open card takes the key first: it goes
  // to 3 and the frame stays at 2.
  h.key(keys::Right);
  EXPECT_EQ(q().detail_actuel, 3);
  EXPECT_EQ(h.frame(), 2);
}

// Back in the converter with the unit selector open turns it to its input page and never
// closes it.
class NavigationSelector : public Navigation {
 protected:
  void SetUp() override {
    Navigation::SetUp();
    enter("converter");
    auto& container = q().make<platform::DisplayObject>("selecteur_test");
    // Any place other than 0 would serve; the tests check that Back moves the container to 0.
    container.setX(449);
    // Back works on inputList and _navigator, so both are set here as an open selector on its
    // output page, page 1, would have them.
    q().inputList = &container;
    q()._navigator = q().kit->build(container, layouts.NAVIGATOR(), 350, 381);
    ASSERT_TRUE(q()._navigator);
    q()._navigator->setTitle("Select output unit");
    q()._navigator->goToPage(1);
  }
  screens::SelectorLayouts layouts;
};

TEST_F(NavigationSelector, BackTurnsToTheInputPage) {
  h.key(keys::Back);
  EXPECT_EQ(h.frame(), 3);
  EXPECT_EQ(q()._navigator->title(), "Select input unit");
  EXPECT_EQ(q()._navigator->page(), 0);
  EXPECT_EQ(q().inputList->x(), 0);
  EXPECT_TRUE(q().inputList->visible());
  // A second Back on the input page changes nothing: the selector stays open and the tool stays
  // the converter.
  h.key(keys::Back);
  EXPECT_EQ(h.frame(), 3);
  EXPECT_EQ(q()._navigator->page(), 0);
  EXPECT_TRUE(q().inputList->visible());
}

// A hidden selector does not hold the key back. The page still at 1 shows that Back left it alone
// on the way to the menu.
TEST_F(NavigationSelector, BackWithTheSelectorHiddenGoesToTheMenu) {
  q().inputList->setVisible(false);
  h.key(keys::Back);
  EXPECT_EQ(h.frame(), 1);
  EXPECT_EQ(q()._navigator->page(), 1);
}

TEST_F(NavigationSelector, BackAfterAnotherOverlayReplacedTheSelector) {
  auto& other = q().make<platform::DisplayObject>("autre_test");
  ASSERT_TRUE(q().kit->build(other, layouts.NAVI_CONST(), 525, 420));
  // The selector's views are gone; only its container is left, and it moves.
  h.key(keys::Back);
  EXPECT_EQ(h.frame(), 3);
  // Only the container is checked, because the navigator's title and page belonged to the views
  // that were replaced.
  EXPECT_EQ(q().inputList->x(), 0);
}

TEST_F(Navigation, BackOnTheMenuSavesAndQuitsOnceWritten) {
  const auto file = h.documentsDir() / "config" / "Quantorix.xml";
  // The file is removed first, so that finding it at the end proves that this Back wrote it.
  std::filesystem::remove(file);
  // Sent without the harness draining the loop, to see the state in between: quit() is true at
  // once, but the device exits only when the write is done. Exiting earlier could lose the
  // settings.
  EXPECT_FALSE(h.stage().keyDown(keys::Back));
  EXPECT_TRUE(q().quit());
  EXPECT_EQ(h.device().exitCount, 0);  // the write is still on its way
  h.drain();
  EXPECT_EQ(h.device().exitCount, 1);
  EXPECT_TRUE(std::filesystem::exists(file));
}

// With the PlugIn player type the settings go to a key-value store, and Back on the menu saves
// them without leaving the program.
TEST(NavigationKeyValue, BackOnTheMenuOnlySaves) {
  HarnessOptions o;
  o.playerType = "PlugIn";
  Harness h(o);
  h.start();
  auto store = h.stores().store("Quantorix");
  // The start may have flushed already, so the count is compared with its value before the key.
  const int flushes = store->flushCount;
  h.key(keys::Back);
  EXPECT_EQ(store->flushCount, flushes + 1);
  EXPECT_TRUE(store->get("Config").has_value());
  EXPECT_EQ(h.device().exitCount, 0);
  EXPECT_EQ(h.frame(), 1);
}

// keyDown returns true when the default action may go on. The Menu key is cancelled without any
// effect on the frame; Search and an ordinary letter pass through.
TEST_F(Navigation, MenuKeyIsCancelledAndSearchIsLeftAlone) {
  enter("converter");
  EXPECT_FALSE(h.stage().keyDown(keys::Menu));
  EXPECT_TRUE(h.stage().keyDown(keys::Search));
  h.drain();
  EXPECT_EQ(h.frame(), 3);
  EXPECT_TRUE(h.stage().keyDown('A'));
  EXPECT_EQ(h.frame(), 3);
}

}  // namespace
}  // namespace qx::test
