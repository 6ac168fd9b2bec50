// A value animation over seconds with quadratic ease-out, stepped by the frame ticks.
#pragma once

#include <functional>

#include "platform/runtime/event_loop.h"

namespace qx::platform {

// Quadratic ease-out: begin + (finish - begin) * (1 - (1 - t/d)^2).
double easeOutQuad(double t, double begin, double finish, double duration);
// The time at which that ease reaches `value` (between begin and finish).
double easeOutQuadTime(double value, double begin, double finish, double duration);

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
  // Where the value is shown in steps (a blur drawn a whole number of pixels wide), the size
  // of a step, asked at every tick: a change is seen only where the value passes a multiple of
  // it, so the tween asks the loop for its next tick only then, and at its end. Infinity: no
  // change is seen (nothing shows the value). Without it, every frame is a tick.
  void setStep(std::function<double()> step) { step_ = std::move(step); }
  void stop();
  // Moves the animation to the loop's clock now: sets the value, raises TweenChange and, at the
  // end, TweenFinish.
  void update();

 private:
  void onFrame(Event&);
  void start(double begin, double finish, double durationSeconds);
  // Tells the loop when the value next passes a step, or ends.
  void putOffNextFrame();

  EventLoop& loop_;
  Setter set_;
  std::function<double()> step_;
  double begin_ = 0, finish_ = 0, durationMs_ = 0, startMs_ = 0, value_ = 0;
  bool playing_ = false;
};

}  // namespace qx::platform
