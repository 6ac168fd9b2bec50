#include "platform/services/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/runtime/event_loop.h"
#include "platform/services/file_worker.h"

namespace qx::platform {

namespace fs = std::filesystem;

std::optional<std::string> readWholeFile(const fs::path& path) {
  // Only plain files, and none so large that reading it would stall or exhaust the app.
  constexpr std::uintmax_t kLimit = 64u << 20;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > kLimit || ec) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return s.str();
}

std::optional<std::string> DirectoryAppFiles::read(const std::string& relative) const {
  return readWholeFile(root_ / relative);
}

fs::path DirectoryDocuments::userDocumentsDir() {
  // The XDG user-dirs file names the documents folder as XDG_DOCUMENTS_DIR="$HOME/...".
  const char* home = std::getenv("HOME");
  fs::path homeDir = home ? fs::path(home) : fs::current_path();
  if (const char* d = std::getenv("XDG_DOCUMENTS_DIR"); d && *d) return d;
  const char* cfg = std::getenv("XDG_CONFIG_HOME");
  fs::path dirsFile = (cfg && *cfg ? fs::path(cfg) : homeDir / ".config") / "user-dirs.dirs";
  if (auto text = readWholeFile(dirsFile)) {
    std::istringstream lines(*text);
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=\"";
    while (std::getline(lines, line)) {
      if (line.rfind(key, 0) != 0) continue;
      std::string value = line.substr(key.size());
      if (!value.empty() && value.back() == '"') value.pop_back();
      if (value.rfind("$HOME", 0) == 0) return homeDir / value.substr(value.size() > 5 ? 6 : 5);
      if (!value.empty() && value[0] == '/') return value;
    }
  }
  return homeDir / "Documents";
}

DirectoryDocuments::DirectoryDocuments(fs::path root, EventLoop& loop)
    : root_(std::move(root)), loop_(loop), worker_(std::make_unique<FileWorker>()) {}

DirectoryDocuments::~DirectoryDocuments() { worker_.reset(); }

std::optional<std::string> DirectoryDocuments::read(const std::string& relative) const {
  return readWholeFile(root_ / relative);
}

bool DirectoryDocuments::exists(const std::string& relative) const {
  std::error_code ec;
  return fs::exists(root_ / relative, ec);
}

fs::path resolveLinks(const fs::path& path) {
  // As the system resolves a path: at most 40 links deep.
  constexpr int kMaxLinks = 40;
  fs::path p = path;
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(p, ec)) return p;
    fs::path next = fs::read_symlink(p, ec);
    if (ec) return p;
    p = (next.is_absolute() ? next : p.parent_path() / next).lexically_normal();
  }
  return p;
}

namespace {

std::string errnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

// The temporary name of a write: the file's name, ".tmp", the writing process and a serial.
constexpr std::string_view kTempMark = ".tmp";

std::string tempName(const fs::path& target, unsigned serial) {
  return target.filename().string() + std::string(kTempMark) + std::to_string(::getpid()) + "-" +
         std::to_string(serial);
}

bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that wrote a temporary file of ours, from its name; nothing when the name is no
// temporary name of ours for that file.
std::optional<pid_t> tempWriter(std::string_view name, std::string_view file) {
  if (name.substr(0, file.size()) != file) return std::nullopt;
  name.remove_prefix(file.size());
  if (name.substr(0, kTempMark.size()) != kTempMark) return std::nullopt;
  name.remove_prefix(kTempMark.size());
  std::size_t dash = name.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  std::string_view pid = name.substr(0, dash), serial = name.substr(dash + 1);
  if (!allDigits(pid) || !allDigits(serial) || pid.size() > 9) return std::nullopt;
  long value = std::stol(std::string(pid));
  if (value <= 0) return std::nullopt;
  return static_cast<pid_t>(value);
}

// A writer that is no longer running: its temporary file can only be left over. A file of
// this very process is left over too, since nothing is written before the clean-up.
bool writerGone(pid_t pid) {
  if (pid == ::getpid()) return true;
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// A free name beside the file for a copy kept aside: the file's name, the local date and
// time, ".bak".
fs::path backupName(const fs::path& target) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  const std::string base = target.filename().string() + "." + stamp;
  for (int n = 1;; ++n) {
    std::string name = base;
    if (n > 1) name.append("-").append(std::to_string(n));
    name.append(".bak");
    fs::path candidate = target.parent_path() / name;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
  }
}

// Makes the folder's new entry durable: without this a power cut may lose the rename.
void syncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Some file systems cannot sync a folder; the file itself is already on the disk then.
  ::fsync(fd);
  ::close(fd);
}

// Something other than a plain file stands there (a folder, a device, a pipe): it is no
// document, and a write must leave it as it is.
bool standsNoFile(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// A copy of a plain file under a new name, with the original's permission bits.
bool copyWhole(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  return fs::copy_file(from, to, fs::copy_options::none, ec) && !ec;
}

}  // namespace

// Everything a write needs on the writing thread.
struct DirectoryDocuments::Job {
  int fd = -1;
  fs::path named;  // the name written to, which may be a link
  fs::path temp, target;
  std::string text;
  std::optional<std::size_t> failAfter;
  bool failKeepAside = false;
  std::function<void(WriteStep)> beforeStep;
  std::function<void(const WriteResult&)> done;

  void reach(WriteStep step) const {
    if (beforeStep) beforeStep(step);
  }
};

