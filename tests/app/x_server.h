// A private X server (Xvfb) for one test, on a display number that the server picks itself
// among the free ones, so that it meets no other server on the machine.
#pragma once

#include <sys/types.h>

#include <string>

namespace qx::test {

class XServer {
 public:
  // Starts the server and waits (at most 10 s) until it takes connections.
  XServer();
  // Ends the server (the process started here, by its id).
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool ok() const { return !display_.empty(); }
  // Why the server did not start, when it did not.
  const std::string& error() const { return error_; }
  // ":N", the name clients open it by.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_, error_;
};

}  // namespace qx::test
