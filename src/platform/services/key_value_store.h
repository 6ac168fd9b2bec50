// A persistent key-value store by name, for runtimes that cannot write files of their own.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace qx::platform {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::optional<std::string> get(const std::string& key) const = 0;
  virtual void set(const std::string& key, std::string value) = 0;
  // Writes the entries to their persistent form; false when that failed.
  virtual bool flush() = 0;
};

class KeyValueStores {
 public:
  virtual ~KeyValueStores() = default;
  // Opens (or creates) the store of that name. The same name gives the same store.
  virtual std::shared_ptr<KeyValueStore> open(const std::string& name) = 0;
};

// Entries kept in memory; a test can make the flush fail.
class MemoryKeyValueStore final : public KeyValueStore {
 public:
  std::optional<std::string> get(const std::string& key) const override;
  void set(const std::string& key, std::string value) override { entries_[key] = std::move(value); }
  bool flush() override;

  bool failFlush = false;
  int flushCount = 0;
  std::map<std::string, std::string> flushed;  // what the last good flush stored

 private:
  std::map<std::string, std::string> entries_;
};

class MemoryKeyValueStores final : public KeyValueStores {
 public:
  std::shared_ptr<KeyValueStore> open(const std::string& name) override;
  std::shared_ptr<MemoryKeyValueStore> store(const std::string& name);

 private:
  std::map<std::string, std::shared_ptr<MemoryKeyValueStore>> stores_;
};

// One file per store under a folder (the user's data directory in the app), replaced
// atomically on every flush.
class FileKeyValueStores final : public KeyValueStores {
 public:
  explicit FileKeyValueStores(std::filesystem::path root) : root_(std::move(root)) {}
  // $XDG_DATA_HOME/quantorix, else $HOME/.local/share/quantorix.
  static std::filesystem::path userDataDir();
  std::shared_ptr<KeyValueStore> open(const std::string& name) override;

 private:
  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<KeyValueStore>> open_;
};

// The on-disk form of a store: each entry as its key length, key, value length and value.
std::string encodeEntries(const std::map<std::string, std::string>& entries);
std::optional<std::map<std::string, std::string>> decodeEntries(const std::string& text);

}  // namespace qx::platform
