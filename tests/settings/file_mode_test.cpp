// Reading and writing the user's settings file, and quitting once it is written.
#include <gtest/gtest.h>

#include "harness/write_gate.h"
#include "settings/document_writer.h"
#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

// Runs the settings controller in SaveMode::File on real files and checks the merged state, the
// text of the user's file, the log and the calls to exit. A test installs its documents first,
// then calls start() and read_config(). A write that has started completes in the background, so
// the tests run loop.drain() before they expect new text or a delayed exit. Faults set on
// documents, or a WriteGate hooked into it, make a write fail or hold it still at a chosen point.
class FileMode : public SettingsRig {
 protected:
  // The state a first start with the shipped default ends with.
  SettingsState shippedState() {
    SettingsState s;
    // The capital C matters: this is no tool's name, so the text is kept and written back as it
    // came.
    s.current_tool.takeDocumentText("Converter");
    s.converter.list_key_user[0] = {{"marathon", "42195"}};
    platform::Log quiet(false);
    // The records come from the shipped text itself, so the expected list follows that text. The
    // result is dereferenced unchecked, so the shipped default must parse.
    s.converter.list_user_user = parse_document(shippedDefault(), quiet)->userRefUnits;
    // Takes both lists set above, so they must be filled before this line.
    s.converter.shipped = {true, "7", s.converter.list_key_user, s.converter.list_user_user};
    return s;
  }
  std::string userText() const { return readText(userFile()); }
};

TEST_F(FileMode, FirstStartMergesTheDefaultWritesItThenOpensTheMenu) {
  installDefault();
  qx::test::WriteGate gate;
  start(SaveMode::File);
  // Hooked in before read_config(), because that call already starts the first write.
  documents->faults().beforeStep = gate.hook();
  controller->read_config();
  EXPECT_EQ(state, shippedState());
  EXPECT_EQ(menuOpened, 1);
  EXPECT_EQ(writesInFlightAtMenu, 1u);  // the write started before the menu opened
  // Once the writer is known to stand at the gate, the missing file below shows an unfinished
  // write and not one that has yet to begin.
  ASSERT_TRUE(gate.waitForWriters());
  EXPECT_FALSE(fs::exists(userFile()));  // it completes in the background
  gate.open();
  loop.drain();
  EXPECT_EQ(userText(), write_document(shippedState()));
  EXPECT_EQ(fixedDevice.exitCount, 0);
}

TEST_F(FileMode, UserFileIsMergedWithoutWriting) {
  installDefault();
  installUser(rootWith("<prefs><language>FR</language><current_unit>mass</current_unit></prefs>"
                       "<UserUnit_length><unit UnitName=\"league\" UnitValue=\"4828\"/>"
                       "</UserUnit_length>"));
  const std::string before = userText();
  start(SaveMode::File).read_config();
  loop.drain();
  EXPECT_EQ(state.language, "FR");
  EXPECT_EQ(state.converter.current_unit.documentText(), "mass");
  EXPECT_EQ(state.converter.list_key_user[0],
            (std::vector<engine::UserUnit>{{"marathon", "42195"}, {"league", "4828"}}));
  EXPECT_EQ(userText(), before);
  EXPECT_EQ(menuOpened, 1);
}

TEST_F(FileMode, TruncatedUserFileGivesTheDefaultsWithoutAWriteAndTheNextWriteRepairsIt) {
  installDefault();
  std::string full = write_document(shippedState());
  // The first third has no closing root tag, so it does not parse. The file still exists, though,
  // so this is not a first start and nothing is written over it.
  installUser(full.substr(0, full.size() / 3));
  const std::string truncated = userText();
  start(SaveMode::File).read_config();
  loop.drain();
  EXPECT_EQ(state, shippedState());
  EXPECT_EQ(userText(), truncated);
  EXPECT_EQ(menuOpened, 1);

  // Setting a tool replaces the kept text "Converter" with the tool's own name, so the repaired
  // file differs from shippedState() in that element.
  state.current_tool = Tool::Converter;
  controller->write_config();
  loop.drain();
  EXPECT_EQ(userText(), write_document(state));
  EXPECT_TRUE(parse_document(userText(), log));
}

