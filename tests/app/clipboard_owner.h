// A clipboard owner of the test's own on an X display, as another program on the desktop is
// one: on a thread with a connection of its own, it takes the CLIPBOARD selection and hands its
// text over on request, in one property when it fits its chunk size and else incrementally,
// one chunk each time the requestor deletes the property. It can also stay silent, dawdle
// between chunks, or vanish after a number of chunks.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <thread>

namespace qx::test {

struct OwnerOptions {
  std::string text;
  // Texts up to this size go in one piece, longer ones in chunks of this size.
  std::size_t chunk = 4000;
  // Offered as STRING (the text's bytes are Latin-1) instead of UTF8_STRING.
  bool latin1 = false;
  // Takes the selection and never answers a request.
  bool silent = false;
  // Waits this long before each chunk.
  std::chrono::milliseconds dawdle{0};
  // Closes its connection (the server takes its window away) after this many chunks; -1: never.
  int vanishAfter = -1;
};

class ClipboardOwner {
 public:
  // Returns once the owner holds the selection (or could not take it: owns() says).
  ClipboardOwner(const std::string& display, OwnerOptions options);
  ~ClipboardOwner();
  ClipboardOwner(const ClipboardOwner&) = delete;
  ClipboardOwner& operator=(const ClipboardOwner&) = delete;

  bool owns() const { return owns_; }
  // The chunks with text written so far (the end mark not counted), to every requestor.
  int chunksSent() const { return chunks_.load(); }

 private:
  void run(const std::string& display, std::promise<bool>& took);

  OwnerOptions options_;
  int stop_[2] = {-1, -1};  // a pipe: a byte on it ends the thread
  std::atomic<int> chunks_{0};
  bool owns_ = false;
  std::thread thread_;
};

// While alive, an X error about a window that is gone is forgiven, as real owners forgive it: a
// requestor that gives up takes its window away, and the next chunk to it meets no window. Any
// other X error fails the test.
class LostRequestorsForgiven {
 public:
  LostRequestorsForgiven();
  ~LostRequestorsForgiven();
  LostRequestorsForgiven(const LostRequestorsForgiven&) = delete;
  LostRequestorsForgiven& operator=(const LostRequestorsForgiven&) = delete;

 private:
  struct Previous;
  std::unique_ptr<Previous> previous_;
};

}  // namespace qx::test
