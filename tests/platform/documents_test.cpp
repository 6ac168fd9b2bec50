// The documents directory on a real disk: where each step of a write runs and in which order,
// the file's permission bits and symbolic links kept, files that were not understood kept
// aside, and the temporary files of an interrupted run cleared.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <ostream>
#include <regex>
#include <thread>

#include "harness/write_gate.h"
#include "platform/runtime/event_loop.h"
#include "platform/services/files.h"

using namespace qx::platform;
namespace fs = std::filesystem;

namespace {

// A file that can't be opened reads as an empty string, so a missing file and an empty one look
// the same here.
std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The parent folders are made first, because a stream doesn't create them. The stream is a
// temporary, so it is closed, and the text written out, before the function returns.
void writeText(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// Follows a symbolic link to its target. A failed stat gives 07777, which no test expects, so a
// missing file fails the comparison.
unsigned modeOf(const fs::path& p) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) return 07777;
  return st.st_mode & 07777;
}

// Sorted because a directory iterator promises no order, and callers compare the whole list.
std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A documents directory in a fresh temporary folder, and the loop its writes report to.
class DocumentsOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "qx-documents-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern must be a writable string and becomes the
    // root only after this call.
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    root = pattern;
    docs = std::make_unique<DirectoryDocuments>(root / "docs", loop);
  }
  void TearDown() override {
    // The documents object goes before its folder is deleted, so nothing it owns still works in
    // there.
    docs.reset();
    fs::remove_all(root);
  }
  // The place on disk of the name "config/Quantorix.xml" that the tests pass to the documents
  // object; the two must agree.
  fs::path file() const { return root / "docs" / "config" / "Quantorix.xml"; }
  // Writes and waits for the outcome.
  WriteResult write(const std::string& text) {
    WriteResult out;
    // Remains if the completion never runs, so a failing assertion can say so.
    out.error = "no completion";
    auto error = docs->write("config/Quantorix.xml", text, [&](const WriteResult& r) { out = r; });
    if (error) out.error = *error;
    // The callback holds a reference to the local result, so the loop must be drained before
    // returning.
    loop.drain();
    return out;
  }

  fs::path root;
  // The loop is built from the clock and the documents object from the loop, so this order of
  // declaration matters.
  ManualClock clock;
  EventLoop loop{clock};
  std::unique_ptr<DirectoryDocuments> docs;
};