std::optional<std::string> DirectoryDocuments::write(
    const std::string& relative, std::string text,
    std::function<void(const WriteResult&)> done) {
  // Only what tells whether the write can start happens here; the slow part (the text, the
  // flushes, the rename) runs on the writing thread.
  const fs::path named = root_ / relative;
  std::error_code ec;
  fs::create_directories(named.parent_path(), ec);
  if (ec) return "cannot create " + named.parent_path().string() + ": " + ec.message();
  if (faults_.failAtStart) return "cannot open " + named.string() + ": refused";
  auto job = std::make_shared<Job>();
  job->named = named;
  job->target = resolveLinks(named);
  if (standsNoFile(job->target)) {
    return "cannot replace " + job->target.string() + ": it is no plain file, it stays as it is";
  }
  job->temp = job->target.parent_path() / tempName(job->target, serial_++);
  struct stat old {};
  const bool replacing = ::stat(job->target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  job->fd = ::open(job->temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                   replacing ? 0600 : 0644);
  if (job->fd < 0) return errnoText("cannot open " + job->temp.string());
  // The new file keeps the old one's permission bits, readable by its owner so that the next
  // start can read what was written.
  if (replacing) ::fchmod(job->fd, (old.st_mode & 0777) | S_IRUSR);
  job->text = std::move(text);
  job->failAfter = faults_.failAfterBytes;
  job->failKeepAside = faults_.failKeepAside;
  job->beforeStep = faults_.beforeStep;
  job->done = std::move(done);
  loop_.startOutside();
  worker_->run([this, job] { finish(*job); });
  return std::nullopt;
}

void DirectoryDocuments::finish(Job& job) {
  WriteResult result;
  const std::string& text = job.text;
  std::size_t limit = job.failAfter ? std::min(*job.failAfter, text.size()) : text.size();
  std::size_t written = 0;
  job.reach(WriteStep::Text);
  while (written < limit) {
    ssize_t n = ::write(job.fd, text.data() + written, limit - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    written += static_cast<std::size_t>(n);
  }
  if (written < text.size()) {
    result.error = job.failAfter ? "write broke after " + std::to_string(written) + " bytes"
                                 : errnoText("cannot write " + job.temp.string());
  } else {
    job.reach(WriteStep::Sync);
    if (::fsync(job.fd) != 0) result.error = errnoText("cannot flush " + job.temp.string());
  }
  ::close(job.fd);
  job.fd = -1;
  std::error_code ec;
  if (result.error.empty() && keepAsideIfAsked(job, result)) {
    job.reach(WriteStep::Rename);
    // Something that is no file may have come in its place since the write started.
    if (standsNoFile(job.target)) {
      result.error = "cannot replace " + job.target.string() + ": it is no plain file";
    } else {
      fs::rename(job.temp, job.target, ec);
      if (ec) result.error = "cannot replace " + job.target.string() + ": " + ec.message();
    }
  }
  if (result.error.empty()) {
    job.reach(WriteStep::SyncFolder);
    syncFolder(job.target.parent_path());
  } else {
    fs::remove(job.temp, ec);
  }
  result.ok = result.error.empty();
  loop_.finishOutside([done = std::move(job.done), result] {
    if (done) done(result);
  });
}

void DirectoryDocuments::keepBeforeReplacing(const std::string& relative) {
  std::lock_guard lock(keepMutex_);
  keep_.insert(resolveLinks(root_ / relative));
}

bool DirectoryDocuments::keepAsideIfAsked(const Job& job, WriteResult& result) {
  const fs::path& target = job.target;
  const bool fail = job.failKeepAside;
  std::lock_guard lock(keepMutex_);
  auto asked = keep_.find(target);
  if (asked == keep_.end()) return true;
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(target, ec))) {
    keep_.erase(asked);  // gone meanwhile: nothing to keep
    return true;
  }
  job.reach(WriteStep::KeepAside);
  // Beside the name written to: a file that a link points to elsewhere is kept in the
  // documents' own folder, so that nothing but that file changes out there.
  const fs::path copy = backupName(job.named);
  const bool behindLink = target != job.named;
  // A second name for the same file keeps it whole and needs no permission to read it. Where
  // the file system has no such names, or the file lies on another one, a copy is kept; a file
  // of the folder itself may also be moved aside just before the new one comes.
  bool kept = !fail && (::link(target.c_str(), copy.c_str()) == 0 || copyWhole(target, copy) ||
                        (!behindLink && ::rename(target.c_str(), copy.c_str()) == 0));
  if (!kept) {
    result.error = "cannot keep " + target.string() + " aside: " +
                   (fail ? std::string("refused") : std::strerror(errno)) + "; it stays as it is";
    return false;
  }
  result.keptAs = copy.string();
  keep_.erase(asked);
  return true;
}

std::size_t DirectoryDocuments::removeStaleTemporaries(const std::string& relative) {
  const fs::path named = root_ / relative;
  std::set<fs::path> targets{named, resolveLinks(named)};
  std::size_t removed = 0;
  for (const fs::path& target : targets) {
    std::error_code ec;
    const std::string file = target.filename().string();
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
      const std::string name = it->path().filename().string();
      auto pid = tempWriter(name, file);
      if (!pid || !writerGone(*pid)) continue;
      std::error_code sec;
      if (!fs::is_regular_file(it->symlink_status(sec))) continue;
      if (fs::remove(it->path(), sec)) ++removed;
    }
  }
  return removed;
}

}  // namespace qx::platform
