// Holds the documents' writing thread just before it flushes a file, until the test lets it go:
// a disk as slow as the test wants, without a sleep. Install it as WriteFaults::beforeStep.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/services/files.h"

namespace qx::test {

class WriteGate {
 public:
  // A writer is never held longer than this, so that a fault in the code under test fails
  // the test instead of hanging it.
  static constexpr std::chrono::seconds kLongest{10};

  WriteGate() = default;
  // Lets every held writer go: the documents' destructor waits for them.
  ~WriteGate() { open(); }
  WriteGate(const WriteGate&) = delete;
  WriteGate& operator=(const WriteGate&) = delete;

  // The hook for WriteFaults::beforeStep, holding writers at one step; it keeps the gate's
  // state alive on its own.
  std::function<void(platform::WriteStep)> hook(platform::WriteStep at = platform::WriteStep::Sync) const {
    return [s = state_, at](platform::WriteStep step) {
      if (step != at) return;
      std::unique_lock lock(s->mutex);
      ++s->arrived;
      s->changed.notify_all();
      const bool opened = s->changed.wait_for(lock, kLongest, [&] { return s->open; });
      if (!opened) s->timedOut = true;
      ++s->passed;
      s->changed.notify_all();
    };
  }

  // Waits until `count` writers in all have reached the gate; false if none came in time.
  bool waitForWriters(int count = 1) {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, kLongest, [&] { return state_->arrived >= count; });
  }
  void open() {
    std::lock_guard lock(state_->mutex);
    state_->open = true;
    state_->changed.notify_all();
  }
  // Writers held at the gate now.
  int held() const {
    std::lock_guard lock(state_->mutex);
    return state_->arrived - state_->passed;
  }
  // A writer went on by itself, after kLongest, with the gate still shut.
  bool timedOut() const {
    std::lock_guard lock(state_->mutex);
    return state_->timedOut;
  }

 private:
  struct State {
    mutable std::mutex mutex;
    std::condition_variable changed;
    int arrived = 0, passed = 0;
    bool open = false, timedOut = false;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace qx::test