TEST_F(FileMode, WithoutADefaultTheUserFileIsMergedAloneAndStands) {
  installUser(rootWith("<prefs><language>FR</language></prefs>"));
  start(SaveMode::File).read_config();
  loop.drain();
  SettingsState expected;
  expected.language = "FR";
  // Comparing the whole state shows that fields the user's file does not name keep their initial
  // values, with nothing of the shipped ones in them.
  EXPECT_EQ(state, expected);
  EXPECT_EQ(userText(), rootWith("<prefs><language>FR</language></prefs>"));
  EXPECT_EQ(menuOpened, 1);
}

TEST_F(FileMode, UnparsableDefaultCountsAsNone) {
  installDefault("<root><prefs>");
  installUser(rootWith("<prefs><language>FR</language></prefs>"));
  start(SaveMode::File).read_config();
  loop.drain();
  SettingsState expected;
  expected.language = "FR";  // the user's document, merged alone
  EXPECT_EQ(state, expected);
  EXPECT_EQ(menuOpened, 1);
}

TEST_F(FileMode, NeitherFileReadableWritesTheInitialValues) {
  start(SaveMode::File).read_config();
  loop.drain();
  EXPECT_EQ(state, SettingsState{});
  EXPECT_EQ(userText(), write_document(SettingsState{}));
  // The initial tool is written by its own lower-case name, unlike the shipped text "Converter".
  EXPECT_NE(userText().find("<current_tool>converter</current_tool>"), std::string::npos);
  EXPECT_EQ(menuOpened, 1);
}

TEST_F(FileMode, ExitWithAWritableFolderEndsOnceTheFileIsWritten) {
  installDefault();
  start(SaveMode::File).read_config();
  loop.drain();
  state.current_tool = Tool::Menu;
  state.converter.current_unit = *engine::categoryIndex("speed");
  controller->app_close_up();
  EXPECT_TRUE(controller->quit());
  EXPECT_EQ(fixedDevice.exitCount, 0);
  loop.drain();
  EXPECT_EQ(fixedDevice.exitCount, 1);
  EXPECT_EQ(fixedDevice.keepAwakeCalls, std::vector<bool>{false});
  EXPECT_EQ(userText(), write_document(state));
}

TEST_F(FileMode, ExitWithAnUnwritableFolderEndsAtOnce) {
  installDefault();
  makeDocumentsUnwritable();
  start(SaveMode::File).read_config();  // a first start whose write cannot start
  EXPECT_EQ(menuOpened, 1);
  EXPECT_EQ(fixedDevice.exitCount, 0);
  // Drops what the failed first write logged, so the single line counted below belongs to the
  // closing write.
  log.clear();
  controller->app_close_up();
  // Checked without a drain: no write is in flight, so there is nothing to wait for and exit() is
  // called inside app_close_up().
  EXPECT_EQ(fixedDevice.exitCount, 1);
  EXPECT_FALSE(fixedDevice.keepAwake());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(controller->writesInFlight(), 0u);
}

TEST_F(FileMode, WriteBrokenHalfwayLeavesThePreviousFileByteForByte) {
  installDefault();
  installUser(write_document(shippedState()));
  const std::string before = userText();
  start(SaveMode::File).read_config();
  loop.drain();
  // The document is longer than 200 bytes, so the write breaks after part of the text is out.
  documents->faults().failAfterBytes = 200;
  state.converter.list_key_user[0].push_back({"league", "4828"});
  controller->write_config();
  // Cleared after the write has started, so the one line expected below is logged while the loop
  // is drained.
  log.clear();
  loop.drain();
  EXPECT_EQ(userText(), before);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(fixedDevice.exitCount, 0);
  EXPECT_EQ(controller->writesInFlight(), 0u);
  for (const auto& entry : fs::directory_iterator(userFile().parent_path())) {
    EXPECT_EQ(entry.path().filename(), "Quantorix.xml");  // no temporary file left behind
  }
}

