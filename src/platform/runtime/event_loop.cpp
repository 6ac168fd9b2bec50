#include "platform/runtime/event_loop.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace qx::platform {

static std::int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

SteadyClock::SteadyClock() : startNs_(steadyNs()) {}
double SteadyClock::nowMs() const { return static_cast<double>(steadyNs() - startNs_) / 1e6; }

void EventLoop::post(std::function<void()> task) { tasks_.push_back(std::move(task)); }

void EventLoop::takeReturned() {
  std::lock_guard lock(mutex_);
  while (!returned_.empty()) {
    tasks_.push_back(std::move(returned_.front()));
    returned_.pop_front();
  }
}

std::size_t EventLoop::drain() {
  std::size_t n = 0;
  while (true) {
    takeReturned();
    if (tasks_.empty()) {
      std::unique_lock lock(mutex_);
      // Tested under the lock that the wait releases, so a completion cannot slip in unnoticed
      // between test and wait.
      if (outside_ == 0 && returned_.empty()) return n;
      // Work is still out on another thread: its completion is the next task.
      returnedCv_.wait(lock, [this] { return !returned_.empty(); });
      continue;
    }
    // Taken off the queue before it runs, so a task that itself drains the loop is not run twice.
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    task();
    ++n;
  }
}

bool EventLoop::idle() const {
  if (!tasks_.empty()) return false;
  std::lock_guard lock(mutex_);
  return returned_.empty();
}

void EventLoop::startOutside() {
  std::lock_guard lock(mutex_);
  ++outside_;
}

void EventLoop::finishOutside(std::function<void()> task) {
  {
    // Queued and no longer out in one step: a loop that finds nothing out finds it queued.
    std::lock_guard lock(mutex_);
    returned_.push_back(std::move(task));
    if (outside_ > 0) --outside_;
  }
  returnedCv_.notify_all();
}

std::size_t EventLoop::outside() const {
  std::lock_guard lock(mutex_);
  return outside_;
}

std::size_t EventLoop::runPending() {
  takeReturned();
  std::size_t count = tasks_.size();
  std::size_t n = 0;
  while (n < count && !tasks_.empty()) {
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    task();
    ++n;
  }
  return n;
}

void EventLoop::tick() {
  const double now = clock_.nowMs();
  const std::size_t before = frames_.listenerCount(EventType::EnterFrame);
  ticking_ = true;
  putOff_ = 0;
  putOffUntil_ = std::numeric_limits<double>::infinity();
  Event e(EventType::EnterFrame);
  frames_.dispatchEvent(e);
  ticking_ = false;
  // A listener that came during the tick has not heard it, nor said anything: it gets the next
  // frame, as does one that did not put it off.
  const std::size_t after = frames_.listenerCount(EventType::EnterFrame);
  lastTickMs_ = now;
  nextTickMs_ = now + kFrameMs;
  // With two listeners and one put-off, 1 < 2 and the next tick stays one frame away, about 16.7
  // ms.
  if (putOff_ > 0 && putOff_ >= std::max(before, after)) {
    // At least a millisecond on: a time already past must not make the loop spin.
    nextTickMs_ = std::max(putOffUntil_, now + 1);
  }
  addedAtTick_ = frames_.listenersAdded();
}

void EventLoop::noFrameNeededBefore(double ms) {
  if (!ticking_) return;
  ++putOff_;
  putOffUntil_ = std::min(putOffUntil_, ms);
}

double EventLoop::nextFrameMs() const {
  if (!wantsFrames()) return std::numeric_limits<double>::infinity();
  // A newcomer cancels the put-off: last tick at 100, put off to 500, listener added at 200 gives
  // about 116.7, already due.
  if (frames_.listenersAdded() != addedAtTick_) return lastTickMs_ + kFrameMs;
  return nextTickMs_;
}

}  // namespace qx::platform
