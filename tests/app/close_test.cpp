// Closing the window (its close button, a termination signal) ends the app as Quit on the menu
// does: the settings are written first, from whatever screen is shown.
#include <csignal>

#include "window_fixture.h"

namespace qx::test {
namespace {

class Close : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    h.start();
    // The first start wrote the shipped state; what follows must be written again.
    ASSERT_EQ(pref("current_tool"), "Converter");
  }
};

class CloseFromScreen : public Close, public ::testing::WithParamInterface<const char*> {};

TEST_P(CloseFromScreen, TheDocumentHoldsThatScreenAndTheAppEndsAfterTheWrite) {
  const std::string tool = GetParam();
  if (tool != "menu") h.tap("menu_" + tool);
  ASSERT_EQ(h.main().config.current_tool.documentText(), tool);
  closeWindow();
  EXPECT_TRUE(h.main().quit());
  EXPECT_EQ(h.device().exitCount, 1);
  EXPECT_EQ(pref("current_tool"), tool);
}

INSTANTIATE_TEST_SUITE_P(Screens, CloseFromScreen,
                         ::testing::Values("menu", "periodic", "converter", "constants"),
                         [](const auto& p) { return std::string(p.param); });

TEST_F(Close, TheAppWaitsForTheWriteAndKeepsTheConvertersChoices) {
  h.tap("menu_converter");
  choose("length", "meter [m]", "foot [ft]");
  SDL_Event e{};
  e.type = SDL_QUIT;
  window().handleEvent(e);
  // The write is under way: the app has not ended yet.
  EXPECT_EQ(h.device().exitCount, 0);
  h.drain();
  EXPECT_EQ(h.device().exitCount, 1);
  EXPECT_EQ(pref("current_tool"), "converter");
  EXPECT_EQ(pref("current_unit"), "length");
  EXPECT_EQ(pref("index_output"), "7");
  EXPECT_EQ(h.device().keepAwakeCalls, std::vector<bool>{false});
}

TEST_F(Close, AWriteThatCannotStartEndsTheAppAtOnceAndLeavesTheFileAsItWas) {
  h.tap("menu_converter");
  const std::string before = settingsText();
  h.documents().faults().failAtStart = true;
  SDL_Event e{};
  e.type = SDL_QUIT;
  window().handleEvent(e);
  EXPECT_EQ(h.device().exitCount, 1);
  h.drain();
  EXPECT_EQ(settingsText(), before);
}

TEST_F(Close, ATerminationSignalReachesTheAppAsAClose) {
  h.tap("menu_constants");
  ASSERT_EQ(std::raise(SIGTERM), 0);
  SDL_PumpEvents();
  SDL_Event e;
  bool quit = false;
  while (SDL_PollEvent(&e) == 1) {
    quit = quit || e.type == SDL_QUIT;
    feed(e);
  }
  EXPECT_TRUE(quit);
  EXPECT_EQ(h.device().exitCount, 1);
  EXPECT_EQ(pref("current_tool"), "constants");
}

TEST_F(Close, TheWindowsLoopEndsOnceTheCloseHasBeenSaved) {
  h.tap("menu_periodic");
  SDL_Event e{};
  e.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  // The loop ends when the app asks to exit, which it does once the write has completed.
  window().run(app::WindowOptions{});
  EXPECT_EQ(h.device().exitCount, 1);
  EXPECT_EQ(pref("current_tool"), "periodic");
}

class CloseWithTheStore : public WindowTest {
 protected:
  static HarnessOptions plugIn() {
    HarnessOptions o;
    o.playerType = "PlugIn";
    return o;
  }
  CloseWithTheStore() : WindowTest(plugIn()) {}
  void SetUp() override {
    WindowTest::SetUp();
    h.start();
  }
  std::string config() { return h.stores().store("Quantorix")->get("Config").value_or(""); }
};

TEST_F(CloseWithTheStore, ClosingStoresTheSettingsAndEndsWhereBackOnlySaves) {
  h.tap("menu_converter");
  pressKey(SDLK_ESCAPE);
  pressKey(SDLK_ESCAPE);  // Back on the menu: saves, the app goes on
  EXPECT_EQ(h.device().exitCount, 0);
  EXPECT_NE(config().find("<current_tool>menu</current_tool>"), std::string::npos);
  h.tap("menu_periodic");
  closeWindow();
  EXPECT_NE(config().find("<current_tool>periodic</current_tool>"), std::string::npos);
  EXPECT_EQ(h.device().exitCount, 1);
}

}  // namespace
}  // namespace qx::test
