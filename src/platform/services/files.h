// Files: the application's own directory (read only) and the user's documents directory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace qx::platform {

class EventLoop;
class FileWorker;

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
  std::string error;   // empty when ok
  std::string keptAs;  // where the document it replaced was kept aside, if it was
};

// The user's documents directory. Writes replace a file atomically: the text goes to a
// temporary file beside the file, is flushed, and is renamed over the old file, so the file
// always holds either the old or the new text.
class Documents {
 public:
  virtual ~Documents() = default;
  virtual std::optional<std::string> read(const std::string& relative) const = 0;
  // Something stands at that name, readable or not.
  virtual bool exists(const std::string& relative) const = 0;
  // Starts a write. Returns an error text when it cannot start (folder, temporary file); the
  // completion is then never delivered. Otherwise the write proceeds off the loop's thread and
  // `done` runs on the loop once, with the outcome; completions come in the order the writes
  // were started.
  virtual std::optional<std::string> write(const std::string& relative, std::string text,
                                           std::function<void(const WriteResult&)> done) = 0;
  // The file at that name now was not understood (refused, broken or unreadable): the next
  // write that replaces it first keeps it under a dated ".bak" name beside the name (in that
  // folder also when the name is a link to a file elsewhere), and a write that cannot keep it
  // leaves it in place and fails.
  virtual void keepBeforeReplacing(const std::string& relative) = 0;
  // Removes the temporary files that writes of ours to that name left behind when the app
  // was ended mid-write; returns how many. Call it at start, before any write.
  virtual std::size_t removeStaleTemporaries(const std::string& relative) = 0;
};

// The steps of a write on the writing thread, in their order.
enum class WriteStep {
  Text,        // the text is about to go into the temporary file
  Sync,        // the temporary file is flushed to the disk
  KeepAside,   // a file that was not understood is kept under a dated name
  Rename,      // the temporary file takes the file's name
  SyncFolder,  // the folder is flushed, so that the new name survives a power cut
};

// Faults a test can ask of the documents directory.
struct WriteFaults {
  bool failAtStart = false;                   // the write cannot start
  std::optional<std::size_t> failAfterBytes;  // the write breaks after this many bytes
  bool failKeepAside = false;                 // no copy of the replaced file can be kept
  // Runs on the writing thread before each step it reaches: a test holds a slow disk here,
  // or notes the order of the steps.
  std::function<void(WriteStep)> beforeStep;
};

// The documents directory on disk. A name that is a symbolic link stays one: the write lands
// beside the file it points to and replaces that file, and changes nothing else out there.
// Only a plain file is ever replaced: a folder (or a device, a pipe), at the name or behind its
// link, is no document, and a write to it fails at its start, leaving it as it is. The
// replaced file's permission bits are kept. File work runs on a thread of its own; destroying the object waits for the writes
// already started.
class DirectoryDocuments final : public Documents {
 public:
  DirectoryDocuments(std::filesystem::path root, EventLoop& loop);
  ~DirectoryDocuments() override;

  // The XDG documents directory, else $HOME/Documents.
  static std::filesystem::path userDocumentsDir();

  std::optional<std::string> read(const std::string& relative) const override;
  bool exists(const std::string& relative) const override;
  std::optional<std::string> write(const std::string& relative, std::string text,
                                   std::function<void(const WriteResult&)> done) override;
  void keepBeforeReplacing(const std::string& relative) override;
  std::size_t removeStaleTemporaries(const std::string& relative) override;

  const std::filesystem::path& root() const { return root_; }
  WriteFaults& faults() { return faults_; }

 private:
  struct Job;
  void finish(Job& job);
  // Keeps the job's target aside when a write was asked to; false when it must stay.
  bool keepAsideIfAsked(const Job& job, WriteResult& result);

  std::filesystem::path root_;
  EventLoop& loop_;
  WriteFaults faults_;
  unsigned serial_ = 0;
  std::mutex keepMutex_;  // keep_ is read on the writing thread
  std::set<std::filesystem::path> keep_;
  // Last, so that it ends (and finishes its writes) before the members it uses.
  std::unique_ptr<FileWorker> worker_;
};

// The file a name stands for: the name itself, or the end of the chain of symbolic links it
// starts (a link that points nowhere gives the place it points to).
std::filesystem::path resolveLinks(const std::filesystem::path& path);

// Reads a whole plain file; nothing when it cannot be read, is no plain file or is over 64 MiB.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

}  // namespace qx::platform
