// The single-threaded loop: work that completes later is queued here and delivered in order.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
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

// Everything the system does runs on the thread that runs the loop. Work that a service hands
// to a thread of its own (a file write) comes back as a task queued here, in the order that
// thread finished it.
class EventLoop {
 public:
  explicit EventLoop(const Clock& clock) : clock_(clock) {}

  const Clock& clock() const { return clock_; }

  // Queues a task; tasks run in the order they were posted. Loop thread only.
  void post(std::function<void()> task);
  // Runs queued tasks (and those they post) until none is left and no work handed to another
  // thread is still out; it waits for such work to come back, so a test that drains sees
  // every completion. Returns how many ran.
  std::size_t drain();
  // Runs the tasks queued before this call only; never waits.
  std::size_t runPending();
  // No task is queued, none has come back from another thread.
  bool idle() const;

  // Work handed to another thread: startOutside() on the loop thread before handing it over;
  // that thread ends it with finishOutside(task), from any thread, which queues the task and
  // wakes a drain() that waits for it. Nothing else is called on that thread: a loop that
  // sleeps in a wait of its own looks at outside() to know how long it may sleep.
  void startOutside();
  void finishOutside(std::function<void()> task);
  // Work handed out and not yet come back.
  std::size_t outside() const;

  // Frame ticks: called by the window loop (or the harness) once per displayed frame; every
  // subscriber hears EnterFrame.
  EventDispatcher& frames() { return frames_; }
  void tick();
  // True while something wants frames (a running tween): the window then keeps ticking.
  bool wantsFrames() const { return frames_.hasListeners(EventType::EnterFrame); }

  // The time of one displayed frame.
  static constexpr double kFrameMs = 1000.0 / 60;
  // Said by a frame listener while it hears EnterFrame, once per tick: nothing it draws changes
  // before `ms` (loop clock). A slow animation thus lets the window sleep between its visible
  // steps.
  void noFrameNeededBefore(double ms);
  // When the next tick is due (loop clock): one frame after the last tick, unless every
  // listener of that tick put it off and none has come since; never while nothing wants frames.
  double nextFrameMs() const;

 private:
  // Moves what came back from other threads to the end of the queue.
  void takeReturned();

  const Clock& clock_;
  std::deque<std::function<void()>> tasks_;
  EventDispatcher frames_;

  mutable std::mutex mutex_;  // guards what other threads touch: returned_, outside_
  std::condition_variable returnedCv_;
  std::deque<std::function<void()>> returned_;
  std::size_t outside_ = 0;

  bool ticking_ = false;
  std::size_t putOff_ = 0;          // listeners of the running tick that put the next one off
  double putOffUntil_ = 0;          // the earliest time they gave
  double lastTickMs_ = -kFrameMs;   // so that the first tick is due at once
  double nextTickMs_ = 0;
  std::size_t addedAtTick_ = 0;     // frame listeners ever added, as counted after the last tick
};

}  // namespace qx::platform
