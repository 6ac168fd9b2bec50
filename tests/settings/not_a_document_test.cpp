// A folder where the user's settings file should be, or behind the link that stands there, is
// no settings document: the app starts on the defaults, its writes fail calmly with a line in
// the log, a quit ends at once, and the folder stays where it is with all it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

struct FolderCase {
  const char* name;
  bool behindLink;  // the settings name is a link to a folder outside the documents
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> namesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class FolderAtTheSettings : public SettingsRig, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(FolderAtTheSettings, StaysAndEveryWriteFailsCalmly) {
  installDefault();
  const fs::path outside = tmp.path() / "projects";
  const fs::path folder = GetParam().behindLink ? outside / "Quantorix.xml" : userFile();
  writeText(folder / "notes.txt", "the user's");
  if (GetParam().behindLink) {
    fs::create_directories(userFile().parent_path());
    fs::create_symlink(folder, userFile());
  }
  const auto outsideBefore = fs::exists(outside) ? namesIn(outside) : std::vector<std::string>{};
  const auto configBefore = namesIn(userFile().parent_path());

  // Nothing to read there: a first start, on the defaults, whose write cannot start.
  start(SaveMode::File).read_config();
  loop.drain();
  EXPECT_EQ(menuOpened, 1);
  EXPECT_EQ(state.converter.list_key_user[0], (std::vector<engine::UserUnit>{{"marathon", "42195"}}));
  const auto failed = std::count_if(log.lines().begin(), log.lines().end(), [](const auto& l) {
    return l.find("write not started") != std::string::npos &&
           l.find("no plain file") != std::string::npos;
  });
  EXPECT_EQ(failed, 1);

  log.clear();
  controller->app_close_up();
  EXPECT_EQ(fixedDevice.exitCount, 1);  // at once: the write could not start
  EXPECT_EQ(log.lines().size(), 1u);
  loop.drain();

  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(readText(folder / "notes.txt"), "the user's");
  EXPECT_EQ(namesIn(userFile().parent_path()), configBefore);
  if (GetParam().behindLink) {
    EXPECT_EQ(namesIn(outside), outsideBefore);
    EXPECT_EQ(fs::read_symlink(userFile()), folder);
  }
}

INSTANTIATE_TEST_SUITE_P(Places, FolderAtTheSettings,
                         ::testing::Values(FolderCase{"AtThePath", false},
                                           FolderCase{"BehindALink", true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx::settings::test
