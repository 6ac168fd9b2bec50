// Shared pieces of the settings tests: a temporary directory, the runtime's test services
// rooted in it, and the shipped default document.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/tool_print.h"
#include "platform/runtime/event_loop.h"
#include "platform/services/device.h"
#include "platform/services/files.h"
#include "platform/services/key_value_store.h"
#include "platform/services/services.h"
#include "settings/document_reader.h"
#include "settings/merge.h"
#include "settings/settings_controller.h"
#include "settings/settings_state.h"

namespace qx::settings::test {

namespace fs = std::filesystem;

inline std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeText(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

inline std::string shippedDefault() {
  return readText(fs::path(QX_SOURCE_DIR) / "config" / "Quantorix.xml");
}

inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// A document around the given children of root, for hand-edited cases.
inline std::string rootWith(const std::string& children) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><root>" + children + "</root>";
}

// The start-up merge on its own: documents read from texts, merged over the shipped default.
class MergeRig : public ::testing::Test {
 protected:
  SettingsDocument doc(const std::string& text) {
    auto d = parse_document(text, log);
    EXPECT_TRUE(d) << text;
    return d.value_or(SettingsDocument{});
  }
  // Merges a user document (children of root) over the shipped default.
  void mergeUser(const std::string& children) {
    merge_config(state, doc(rootWith(children)), shipped, log);
  }
  bool logged(const std::string& part) const {
    return std::any_of(log.lines().begin(), log.lines().end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  platform::Log log{false};
  SettingsDocument shipped = doc(shippedDefault());
  SettingsState state;
};

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "qx-settings-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// The services of one run of the app over a temporary directory: app/ stands for the
// application's directory (the shipped default is put there), docs/ for the documents.
class SettingsRig : public ::testing::Test {
 protected:
  fs::path appDir() const { return tmp.path() / "app"; }
  fs::path docsDir() const { return tmp.path() / "docs"; }
  fs::path userFile() const { return documentsRoot / kSettingsPath; }
  fs::path defaultFile() const { return appDir() / kSettingsPath; }

  void installDefault(const std::string& text = shippedDefault()) { writeText(defaultFile(), text); }
  void installUser(const std::string& text) { writeText(userFile(), text); }

  // Documents rooted somewhere that cannot hold a folder: a path below a plain file.
  void makeDocumentsUnwritable() {
    writeText(tmp.path() / "plain-file", "x");
    documentsRoot = tmp.path() / "plain-file" / "docs";
  }

  SettingsController& start(SaveMode mode) {
    documents = std::make_unique<platform::DirectoryDocuments>(documentsRoot, loop);
    platform::Services services;
    services.loop = &loop;
    services.appFiles = &appFiles;
    services.documents = documents.get();
    services.stores = keyValueStores();
    services.device = device();
    services.log = &log;
    controller = std::make_unique<SettingsController>(
        state, mode, services, SettingsHooks{[this] {
          ++menuOpened;
          writesInFlightAtMenu = controller->writesInFlight();
        }});
    return *controller;
  }

  // The device the controller quits through, and the stores it opens; a test may stand in its
  // own.
  virtual platform::Device* device() { return &fixedDevice; }
  virtual platform::KeyValueStores* keyValueStores() { return &stores; }

  std::shared_ptr<platform::MemoryKeyValueStore> store() { return stores.store("Quantorix"); }

  TempDir tmp;
  fs::path documentsRoot = docsDir();
  platform::ManualClock clock;
  platform::EventLoop loop{clock};
  platform::DirectoryAppFiles appFiles{appDir()};
  std::unique_ptr<platform::DirectoryDocuments> documents;
  platform::MemoryKeyValueStores stores;
  platform::FixedDevice fixedDevice{"Desktop", "LNX 1,0,7,0"};
  platform::Log log{false};
  SettingsState state;
  std::unique_ptr<SettingsController> controller;
  int menuOpened = 0;
  std::size_t writesInFlightAtMenu = 0;
};

}  // namespace qx::settings::test
