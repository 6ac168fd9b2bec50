#include "x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace qx::test {

namespace {

constexpr int kReadyWithinMs = 10000;

// What became of a child that has ended, for the message.
std::string endOf(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return "it could not be waited for";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    return "Xvfb could not be run (is it installed? tools/setup.sh installs it)";
  }
  if (WIFEXITED(status)) return "Xvfb exited with status " + std::to_string(WEXITSTATUS(status));
  return "Xvfb ended by signal " + std::to_string(WTERMSIG(status));
}

}  // namespace

XServer::XServer() {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    error_ = "no pipe for Xvfb's display number";
    return;
  }
  const std::string fd = std::to_string(fds[1]);
  pid_ = fork();
  if (pid_ == 0) {
    // The server writes its display number to the pipe's end that it inherits.
    fcntl(fds[1], F_SETFD, 0);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    error_ = "cannot fork to start Xvfb";
    return;
  }
  std::string number;
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadyWithinMs);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    pollfd p{fds[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
      error_ = "Xvfb gave no display number within " + std::to_string(kReadyWithinMs) + " ms";
      break;
    }
    char c = 0;
    if (read(fds[0], &c, 1) != 1) {
      error_ = endOf(pid_);
      pid_ = -1;
      break;
    }
    if (c == '\n') {
      display_ = ":" + number;
      break;
    }
    number += c;
  }
  close(fds[0]);
}

XServer::~XServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

}  // namespace qx::test
