// User documents that the app did not read (refused for their size, broken, unreadable) are
// kept beside the new one before a write replaces them; the temporary file of a run killed
// mid-write is cleared at the next start.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "settings/document_writer.h"
#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

std::vector<fs::path> keptCopies(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().extension() == ".bak") out.push_back(e.path());
  }
  return out;
}

std::size_t linesWith(const platform::Log& log, std::string_view part) {
  return static_cast<std::size_t>(std::count_if(log.lines().begin(), log.lines().end(),
                                                [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

enum class Damage { Refused, Broken, TooLargeToRead };

struct UnreadCase {
  const char* name;
  Damage damage;
  bool writtenAtStart;  // a first start (it could not be read) writes at once
};

void PrintTo(const UnreadCase& c, std::ostream* os) { *os << c.name; }

class UnreadDocument : public SettingsRig, public ::testing::WithParamInterface<UnreadCase> {
 protected:
  // Puts the damaged document in place; returns its size.
  std::uintmax_t installDamaged() {
    SettingsState mine;
    mine.language = "DE";
    mine.converter.list_key_user[0] = {{"league", "4828"}};
    const std::string good = write_document(mine);
    switch (GetParam().damage) {
      case Damage::Refused: {
        // Well-formed, but beyond the size a settings document may have.
        std::string big = good;
        big.insert(big.find("<root>"), "<!--" + std::string(kMaxDocumentBytes, 'x') + "-->");
        installUser(big);
        break;
      }
      case Damage::Broken: installUser(good.substr(0, good.size() / 2)); break;
      case Damage::TooLargeToRead:
        // Beyond what is read at all (a sparse file, so it costs no disk).
        installUser("");
        fs::resize_file(userFile(), std::uintmax_t{70} << 20);
        break;
    }
    return fs::file_size(userFile());
  }
};

TEST_P(UnreadDocument, IsKeptBesideBeforeTheFirstWriteReplacesItAndOnlyThen) {
  installDefault();
  const std::uintmax_t size = installDamaged();
  const std::string original = GetParam().damage == Damage::TooLargeToRead ? "" : readText(userFile());
  start(SaveMode::File).read_config();
  loop.drain();
  const fs::path dir = userFile().parent_path();
  if (!GetParam().writtenAtStart) {
    EXPECT_TRUE(keptCopies(dir).empty());
    EXPECT_EQ(fs::file_size(userFile()), size);
    state.current_tool = Tool::Menu;
    controller->app_close_up();
    loop.drain();
    EXPECT_EQ(fixedDevice.exitCount, 1);
  }
  const auto kept = keptCopies(dir);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(fs::file_size(kept[0]), size);
  if (!original.empty()) {
    EXPECT_EQ(readText(kept[0]), original);
  }
  EXPECT_EQ(readText(userFile()), write_document(state));
  EXPECT_EQ(linesWith(log, kept[0].string()), 1u);

  // The next start reads the new document and keeps nothing more.
  const SettingsState saved = state;
  state = SettingsState{};
  start(SaveMode::File).read_config();
  controller->write_config();
  loop.drain();
  EXPECT_EQ(state, saved);
  EXPECT_EQ(keptCopies(dir).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadDocument,
                         ::testing::Values(UnreadCase{"Refused", Damage::Refused, false},
                                           UnreadCase{"Broken", Damage::Broken, false},
                                           UnreadCase{"TooLargeToRead", Damage::TooLargeToRead, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(UnreadDocument, ADocumentThatWasReadIsReplacedWithoutACopy) {
  installDefault();
  installUser(write_document(SettingsState{}));
  start(SaveMode::File).read_config();
  controller->app_close_up();
  loop.drain();
  EXPECT_TRUE(keptCopies(userFile().parent_path()).empty());
}

// A file its owner may not read: a first start, kept aside before the start's write. Root
// reads any file, so as root the run goes on in a child process of an ordinary user.
TEST_F(UnreadDocument, AFileThatCannotBeReadForItsPermissionsIsKeptBesideAtStart) {
  installDefault();
  const std::string original = write_document(SettingsState{});
  installUser(original);
  ASSERT_EQ(::chmod(userFile().c_str(), 0), 0);
  constexpr uid_t kNobody = 65534;
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    for (const auto& e : fs::recursive_directory_iterator(tmp.path())) {
      ASSERT_EQ(::lchown(e.path().c_str(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(::chown(tmp.path().c_str(), kNobody, kNobody), 0);
  }
  auto run = [&]() -> int {
    start(SaveMode::File).read_config();
    loop.drain();
    const auto kept = keptCopies(userFile().parent_path());
    if (kept.size() != 1) return 2;
    if (readText(userFile()) != write_document(state)) return 3;
    if (fs::file_size(kept[0]) != original.size()) return 4;
    if (linesWith(log, kept[0].string()) != 1) return 5;
    return 0;
  };
  if (!asRoot) {
    EXPECT_EQ(run(), 0);
    return;
  }
  pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(1);
    ::_exit(run());
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(UnreadDocument, TheTemporaryFileOfARunKilledMidWriteIsRemovedAtTheNextStart) {
  installDefault();
  installUser(write_document(SettingsState{}));
  const std::string before = readText(userFile());
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  if (child == 0) {
    // A run whose disk hangs in the flush, and which is killed there.
    platform::DirectoryDocuments docs(documentsRoot, loop);
    docs.faults().beforeStep = [&](platform::WriteStep step) {
      if (step != platform::WriteStep::Sync) return;
      char one = 1;
      if (::write(ready[1], &one, 1) != 1) ::_exit(1);
      while (true) ::pause();
    };
    docs.write(std::string(kSettingsPath), std::string(5000, 'n'), nullptr);
    while (true) ::pause();
  }
  ASSERT_GT(child, 0);
  char got = 0;
  ASSERT_EQ(::read(ready[0], &got, 1), 1);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  const fs::path leftover = userFile().string() + ".tmp" + std::to_string(child) + "-0";
  ASSERT_TRUE(fs::exists(leftover));

  start(SaveMode::File).read_config();
  loop.drain();
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_EQ(readText(userFile()), before);
  EXPECT_EQ(linesWith(log, "temporary file"), 1u);
}

}  // namespace
}  // namespace qx::settings::test
