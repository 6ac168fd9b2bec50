// A value animation over seconds with quadratic ease-out, stepped by the frame ticks.
#pragma once

#include <functional>

#include "platform/runtime/event_loop.h"

namespace qx::platform {

// Quadratic ease-out: begin + (finish - begin) * (1 - (1 - t/d)^2).
double easeOutQuad(double t, double begin, double finish, double duration);

class Tween : public EventDispatcher {
 public:
  using Setter = std::function<void(double)>;

  // Starts at once: sets the value to begin, then moves it at every frame tick.
  Tween(EventLoop& loop, Setter set, double begin, double finish, double durationSeconds);
  ~Tween() override;

  double position() const { return value_; }
  double begin() const { return begin_; }
  double finish() const { return finish_; }
  bool isPlaying() const { return playing_; }

  // Goes on from the current value to a new finish over a new duration.
  void continueTo(double finish, double durationSeconds);
  void stop();
  // Moves the animation to the loop's clock now: sets the value, raises TweenChange and, at the
  // end, TweenFinish.
  void update();

 private:
  void onFrame(Event&);
  void start(double begin, double finish, double durationSeconds);

  EventLoop& loop_;
  Setter set_;
  double begin_ = 0, finish_ = 0, durationMs_ = 0, startMs_ = 0, value_ = 0;
  bool playing_ = false;
};

}  // namespace qx::platform
