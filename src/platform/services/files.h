// Files: the application's own directory (read only) and the user's documents directory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace qx::platform {

class EventLoop;

// Files shipped with the application, read by relative name.
class AppFiles {
 public:
  virtual ~AppFiles() = default;
  virtual std::optional<std::string> read(const std::string& relative) const = 0;
};

// Reads from a folder on disk: the program's own folder in the app, any folder in tests.
class DirectoryAppFiles final : public AppFiles {
 public:
  explicit DirectoryAppFiles(std::filesystem::path root) : root_(std::move(root)) {}
  std::optional<std::string> read(const std::string& relative) const override;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// Outcome of an asynchronous write, delivered on the loop.
struct WriteResult {
  bool ok = false;
  std::string error;  // empty when ok
};

// The user's documents directory. Writes replace a file atomically: the text goes to a
// temporary file in the same folder, is flushed, and is renamed over the old file, so the file
// always holds either the old or the new text.
class Documents {
 public:
  virtual ~Documents() = default;
  virtual std::optional<std::string> read(const std::string& relative) const = 0;
  // Starts a write. Returns an error text when it cannot start (folder, temporary file); the
  // completion is then never delivered. Otherwise the write proceeds on the loop and `done` runs
  // there once, with the outcome.
  virtual std::optional<std::string> write(const std::string& relative, std::string text,
                                           std::function<void(const WriteResult&)> done) = 0;
};

// Faults a test can ask of the documents directory.
struct WriteFaults {
  bool failAtStart = false;                  // the write cannot start
  std::optional<std::size_t> failAfterBytes; // the write breaks after this many bytes
};

class DirectoryDocuments final : public Documents {
 public:
  DirectoryDocuments(std::filesystem::path root, EventLoop& loop)
      : root_(std::move(root)), loop_(loop) {}

  // The XDG documents directory, else $HOME/Documents.
  static std::filesystem::path userDocumentsDir();

  std::optional<std::string> read(const std::string& relative) const override;
  std::optional<std::string> write(const std::string& relative, std::string text,
                                   std::function<void(const WriteResult&)> done) override;

  const std::filesystem::path& root() const { return root_; }
  WriteFaults& faults() { return faults_; }

 private:
  std::filesystem::path root_;
  EventLoop& loop_;
  WriteFaults faults_;
  unsigned serial_ = 0;
};

// Reads a whole plain file; nothing when it cannot be read, is no plain file or is over 64 MiB.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace qx::platform
