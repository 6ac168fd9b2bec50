// A slow disk: the write of the settings file flushes on a thread of its own, so the loop
// goes on serving input meanwhile, and a quit still waits for every write started.
#include <gtest/gtest.h>

#include "harness/write_gate.h"
#include "settings/document_writer.h"
#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

class SlowDisk : public SettingsRig {
 protected:
  // One round of the window: the input that came, then the queued work of the loop.
  void windowRound(int& served) {
    loop.post([&served] { ++served; });
    loop.runPending();
  }
  qx::test::WriteGate flush;
};

TEST_F(SlowDisk, TheLoopServesInputWhileTheFlushHangsAndTheQuitWaitsForIt) {
  installDefault();
  start(SaveMode::File);
  documents->faults().beforeStep = flush.hook();
  controller->read_config();  // a first start: its write flushes now, slowly
  ASSERT_TRUE(flush.waitForWriters());

  int served = 0;
  windowRound(served);
  windowRound(served);
  EXPECT_EQ(served, 2);
  // Both rounds ran while the disk still held the flush.
  EXPECT_EQ(flush.held(), 1);
  EXPECT_FALSE(flush.timedOut());
  EXPECT_FALSE(fs::exists(userFile()));

  // The user quits from the menu while the first write still hangs.
  state.current_tool = Tool::Menu;
  state.converter.current_unit = *engine::categoryIndex("mass");
  controller->app_close_up();
  windowRound(served);
  EXPECT_EQ(served, 3);
  EXPECT_EQ(fixedDevice.exitCount, 0);
  EXPECT_EQ(controller->writesInFlight(), 2u);

  flush.open();
  loop.drain();
  EXPECT_EQ(fixedDevice.exitCount, 1);
  EXPECT_EQ(controller->writesInFlight(), 0u);
  EXPECT_EQ(readText(userFile()), write_document(state));
}

TEST_F(SlowDisk, AFailureOnTheWritingThreadStillArrivesOnTheLoopAndEndsTheQuit) {
  installDefault();
  installUser(write_document(SettingsState{}));
  const std::string before = readText(userFile());
  start(SaveMode::File).read_config();
  loop.drain();
  documents->faults().failAfterBytes = 5;
  // A broken write never reaches the flush: it is held before its text goes down.
  documents->faults().beforeStep = flush.hook(platform::WriteStep::Text);
  controller->app_close_up();
  ASSERT_TRUE(flush.waitForWriters());
  int served = 0;
  windowRound(served);
  EXPECT_EQ(served, 1);
  EXPECT_EQ(fixedDevice.exitCount, 0);
  flush.open();
  loop.drain();
  EXPECT_FALSE(flush.timedOut());
  EXPECT_EQ(fixedDevice.exitCount, 1);
  EXPECT_EQ(readText(userFile()), before);
}

}  // namespace
}  // namespace qx::settings::test