TEST_F(FileMode, WriteBrokenHalfwayStillEndsARequestedQuit) {
  installDefault();
  installUser(write_document(shippedState()));
  const std::string before = userText();
  start(SaveMode::File).read_config();
  documents->faults().failAfterBytes = 10;
  // The tool here is still the converter: in this mode closing asks to quit from there as well as
  // from the menu.
  controller->app_close_up();
  EXPECT_EQ(fixedDevice.exitCount, 0);
  loop.drain();
  // A failed write must release the waiting quit just as a finished one does, or the app would
  // never end.
  EXPECT_EQ(fixedDevice.exitCount, 1);
  EXPECT_EQ(userText(), before);
}

TEST_F(FileMode, WriteThatCannotStartIsLoggedAndTheAppGoesOn) {
  installDefault();
  installUser(write_document(shippedState()));
  const std::string before = userText();
  start(SaveMode::File).read_config();
  documents->faults().failAtStart = true;
  // Cleared before the call, since a write that cannot start may be logged inside write_config()
  // itself.
  log.clear();
  controller->write_config();
  loop.drain();
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(fixedDevice.exitCount, 0);
  EXPECT_EQ(userText(), before);
}

// Records what the user's file held at the moment the app was told to exit.
class RecordingDevice final : public platform::Device {
 public:
  explicit RecordingDevice(fs::path file) : file_(std::move(file)) {}
  std::string playerType() const override { return "Desktop"; }
  std::string versionString() const override { return "LNX 1,0,7,0"; }
  void setKeepAwake(bool on) override { awake_ = on; }
  bool keepAwake() const override { return awake_; }
  // Reads the file at the moment of the call, so a quit that comes too early shows up as old text.
  // One entry is added per call, so the size counts the exits.
  void exit() override { filesAtExit.push_back(readText(file_)); }
  bool exitRequested() const override { return !filesAtExit.empty(); }
  std::vector<std::string> filesAtExit;

 private:
  fs::path file_;
  bool awake_ = true;
};

class FileModeOverlap : public FileMode {
 protected:
  platform::Device* device() override { return &recorder; }
  // Base classes are built before members, so docsDir() can be used in this initializer.
  RecordingDevice recorder{docsDir() / kSettingsPath};
};

TEST_F(FileModeOverlap, QuitWaitsForTheLastWriteNotAnEarlierOne) {
  installDefault();
  start(SaveMode::File).read_config();
  loop.drain();
  state.converter.list_key_user[0].push_back({"league", "4828"});
  controller->write_config();  // a unit added
  state.current_tool = Tool::Menu;
  controller->app_close_up();  // then straight to the exit button, and Back on top
  controller->app_close_up();  // the app is ending: nothing more is written
  EXPECT_EQ(controller->writesInFlight(), 2u);
  loop.drain();
  ASSERT_EQ(recorder.filesAtExit.size(), 1u);
  EXPECT_EQ(recorder.filesAtExit[0], write_document(state));
  EXPECT_FALSE(recorder.keepAwake());
}

TEST_F(FileMode, ControllerGoneBeforeTheWriteEndsIsHarmless) {
  installDefault();
  start(SaveMode::File).read_config();
  controller->app_close_up();
  // The writes outlive the controller and still produce the file, but the pending quit goes with
  // it, so exit() is not called.
  controller.reset();
  loop.drain();
  EXPECT_EQ(fixedDevice.exitCount, 0);
  EXPECT_TRUE(fs::exists(userFile()));
}

TEST_F(FileMode, SecondRunReadsWhatTheFirstWrote) {
  installDefault();
  start(SaveMode::File).read_config();
  loop.drain();
  state.language = "DE";
  state.converter.current_unit = *engine::categoryIndex("light");
  state.converter.index_key_input[25] = 4;
  state.converter.list_user_user.push_back({"per mille", "0.001", "whole", "multiply"});
  controller->app_close_up();
  loop.drain();
  const SettingsState saved = state;

  state = SettingsState{};
  menuOpened = 0;
  start(SaveMode::File).read_config();
  loop.drain();
  EXPECT_EQ(state, saved);
  EXPECT_EQ(menuOpened, 1);
}

}  // namespace
}  // namespace qx::settings::test
