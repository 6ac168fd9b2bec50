/*
 * Checks file-backed services against a real temporary folder: document writes, the key-value
 * store, the text loader and plain file reads. Writes and loads report through the event loop, so
 * a test starts the work, checks that no callback has run yet where that matters, and calls
 * drain() before it looks at the outcome. A write has two separate ways to fail: an error returned
 * at once, or a result passed to the callback later.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/runtime/event_loop.h"
#include "platform/services/files.h"
#include "platform/services/key_value_store.h"
#include "platform/services/loader.h"
#include "harness/write_gate.h"

using namespace qx::platform;
namespace fs = std::filesystem;

namespace {

// A folder for one test, named after the process and the test so that parallel runs do not share
// it. It must be created inside a running test, because current_test_info() is null elsewhere.
// Tests declare it first so that it is destroyed last, after the objects that use the folder.
struct TempDir {
  fs::path path = fs::temp_directory_path() / ("qx-services-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempDir() {
    // A killed run with the same process number may have left files behind.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

}  // namespace

TEST(Documents, WriteCreatesTheFolderAndReplacesTheFileWhenItCompletes) {
  TempDir dir;
  ManualClock clock;
  EventLoop loop(clock);
  DirectoryDocuments docs(dir.path, loop);
  qx::test::WriteGate gate;
  // The hook holds the writer before its steps until the gate opens, which makes the moment in
  // between observable.
  docs.faults().beforeStep = gate.hook();
  std::vector<WriteResult> results;
  // An empty return means that the write has started, not that it has succeeded.
  ASSERT_FALSE(docs.write("config/a.xml", "first", [&](const WriteResult& r) { results.push_back(r); }));
  // Nothing is replaced before the text is flushed, and the outcome comes on the loop only.
  ASSERT_TRUE(gate.waitForWriters());
  EXPECT_FALSE(docs.read("config/a.xml"));
  gate.open();
  // Even if the writer has already finished, its callback waits for the loop to run.
  EXPECT_TRUE(results.empty());
  loop.drain();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].ok);
  EXPECT_EQ(docs.read("config/a.xml"), "first");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path / "config"), fs::directory_iterator()), 1);
}

TEST(Documents, AWriteThatBreaksHalfWayLeavesTheOldFileByteIdentical) {
  TempDir dir;
  ManualClock clock;
  EventLoop loop(clock);
  DirectoryDocuments docs(dir.path, loop);
  const std::string old = "<?xml version=\"1.0\"?>\n<root>\n  <old/>\n</root>";
  docs.write("config/a.xml", old, nullptr);
  loop.drain();
  // Set only after the first write has drained, so that the old file is complete before the second
  // write breaks.
  docs.faults().failAfterBytes = 7;
  std::vector<WriteResult> results;
  ASSERT_FALSE(docs.write("config/a.xml", std::string(5000, 'n'),
                          [&](const WriteResult& r) { results.push_back(r); }));
  loop.drain();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].ok);
  EXPECT_NE(results[0].error.find("7 bytes"), std::string::npos);
  EXPECT_EQ(docs.read("config/a.xml"), old);
  // The half-written text must not remain beside the old file either.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path / "config"), fs::directory_iterator()), 1);
}

TEST(Documents, AWriteThatCannotStartReportsAtOnceAndNeverCompletes) {
  TempDir dir;
  ManualClock clock;
  EventLoop loop(clock);
  // A plain file where the folder should be: the folder cannot be made.
  std::ofstream(dir.path / "config") << "in the way";
  DirectoryDocuments docs(dir.path, loop);
  int completions = 0;
  auto error = docs.write("config/a.xml", "text", [&](const WriteResult&) { ++completions; });
  ASSERT_TRUE(error);
  EXPECT_FALSE(error->empty());
  // Gives a completion queued by mistake the chance to run before the count is checked.
  loop.drain();
  EXPECT_EQ(completions, 0);
}

TEST(Documents, TwoOverlappingWritesCompleteInOrderAndTheLastOneStays) {
  TempDir dir;
  ManualClock clock;
  EventLoop loop(clock);
  DirectoryDocuments docs(dir.path, loop);
  std::vector<int> order;
  docs.write("c.xml", "one", [&](const WriteResult&) { order.push_back(1); });
  // Started without draining in between, so both writes to the same file are under way together.
  docs.write("c.xml", "two", [&](const WriteResult&) { order.push_back(2); });
  loop.drain();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(docs.read("c.xml"), "two");
}

TEST(KeyValueStore, FileStoreKeepsEntriesAcrossOpeningsAndRejectsDamagedFiles) {
  TempDir dir;
  {
    // This scope ends before the store is opened again, so the entries below have to come from
    // disk.
    FileKeyValueStores stores(dir.path);
    auto s = stores.open("Quantorix");
    EXPECT_EQ(stores.open("Quantorix"), s);
    s->set("Config", "<root>\n\"é\"\0x</root>");
    s->set("Other", "");
    EXPECT_TRUE(s->flush());
  }
  FileKeyValueStores again(dir.path);
  EXPECT_EQ(again.open("Quantorix")->get("Config"), "<root>\n\"é\"\0x</root>");
  // A stored empty value is distinct from a missing key, which gives no value at all.
  EXPECT_EQ(again.open("Quantorix")->get("Other"), "");
  EXPECT_FALSE(again.open("Quantorix")->get("Missing"));

  // In turn: no header, a length beyond the data, a huge length, a negative length and a wrong
  // header.
  for (std::string bad : {"", "QXKV1\n5:ab", "QXKV1\n99999999999999:x", "QXKV1\n2:ab-1:x", "other"}) {
    EXPECT_FALSE(decodeEntries(bad)) << bad;
  }
  EXPECT_TRUE(decodeEntries(encodeEntries({{"k", std::string(3, '\0')}})));
}

TEST(TextLoader, CompletesOrFailsLaterOnTheLoop) {
  TempDir dir;
  std::ofstream(dir.path / "elements.csv") << "a;b\n";
  ManualClock clock;
  EventLoop loop(clock);
  DirectoryAppFiles files(dir.path);
  TextLoader good(loop, files), bad(loop, files);
  std::vector<std::string> seen;
  good.addHandler(EventType::Complete, &seen, [&](Event&) { seen.push_back("complete:" + good.data()); });
  bad.addHandler(EventType::IOError, &seen, [&](Event& e) { seen.push_back("error:" + e.text); });
  good.load("elements.csv");
  bad.load("missing.csv");
  // Neither handler runs inside load(), not even for the missing file, so callers can rely on
  // load() returning first.
  EXPECT_TRUE(seen.empty());
  loop.drain();
  EXPECT_EQ(seen, (std::vector<std::string>{"complete:a;b\n", "error:cannot load missing.csv"}));
}

TEST(Files, OnlyPlainFilesAreRead) {
  TempDir dir;
  // On Linux a folder can be opened like a file and would then pass for an empty one, so the
  // reader has to refuse it.
  fs::create_directories(dir.path / "config" / "Quantorix.xml");
  std::ofstream(dir.path / "empty.txt");
  DirectoryAppFiles files(dir.path);
  EXPECT_FALSE(files.read("config/Quantorix.xml"));  // a folder in the file's place
  EXPECT_FALSE(files.read("missing.txt"));
  EXPECT_EQ(files.read("empty.txt"), "");
}
