// The key-value store on disk is read only where the settings live in it: with files its file
// is never opened, however large it is.
#include <gtest/gtest.h>

#include <ostream>

#include "settings_fixture.h"

namespace qx::settings::test {
namespace {

// The stores of a folder on disk, as the app opens them, noting each name opened.
class NotedStores final : public platform::KeyValueStores {
 public:
  explicit NotedStores(fs::path root) : files_(std::move(root)) {}
  std::shared_ptr<platform::KeyValueStore> open(const std::string& name) override {
    opened.push_back(name);
    return files_.open(name);
  }
  std::vector<std::string> opened;

 private:
  platform::FileKeyValueStores files_;
};

struct StoreCase {
  const char* name;
  SaveMode mode;
  std::vector<std::string> opened;
  const char* language;  // as the merge found it
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class StoreFile : public SettingsRig, public ::testing::WithParamInterface<StoreCase> {
 protected:
  platform::KeyValueStores* keyValueStores() override { return &noted; }
  fs::path dataDir() const { return tmp.path() / "data"; }
  NotedStores noted{dataDir()};
};

TEST_P(StoreFile, IsOpenedOnlyWhereTheSettingsLiveInIt) {
  installDefault();
  installUser(rootWith("<prefs><language>FR</language></prefs>"));
  writeText(dataDir() / "Quantorix.kv",
            platform::encodeEntries({{"Config", rootWith("<prefs><language>SP</language></prefs>")}}));

  start(GetParam().mode).read_config();
  loop.drain();
  EXPECT_EQ(noted.opened, GetParam().opened);
  EXPECT_EQ(state.language, GetParam().language);
  EXPECT_EQ(controller->savedstuff() != nullptr, !GetParam().opened.empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, StoreFile,
                         ::testing::Values(StoreCase{"Files", SaveMode::File, {}, "FR"},
                                           StoreCase{"KeyValue", SaveMode::KeyValue,
                                                     {"Quantorix"}, "SP"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace qx::settings::test
