/*
 * Keeps string entries in named stores, held in memory or in one file per name. Opening a name
 * again on the same factory returns the same object, so its users share one map. Setting a value
 * changes only that map; a flush passes the whole map through encodeEntries to disk, and
 * decodeEntries reads it back when the file store is constructed. Entries set after the last flush
 * are lost with the object.
 */
#include "platform/services/key_value_store.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/services/files.h"

namespace qx::platform {

namespace fs = std::filesystem;

std::optional<std::string> MemoryKeyValueStore::get(const std::string& key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

bool MemoryKeyValueStore::flush() {
  // Failed flushes count too, and leave the last good copy in place.
  ++flushCount;
  if (failFlush) return false;
  flushed = entries_;
  return true;
}

std::shared_ptr<KeyValueStore> MemoryKeyValueStores::open(const std::string& name) {
  return store(name);
}

std::shared_ptr<MemoryKeyValueStore> MemoryKeyValueStores::store(const std::string& name) {
  auto& s = stores_[name];
  if (!s) s = std::make_shared<MemoryKeyValueStore>();
  return s;
}

// Lengths count bytes, so keys and values may hold colons or newlines: key "a" with value "xyz"
// becomes "1:a3:xyz" after the header.
std::string encodeEntries(const std::map<std::string, std::string>& entries) {
  std::string out = "QXKV1\n";
  for (const auto& [k, v] : entries) {
    out += std::to_string(k.size()) + ":" + k + std::to_string(v.size()) + ":" + v;
  }
  return out;
}

std::optional<std::map<std::string, std::string>> decodeEntries(const std::string& text) {
  const std::string magic = "QXKV1\n";
  if (text.rfind(magic, 0) != 0) return std::nullopt;
  std::map<std::string, std::string> entries;
  std::size_t pos = magic.size();
  auto readField = [&](std::string& out) {
    std::size_t colon = text.find(':', pos);
    // Needs 1 to 12 digits before the colon, few enough that len cannot overflow a 64-bit size.
    if (colon == std::string::npos || colon == pos || colon - pos > 12) return false;
    std::size_t len = 0;
    for (std::size_t i = pos; i < colon; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      len = len * 10 + static_cast<std::size_t>(text[i] - '0');
    }
    // Compares with what is left, as colon + 1 + len could wrap: "3:xy" asks for 3 bytes, has 2
    // and is refused.
    if (len > text.size() - colon - 1) return false;
    out = text.substr(colon + 1, len);
    pos = colon + 1 + len;
    return true;
  };
  while (pos < text.size()) {
    std::string k, v;
    if (!readField(k) || !readField(v)) return std::nullopt;
    // A repeated key keeps its last value.
    entries[k] = std::move(v);
  }
  return entries;
}

namespace {

class FileKeyValueStore final : public KeyValueStore {
 public:
  explicit FileKeyValueStore(fs::path path) : path_(std::move(path)) {
    // A missing or malformed file leaves the store empty.
    if (auto text = readWholeFile(path_)) {
      if (auto e = decodeEntries(*text)) entries_ = std::move(*e);
    }
  }
  std::optional<std::string> get(const std::string& key) const override {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
  }
  void set(const std::string& key, std::string value) override { entries_[key] = std::move(value); }
  bool flush() override {
    std::error_code ec;
    fs::create_directories(path_.parent_path(), ec);
    if (ec) return false;
    fs::path temp = path_;
    // Beside the target, so the rename stays within one folder; the process id keeps two
    // processes' files apart.
    temp += ".tmp" + std::to_string(::getpid());
    {
      std::ofstream out(temp, std::ios::binary | std::ios::trunc);
      if (!out) return false;
      out << encodeEntries(entries_);
      // Pushes buffered bytes out now, so a full disk shows in the check before the old file is
      // replaced.
      out.flush();
      if (!out) {
        fs::remove(temp, ec);
        return false;
      }
    }
    fs::rename(temp, path_, ec);
    if (ec) fs::remove(temp, ec);
    return !ec;
  }

 private:
  fs::path path_;
  std::map<std::string, std::string> entries_;
};

}  // namespace

fs::path FileKeyValueStores::userDataDir() {
  if (const char* d = std::getenv("XDG_DATA_HOME"); d && *d) return fs::path(d) / "quantorix";
  const char* home = std::getenv("HOME");
  return (home ? fs::path(home) : fs::current_path()) / ".local" / "share" / "quantorix";
}

std::shared_ptr<KeyValueStore> FileKeyValueStores::open(const std::string& name) {
  auto& s = open_[name];
  if (!s) s = std::make_shared<FileKeyValueStore>(root_ / (name + ".kv"));
  return s;
}

}  // namespace qx::platform