TEST_F(DocumentsOnDisk, EveryStepRunsOffTheLoopsThreadAndTheFolderIsFlushedAfterTheRename) {
  std::mutex m;
  std::vector<WriteStep> steps;
  std::vector<std::thread::id> threads;
  // The hook runs on the thread that does the step, so the mutex guards both lists, here and in
  // the checks below.
  docs->faults().beforeStep = [&](WriteStep s) {
    std::lock_guard lock(m);
    steps.push_back(s);
    threads.push_back(std::this_thread::get_id());
  };
  std::thread::id completedOn;
  docs->write("config/Quantorix.xml", "text", [&](const WriteResult&) {
    completedOn = std::this_thread::get_id();
  });
  loop.drain();
  std::lock_guard lock(m);
  EXPECT_EQ(steps, (std::vector<WriteStep>{WriteStep::Text, WriteStep::Sync, WriteStep::Rename,
                                           WriteStep::SyncFolder}));
  for (auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
  // The completion, unlike the steps, must run on the thread that drains the loop.
  EXPECT_EQ(completedOn, std::this_thread::get_id());
  EXPECT_EQ(readText(file()), "text");
}

TEST_F(DocumentsOnDisk, CompletionsComeInTheOrderTheWritesStartedWhileTheFirstIsHeld) {
  qx::test::WriteGate gate;
  docs->faults().beforeStep = gate.hook();
  std::vector<std::string> order;
  for (std::string text : {"one", "two", "three"}) {
    // The text is captured by value, since the loop variable is gone when the completion runs.
    docs->write("config/Quantorix.xml", text, [&order, text](const WriteResult& r) {
      order.push_back(text + (r.ok ? "" : " failed"));
    });
  }
  ASSERT_TRUE(gate.waitForWriters(1));
  // With the first write held at the gate, running the loop must deliver nothing, not even for the
  // two later writes.
  loop.runPending();
  EXPECT_TRUE(order.empty());
  gate.open();
  loop.drain();
  EXPECT_EQ(order, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_EQ(readText(file()), "three");
}

struct ModeCase {
  unsigned before, after;
};

// GoogleTest finds this by argument-dependent lookup; octal makes a failing case readable as a
// mode.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << std::oct << c.before << " -> " << c.after; }

class DocumentsMode : public DocumentsOnDisk, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DocumentsMode, TheReplacedFilesPermissionBitsAreKept) {
  writeText(file(), "old");
  // chmod ignores the umask, so the starting mode is exact. The 0664 case matters for the
  // replacement too: under a umask of 022, a mode given only at creation would end as 0644.
  ASSERT_EQ(::chmod(file().c_str(), GetParam().before), 0);
  ASSERT_TRUE(write("new").ok);
  EXPECT_EQ(readText(file()), "new");
  // Bits come back unchanged except for 0000, which gains the owner's read bit and becomes 0400.
  EXPECT_EQ(modeOf(file()), GetParam().after);
}

// Always readable by its owner, so that the next start can read what was written.
INSTANTIATE_TEST_SUITE_P(Modes, DocumentsMode,
                         ::testing::Values(ModeCase{0600, 0600}, ModeCase{0640, 0640},
                                           ModeCase{0444, 0444}, ModeCase{0000, 0400},
                                           ModeCase{0664, 0664}));

TEST_F(DocumentsOnDisk, ANewFileGetsTheUsualMode) {
  // The umask can only be read by setting it, so it is changed for a moment and put back at once.
  const mode_t mask = ::umask(022);
  ::umask(mask);
  ASSERT_TRUE(write("new").ok);
  // With a umask of 022 this is 0644; with 077 it is 0600.
  EXPECT_EQ(modeOf(file()), 0644u & ~static_cast<unsigned>(mask));
}

struct LinkCase {
  const char* name;
  bool relative;
};

class DocumentsLink : public DocumentsOnDisk, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(DocumentsLink, ALinkStaysALinkAndTheWriteLandsBesideItsTarget) {
  const fs::path target = root / "elsewhere" / "settings.xml";
  writeText(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
  fs::create_directories(file().parent_path());
  // A relative link is resolved from the folder that holds it: two levels up from docs/config is
  // the root.
  const fs::path pointsTo = GetParam().relative ? fs::path("../../elsewhere/settings.xml") : target;
  fs::create_symlink(pointsTo, file());

  ASSERT_TRUE(write("new").ok);
  EXPECT_TRUE(fs::is_symlink(file()));
  // Compares the link's own text, unresolved, so a relative link must not come back as an absolute
  // one.
  EXPECT_EQ(fs::read_symlink(file()), pointsTo);
  EXPECT_EQ(readText(target), "new");
  EXPECT_EQ(modeOf(target), 0600u);
  EXPECT_EQ(docs->read("config/Quantorix.xml"), "new");
  // No temporary file is left in either folder.
  EXPECT_EQ(namesIn(target.parent_path()), std::vector<std::string>{"settings.xml"});
  EXPECT_EQ(namesIn(file().parent_path()), std::vector<std::string>{"Quantorix.xml"});
}

INSTANTIATE_TEST_SUITE_P(Links, DocumentsLink,
                         ::testing::Values(LinkCase{"Relative", true}, LinkCase{"Absolute", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DocumentsOnDisk, AFileNotUnderstoodIsKeptBesideUnderADatedNameBeforeItIsReplaced) {
  const std::string old(3000, 'x');
  writeText(file(), old);
  docs->keepBeforeReplacing("config/Quantorix.xml");

  // A keeping that fails leaves the file as it was and fails the write.
  docs->faults().failKeepAside = true;
  WriteResult refused = write("new");
  EXPECT_FALSE(refused.ok);
  EXPECT_TRUE(refused.keptAs.empty());
  EXPECT_EQ(readText(file()), old);
  EXPECT_EQ(namesIn(file().parent_path()), std::vector<std::string>{"Quantorix.xml"});

  docs->faults().failKeepAside = false;
  // The request to keep the file is not repeated, so it must have outlived the refused write.
  WriteResult first = write("new");
  ASSERT_TRUE(first.ok) << first.error;
  const fs::path kept = first.keptAs;
  EXPECT_EQ(kept.parent_path(), file().parent_path());
  // The form is a dashed date, six digits and .bak, as in Quantorix.xml.2024-01-01-000000.bak.
  EXPECT_TRUE(std::regex_match(kept.filename().string(),
                               std::regex(R"(Quantorix\.xml\.\d{4}-\d\d-\d\d-\d{6}\.bak)")))
      << kept;
  EXPECT_EQ(readText(kept), old);
  EXPECT_EQ(readText(file()), "new");

  // Once kept, the file is ours: later writes keep nothing more.
  WriteResult second = write("newer");
  EXPECT_TRUE(second.ok);
  EXPECT_TRUE(second.keptAs.empty());
  EXPECT_EQ(namesIn(file().parent_path()).size(), 2u);
  EXPECT_EQ(readText(kept), old);
}

// What stands at the name, or behind its link, that is no plain file.
enum class NotAFile { Directory, Pipe };

struct NotAFileCase {
  const char* name;
  NotAFile what;
  bool behindLink;  // the name is a link to it, in a folder outside the documents
};

void PrintTo(const NotAFileCase& c, std::ostream* os) { *os << c.name; }

class DocumentsNotAFile : public DocumentsOnDisk,
                          public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(DocumentsNotAFile, IsNoDocumentTheWriteFailsAtItsStartAndItStaysAsItIs) {
  const fs::path elsewhere = root / "elsewhere";
  const fs::path thing = GetParam().behindLink ? elsewhere / "settings" : file();
  fs::create_directories(thing.parent_path());
  if (GetParam().what == NotAFile::Directory) {
    writeText(thing / "notes.txt", "the user's");
  } else {
    ASSERT_EQ(::mkfifo(thing.c_str(), 0600), 0);
  }
  if (GetParam().behindLink) {
    fs::create_directories(file().parent_path());
    fs::create_symlink(thing, file());
  }
  const auto outside = fs::exists(elsewhere) ? namesIn(elsewhere) : std::vector<std::string>{};
  const auto inside = namesIn(file().parent_path());
  // As a start does when it finds something there that it could not read.
  docs->keepBeforeReplacing("config/Quantorix.xml");

  bool completed = false;
  auto error = docs->write("config/Quantorix.xml", "new", [&](const WriteResult&) {
    completed = true;
  });
  loop.drain();
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("no plain file"), std::string::npos) << *error;
  EXPECT_FALSE(completed);
  EXPECT_EQ(namesIn(file().parent_path()), inside);
  if (GetParam().behindLink) {
    EXPECT_EQ(namesIn(elsewhere), outside);
    EXPECT_EQ(fs::read_symlink(file()), thing);
  }
  if (GetParam().what == NotAFile::Directory) {
    EXPECT_TRUE(fs::is_directory(thing));
    EXPECT_EQ(readText(thing / "notes.txt"), "the user's");
  } else {
    EXPECT_TRUE(fs::is_fifo(thing));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Things, DocumentsNotAFile,
    ::testing::Values(NotAFileCase{"DirectoryAtTheName", NotAFile::Directory, false},
                      NotAFileCase{"DirectoryBehindALink", NotAFile::Directory, true},
                      NotAFileCase{"PipeAtTheName", NotAFile::Pipe, false},
                      NotAFileCase{"PipeBehindALink", NotAFile::Pipe, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(DocumentsOnDisk, AFileNotUnderstoodBehindALinkIsKeptInTheDocumentsFolder) {
  const fs::path target = root / "elsewhere" / "settings.xml";
  writeText(target, "not understood");
  fs::create_directories(file().parent_path());
  fs::create_symlink(target, file());
  docs->keepBeforeReplacing("config/Quantorix.xml");

  WriteResult result = write("new");
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(fs::path(result.keptAs).parent_path(), file().parent_path());
  EXPECT_EQ(readText(result.keptAs), "not understood");
  EXPECT_EQ(readText(target), "new");
  EXPECT_TRUE(fs::is_symlink(file()));
  // Out there only the file the link points to, replaced.
  EXPECT_EQ(namesIn(target.parent_path()), std::vector<std::string>{"settings.xml"});
}

TEST_F(DocumentsOnDisk, OnlyStaleTemporaryFilesOfOursAreCleared) {
  // A process that has ended: its pid names no running process now.
  pid_t child = ::fork();
  // _exit skips the exit handlers and stream buffers the child inherited from the test process.
  // The parent then waits for it, because an ended child holds its pid until it is reaped.
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  const std::string gone = std::to_string(child), self = std::to_string(::getpid());
  const fs::path dir = file().parent_path();
  // The second name carries this process's own pid. It counts as stale although the process is
  // running, as the documents object has started no write in this test.
  const std::vector<std::string> stale = {"Quantorix.xml.tmp" + gone + "-0",
                                          "Quantorix.xml.tmp" + self + "-3"};
  // Near misses: a live pid, a suffix that isn't a number, no pid at all, a dated copy, another
  // document's name, and a longer name that merely ends the same way.
  const std::vector<std::string> kept = {
      "Quantorix.xml",
      "Quantorix.xml.tmp1-0",  // a writer still running
      "Quantorix.xml.tmp" + gone + "-x",
      "Quantorix.xml.tmpnotes",
      "Quantorix.xml.2024-01-01-000000.bak",
      "Other.xml.tmp" + gone + "-0",
      "my Quantorix.xml.tmp" + gone + "-0",
  };
  for (const auto& n : stale) writeText(dir / n, "copy");
  for (const auto& n : kept) writeText(dir / n, "user's");
  // The name fits the pattern exactly, but it is a folder, so it must be neither removed nor
  // counted.
  fs::create_directories(dir / ("Quantorix.xml.tmp" + gone + "-9"));  // not a file of ours

  EXPECT_EQ(docs->removeStaleTemporaries("config/Quantorix.xml"), stale.size());
  std::vector<std::string> left = kept;
  left.push_back("Quantorix.xml.tmp" + gone + "-9");
  std::sort(left.begin(), left.end());
  EXPECT_EQ(namesIn(dir), left);
}

}  // namespace
