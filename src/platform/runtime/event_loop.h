// The single-threaded loop: work that completes later is queued here and delivered in order.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/events.h"

namespace qx::platform {

// Time in milliseconds since the start of the run. The real clock reads the system's steady
// clock; tests move a manual one.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double nowMs() const = 0;
};

class SteadyClock final : public Clock {
 public:
  SteadyClock();
  double nowMs() const override;

 private:
  std::int64_t startNs_;
};

class ManualClock final : public Clock {
 public:
  double nowMs() const override { return now_; }
  void advance(double ms) { now_ += ms; }

 private:
  double now_ = 0;
};

class EventLoop {
 public:
  explicit EventLoop(const Clock& clock) : clock_(clock) {}

  const Clock& clock() const { return clock_; }

  // Queues a task; tasks run in the order they were posted.
  void post(std::function<void()> task);
  // Runs queued tasks (and those they post) until none is left. Returns how many ran.
  std::size_t drain();
  // Runs the tasks queued before this call only.
  std::size_t runPending();
  bool idle() const { return tasks_.empty(); }

  // Frame ticks: called by the window loop (or the harness) once per displayed frame; every
  // subscriber hears EnterFrame.
  EventDispatcher& frames() { return frames_; }
  void tick();
  // True while something wants frames (a running tween): the window then keeps drawing.
  bool wantsFrames() const { return frames_.hasListeners(EventType::EnterFrame); }

 private:
  const Clock& clock_;
  std::deque<std::function<void()>> tasks_;
  EventDispatcher frames_;
};

}  // namespace qx::platform
