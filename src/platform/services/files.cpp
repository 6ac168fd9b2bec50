#include "platform/services/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "platform/runtime/event_loop.h"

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

std::optional<std::string> DirectoryDocuments::read(const std::string& relative) const {
  return readWholeFile(root_ / relative);
}

namespace {

struct FdCloser {
  explicit FdCloser(int f) : fd(f) {}
  FdCloser(const FdCloser&) = delete;
  FdCloser& operator=(const FdCloser&) = delete;
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

std::string errnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

}  // namespace

std::optional<std::string> DirectoryDocuments::write(
    const std::string& relative, std::string text,
    std::function<void(const WriteResult&)> done) {
  fs::path target = root_ / relative;
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) return "cannot create " + target.parent_path().string() + ": " + ec.message();
  if (faults_.failAtStart) return "cannot open " + target.string() + ": refused";
  fs::path temp = target;
  temp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial_++);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errnoText("cannot open " + temp.string());
  auto closer = std::make_shared<FdCloser>(fd);
  auto faultAfter = faults_.failAfterBytes;
  loop_.post([closer, temp, target, text = std::move(text), faultAfter, done = std::move(done)] {
    WriteResult result;
    std::size_t limit = faultAfter ? std::min(*faultAfter, text.size()) : text.size();
    std::size_t written = 0;
    while (written < limit) {
      ssize_t n = ::write(closer->fd, text.data() + written, limit - written);
      if (n < 0) {
        if (errno == EINTR) continue;
        break;
      }
      written += static_cast<std::size_t>(n);
    }
    if (written < text.size()) {
      result.error = faultAfter ? "write broke after " + std::to_string(written) + " bytes"
                                : errnoText("cannot write " + temp.string());
    } else if (::fsync(closer->fd) != 0) {
      result.error = errnoText("cannot flush " + temp.string());
    }
    ::close(closer->fd);
    closer->fd = -1;
    std::error_code rec;
    if (result.error.empty()) {
      fs::rename(temp, target, rec);
      if (rec) result.error = "cannot replace " + target.string() + ": " + rec.message();
    }
    if (!result.error.empty()) fs::remove(temp, rec);
    result.ok = result.error.empty();
    if (done) done(result);
  });
  return std::nullopt;
}

}  // namespace qx::platform
