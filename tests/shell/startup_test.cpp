// Start-up: construction, init in its order, the device and runtime facts, the save mode,
// the arrows' hit areas and the progress signal.
#include <gtest/gtest.h>

#include <filesystem>

#include "harness/harness.h"
#include "platform/display/stage.h"
#include "shell/application.h"
#include "shell/loader.h"
#include "shell/quantorix.h"
#include "shell_fixture.h"

namespace qx::test {
namespace {

using platform::EventType;
using shell::Quantorix;

TEST(Startup, OpensTheMenuOnTheFirstFrame) {
  Harness h;
  h.start();
  Quantorix& q = h.main();
  EXPECT_EQ(h.frame(), 1);
  EXPECT_EQ(q.currentLabel(), "menu");
  EXPECT_EQ(q.config.current_tool, settings::Tool::Menu);
  EXPECT_TRUE(h.visible("menu_converter"));
  EXPECT_TRUE(h.visible("reglede3"));
  EXPECT_FALSE(h.visible("mc_converter"));
  EXPECT_FALSE(h.visible("mc_periodic"));
  EXPECT_FALSE(h.visible("mc_constants"));
  EXPECT_FALSE(h.visible("unitInf"));
  EXPECT_FALSE(h.visible("detail"));
  // The menu's entry raised the quality that start-up lowered, and locked the keys.
  EXPECT_EQ(h.stage().quality(), platform::Quality::High);
  EXPECT_TRUE(q.navigation_interdite);
  EXPECT_EQ(q.PT, "Desktop");
  EXPECT_EQ(q.OS, "LNX 1,0,7,0");
  ASSERT_TRUE(q.myFormat);
  EXPECT_EQ(q.myFormat->size, 22);
  // First start: the user's settings were written before the menu opened.
  EXPECT_TRUE(std::filesystem::exists(h.documentsDir() / "config" / "Quantorix.xml"));
  // The element data file was loaded in the background from the shipped folder.
  EXPECT_EQ(q.myRequest, "data/elements.csv");
  EXPECT_FALSE(q.myLoader->data().empty());
}

struct VersionCase {
  const char* version;
  bool computer;
};

class StartupVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(StartupVersion, DecidesComputerAndKeepAwake) {
  HarnessOptions o;
  o.version = GetParam().version;
  Harness h(o);
  h.start();
  EXPECT_EQ(h.main().ordinateur, GetParam().computer);
  if (GetParam().computer) {
    EXPECT_TRUE(h.device().keepAwakeCalls.empty());
  } else {
    ASSERT_EQ(h.device().keepAwakeCalls.size(), 1u);
    EXPECT_TRUE(h.device().keepAwake());
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, StartupVersion,
                         ::testing::Values(VersionCase{"LNX 1,0,7,0", true},
                                           VersionCase{"WIN 32,0,0,0", true},
                                           VersionCase{"MAC 11,2,0,0", true},
                                           VersionCase{"AND 3,1,0,0", false},
                                           VersionCase{"IOS 3,1,0,0", false},
                                           VersionCase{"lnx 1,0", false},
                                           VersionCase{"LN", false},
                                           VersionCase{"", false}));

#if defined(__linux__)
TEST(Startup, TheDesktopRuntimeReportsLinux) {
  EXPECT_EQ(platform::desktopVersionString().substr(0, 3), "LNX");
}
#endif

struct PlayerCase {
  const char* player;
  bool files;
};

class StartupPlayer : public ::testing::TestWithParam<PlayerCase> {};

TEST_P(StartupPlayer, ChoosesTheSaveModeAndOpensTheStoreOnlyWhereItKeepsTheSettings) {
  HarnessOptions o;
  o.playerType = GetParam().player;
  Harness h(o);
  h.start();
  Quantorix& q = h.main();
  EXPECT_EQ(q.PT, GetParam().player);
  EXPECT_EQ(q.saveLocalIsPossible, GetParam().files);
  if (GetParam().files) {
    EXPECT_FALSE(q.savedstuff);
  } else {
    ASSERT_TRUE(q.savedstuff);
    EXPECT_EQ(q.savedstuff.get(), h.stores().store("Quantorix").get());
  }
  // The menu opened in either mode; the exit button shows only where files can be written.
  EXPECT_EQ(q.config.current_tool, settings::Tool::Menu);
  EXPECT_EQ(h.visible("b_close"), GetParam().files);
  EXPECT_EQ(std::filesystem::exists(h.documentsDir() / "config" / "Quantorix.xml"),
            GetParam().files);
  EXPECT_EQ(h.stores().store("Quantorix")->get("Config").has_value(), !GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(Players, StartupPlayer,
                         ::testing::Values(PlayerCase{"Desktop", true},
                                           PlayerCase{"External", true},
                                           PlayerCase{"PlugIn", false},
                                           PlayerCase{"StandAlone", false},
                                           PlayerCase{"ActiveX", false},
                                           // The comparison is exact.
                                           PlayerCase{"plugin", true},
                                           PlayerCase{"Standalone", true},
                                           PlayerCase{"ActiveX ", true}));

// With the key-value store, init returns before the default document has loaded: the steps
// of start-up have run and the menu's entry has not.
TEST(Startup, KeyValueModeRunsInitBeforeTheMenu) {
  HarnessOptions o;
  o.playerType = "PlugIn";
  Harness h(o);
  platform::Services services = servicesOf(h);
  shell::Application app(h.stage(), services);
  while (!app.main()) ASSERT_GT(h.loop().runPending(), 0u);
  Quantorix& q = *app.main();
  EXPECT_EQ(q.PT, "PlugIn");
  EXPECT_FALSE(q.saveLocalIsPossible);
  EXPECT_EQ(h.stage().quality(), platform::Quality::Low);
  EXPECT_EQ(q.config.current_tool, settings::Tool::Converter);
  EXPECT_FALSE(q.navigation_interdite);
  EXPECT_TRUE(q.unitInf->hasEventListener(EventType::MouseUp, &q, &Quantorix::unitInf_UP));
  EXPECT_TRUE(q.unitSup->hasEventListener(EventType::MouseUp, &q, &Quantorix::unitSup_UP));
  EXPECT_TRUE(q.unitInf_tween && q.unitInf_tween->isPlaying());
  // Revealed at 75 already.
  EXPECT_TRUE(q.visible());

  h.drain();
  EXPECT_EQ(q.config.current_tool, settings::Tool::Menu);
  EXPECT_EQ(h.stage().quality(), platform::Quality::High);
  EXPECT_TRUE(q.navigation_interdite);
}

TEST(Startup, KeyValueModeKeysStepUntilTheMenuOpensOnItsFrame) {
  HarnessOptions o;
  o.playerType = "StandAlone";
  Harness h(o);
  platform::Services services = servicesOf(h);
  shell::Application app(h.stage(), services);
  while (!app.main()) ASSERT_GT(h.loop().runPending(), 0u);
  Quantorix& q = *app.main();
  // Unlocked before the menu's first entry: Right steps from frame 1.
  h.stage().keyDown(platform::keys::Right);
  EXPECT_EQ(q.currentFrame(), 2);
  EXPECT_EQ(q.config.current_tool, settings::Tool::Periodic);
  // The menu then opens on frame 1, where its controls are.
  h.drain();
  EXPECT_EQ(q.currentFrame(), 1);
  EXPECT_EQ(q.config.current_tool, settings::Tool::Menu);
  EXPECT_TRUE(q.childByName("reglede3")->presentInParent());
  EXPECT_FALSE(q.mc_periodic->visible());
}

TEST(Startup, InitRunsOnceButProgressIsReportedAgain) {
  HarnessOptions o;
  o.version = "AND 1,0";
  Harness h(o);
  h.start();
  Quantorix& q = h.main();
  shell::QX_Loader& loader = h.app().loader();
  const std::size_t keyListeners = h.stage().listenerCount(EventType::KeyDown);
  int signals = 0;
  q.addHandler(EventType::Change, &signals, [&](platform::Event&) { ++signals; });

  auto owned = loader.removeChild(&q);
  ASSERT_TRUE(owned);
  loader.addChild(std::move(owned));
  h.drain();

  // Three tool screens arrived again; nothing of start-up repeated.
  EXPECT_EQ(signals, 3);
  EXPECT_EQ(h.device().keepAwakeCalls.size(), 1u);
  EXPECT_EQ(h.stage().listenerCount(EventType::KeyDown), keyListeners);
  EXPECT_EQ(q.unitInf->numChildren(), 2u);  // the chevron and one hit area
  q.removeHandler(EventType::Change, &signals);
}

TEST(Startup, EveryWriteOfDisplayProgressRaisesTheSignal) {
  Harness h;
  h.start();
  Quantorix& q = h.main();
  int signals = 0;
  q.addHandler(EventType::Change, &signals, [&](platform::Event&) { ++signals; });
  q.set_displaying_pc(50);
  q.set_displaying_pc(50);
  EXPECT_EQ(signals, 2);
  EXPECT_EQ(q.displaying_pc(), 50);
  q.displayingProgress(25);
  EXPECT_EQ(q.displaying_pc(), 25);
  EXPECT_EQ(signals, 3);
  q.removeHandler(EventType::Change, &signals);
}

TEST(Startup, PreventActivateCancelsTheSystemKeyboard) {
  Harness h;
  h.start();
  platform::Event e(EventType::SoftKeyboardActivating, true, true);
  EXPECT_FALSE(h.get("reglede3.a").dispatchEvent(e));
  // The app's own handler: the keyboard stays closed for every operand.
  for (const char* f : {"reglede3.b", "reglede3.c"}) {
    platform::Event again(EventType::SoftKeyboardActivating, true, true);
    EXPECT_FALSE(h.get(f).dispatchEvent(again)) << f;
  }
}

TEST(StartupHitArea, IsTheArrowEnlargedAndCentred) {
  Harness h;
  h.start();
  Quantorix& q = h.main();
  for (platform::Clip* arrow : {q.unitInf, q.unitSup}) {
    platform::Shape* area = arrow == q.unitInf ? q.square : q.square2;
    ASSERT_TRUE(area);
    EXPECT_EQ(arrow->hitArea(), area);
    EXPECT_FALSE(area->visible());
    // The drawn chevron is 20 x 40 about its origin.
    const platform::Rect drawn = arrow->localBounds();
    EXPECT_DOUBLE_EQ(drawn.w, 20);
    EXPECT_DOUBLE_EQ(drawn.h, 40);
    const platform::Rect r = area->localBounds();
    EXPECT_DOUBLE_EQ(r.w, 70);
    EXPECT_DOUBLE_EQ(r.h, 60);
    EXPECT_DOUBLE_EQ(r.x, -35);
    EXPECT_DOUBLE_EQ(r.y, -30);
  }
}

TEST(StartupHitArea, CatchesTapsBesideTheArrow) {
  Harness h;
  h.start();
  h.tap("menu_converter");
  ASSERT_EQ(h.frame(), 3);
  const platform::Point c = h.stagePosition("unitSup");  // (788, 90)
  // 24 units left of the chevron's centre is off the chevron but inside the area.
  h.tapAt(c.x - 24, c.y + 25);
  EXPECT_EQ(h.frame(), 4);
  // Outside the area nothing moves.
  h.tapAt(c.x, c.y + 36);
  EXPECT_EQ(h.frame(), 4);
}

}  // namespace
}  // namespace qx::test
