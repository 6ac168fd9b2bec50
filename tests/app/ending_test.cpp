// Once the app is ending (a quit saves the settings, and the app ends when they are written),
// its window is hidden and takes no more input, so nothing the user does can be lost with the
// end; and the thread that writes the settings never calls into the window system, whose
// window may be gone by the time the write is done.
#include <SDL.h>

#include <atomic>
#include <mutex>
#include <ostream>
#include <thread>
#include <vector>

#include "harness/write_gate.h"
#include "settings/settings_controller.h"
#include "window_fixture.h"

namespace qx::test {
namespace {

// Notes the events that reach SDL's queue from a thread other than the one that made it.
class ForeignPushes {
 public:
  ForeignPushes() : loopThread_(std::this_thread::get_id()) { SDL_AddEventWatch(&note, this); }
  ~ForeignPushes() { SDL_DelEventWatch(&note, this); }
  ForeignPushes(const ForeignPushes&) = delete;
  ForeignPushes& operator=(const ForeignPushes&) = delete;
  int count() const { return count_; }

 private:
  static int note(void* self, SDL_Event*) {
    auto* me = static_cast<ForeignPushes*>(self);
    if (std::this_thread::get_id() != me->loopThread_) ++me->count_;
    return 0;
  }
  std::thread::id loopThread_;
  std::atomic<int> count_{0};
};

class Ending : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    h.start();
    h.drain();  // the first start's write is down
    // A slow disk: every write waits at the gate until the test opens it.
    h.documents().faults().beforeStep = gate.hook();
    drainAfterEvents = false;
  }
  std::size_t writesInFlight() { return h.main().settingsController()->writesInFlight(); }

  WriteGate gate;
};

enum class Quit { BackOnTheMenu, ExitButton, CloseButton };

struct QuitCase {
  const char* name;
  Quit how;
};

void PrintTo(const QuitCase& c, std::ostream* os) { *os << c.name; }

class QuitThenInput : public Ending, public ::testing::WithParamInterface<QuitCase> {
 protected:
  void quit() {
    switch (GetParam().how) {
      case Quit::BackOnTheMenu: pressKey(SDLK_ESCAPE); break;
      case Quit::ExitButton: click("b_close"); break;
      case Quit::CloseButton: closeWindow(); break;
    }
  }
};

TEST_P(QuitThenInput, ReachesNothingAndTheDocumentHoldsWhatWasThereAtTheQuit) {
  ASSERT_EQ(h.main().config.current_tool, settings::Tool::Menu);
  const platform::Point converter = h.centreOf("menu_converter");
  // Where Area stands once the converter is shown, as another run of the app draws it.
  Harness other;
  other.start();
  other.tap("menu_converter");
  const platform::Point area = other.centreOf("mc_converter.b_surface");
  quit();
  ASSERT_TRUE(gate.waitForWriters());
  EXPECT_TRUE(windowHidden());

  // What the user does while the write is on its way: into the converter, Area, a value,
  // Back, and a second close.
  clickAt(converter);
  clickAt(area);
  typeKeys("12");
  pressKey(SDLK_ESCAPE);
  closeWindow();
  EXPECT_EQ(h.main().config.current_tool, settings::Tool::Menu);
  EXPECT_EQ(h.main().config.converter.current_unit.category(), std::nullopt);
  EXPECT_EQ(h.device().exitCount, 0);
  EXPECT_EQ(writesInFlight(), 1u);  // the second close wrote nothing more

  gate.open();
  h.drain();
  EXPECT_EQ(h.device().exitCount, 1);
  EXPECT_EQ(pref("current_tool"), "menu");
  EXPECT_EQ(pref("current_unit"), "");
  EXPECT_FALSE(gate.timedOut());
}

INSTANTIATE_TEST_SUITE_P(Quits, QuitThenInput,
                         ::testing::Values(QuitCase{"BackOnTheMenu", Quit::BackOnTheMenu},
                                           QuitCase{"ExitButton", Quit::ExitButton},
                                           QuitCase{"CloseButton", Quit::CloseButton}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Ending, AQuitWhoseWriteEndsWhileTheLoopWaitsEndsTheLoopWithoutAWakeFromTheWriter) {
  h.tap("menu_periodic");
  ForeignPushes pushes;
  SDL_Event close{};
  close.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&close), 1);
  // The write is let go once the loop has started it and gone back to waiting for input.
  std::thread disk([this] {
    if (gate.waitForWriters()) gate.open();
  });
  window().run(app::WindowOptions{});
  disk.join();
  EXPECT_EQ(h.device().exitCount, 1);
  EXPECT_EQ(pushes.count(), 0);
  EXPECT_EQ(pref("current_tool"), "periodic");
  EXPECT_FALSE(gate.timedOut());
}

TEST_F(Ending, AWriteThatEndsAfterTheWindowsEndIsKeptAndTouchesNoWindow) {
  h.tap("menu_constants");
  ForeignPushes pushes;
  closeWindow();
  ASSERT_TRUE(gate.waitForWriters());
  endWindow();
  gate.open();
  h.drain();
  EXPECT_EQ(h.device().exitCount, 1);
  EXPECT_EQ(pushes.count(), 0);
  EXPECT_EQ(pref("current_tool"), "constants");
}

}  // namespace
}  // namespace qx::test
