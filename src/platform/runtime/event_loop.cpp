#include "platform/runtime/event_loop.h"

#include <chrono>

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
      if (outside_ == 0 && returned_.empty()) return n;
      // Work is still out on another thread: its completion is the next task.
      returnedCv_.wait(lock, [this] { return !returned_.empty(); });
      continue;
    }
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
  std::function<void()> wake;
  {
    std::lock_guard lock(mutex_);
    returned_.push_back(std::move(task));
    if (outside_ > 0) --outside_;
    wake = wake_;
  }
  returnedCv_.notify_all();
  if (wake) wake();
}

std::size_t EventLoop::outside() const {
  std::lock_guard lock(mutex_);
  return outside_;
}

void EventLoop::setWake(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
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
  Event e(EventType::EnterFrame);
  frames_.dispatchEvent(e);
}

}  // namespace qx::platform
