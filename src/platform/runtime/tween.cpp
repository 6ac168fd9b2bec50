#include "platform/runtime/tween.h"

#include <algorithm>
#include <cmath>

namespace qx::platform {

double easeOutQuad(double t, double begin, double finish, double duration) {
  if (duration <= 0) return finish;
  double u = 1.0 - t / duration;
  return begin + (finish - begin) * (1.0 - u * u);
}

double easeOutQuadTime(double value, double begin, double finish, double duration) {
  if (duration <= 0 || finish == begin) return 0;
  double share = std::clamp((value - begin) / (finish - begin), 0.0, 1.0);
  return duration * (1.0 - std::sqrt(1.0 - share));
}

Tween::Tween(EventLoop& loop, Setter set, double begin, double finish, double durationSeconds)
    : loop_(loop), set_(std::move(set)) {
  start(begin, finish, durationSeconds);
}

Tween::~Tween() { loop_.frames().removeEventListener(EventType::EnterFrame, this, &Tween::onFrame); }

void Tween::start(double begin, double finish, double durationSeconds) {
  begin_ = begin;
  finish_ = finish;
  durationMs_ = durationSeconds * 1000.0;
  startMs_ = loop_.clock().nowMs();
  value_ = begin;
  playing_ = true;
  if (set_) set_(value_);
  loop_.frames().addEventListener(EventType::EnterFrame, this, &Tween::onFrame);
}

void Tween::continueTo(double finish, double durationSeconds) {
  start(value_, finish, durationSeconds);
}

void Tween::stop() {
  playing_ = false;
  loop_.frames().removeEventListener(EventType::EnterFrame, this, &Tween::onFrame);
}

void Tween::onFrame(Event&) {
  // A listener may end the tween, or destroy it, while it steps.
  std::weak_ptr<const bool> life = lifeToken();
  update();
  if (!life.expired() && playing_) putOffNextFrame();
}

void Tween::putOffNextFrame() {
  if (!step_) return;
  const double step = step_();
  if (!(step > 0)) return;  // every frame
  const double endMs = startMs_ + durationMs_;
  double due = endMs;
  if (std::isfinite(step) && finish_ != begin_) {
    // Steps are multiples of `step`, each one holding the values from it up to the next. Rising,
    // the next one begins at the multiple above; falling, the value leaves its step when it
    // drops below the multiple at or under it.
    const bool rising = finish_ > begin_;
    const double k = std::floor(value_ / step);
    const double edge = (rising ? k + 1 : k) * step;
    if (rising ? edge < finish_ : edge > finish_) {
      // A millisecond after the value passes the edge, so that the tick finds it past.
      due = std::min(endMs, startMs_ + easeOutQuadTime(edge, begin_, finish_, durationMs_) + 1);
    }
  }
  loop_.noFrameNeededBefore(due);
}

void Tween::update() {
  if (!playing_) return;
  double t = std::clamp(loop_.clock().nowMs() - startMs_, 0.0, durationMs_);
  value_ = easeOutQuad(t, begin_, finish_, durationMs_);
  if (set_) set_(value_);
  Event change(EventType::TweenChange);
  dispatchEvent(change);
  if (t >= durationMs_ && playing_ && loop_.clock().nowMs() - startMs_ >= durationMs_) {
    // A listener may restart the tween (continueTo); only a tween still at its end stops.
    stop();
    Event done(EventType::TweenFinish);
    dispatchEvent(done);
  }
}

}  // namespace qx::platform
