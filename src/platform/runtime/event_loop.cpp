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

std::size_t EventLoop::drain() {
  std::size_t n = 0;
  while (!tasks_.empty()) {
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    task();
    ++n;
  }
  return n;
}

std::size_t EventLoop::runPending() {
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
