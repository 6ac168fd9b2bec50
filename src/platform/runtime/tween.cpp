#include "platform/runtime/tween.h"

#include <algorithm>

namespace qx::platform {

double easeOutQuad(double t, double begin, double finish, double duration) {
  if (duration <= 0) return finish;
  double u = 1.0 - t / duration;
  return begin + (finish - begin) * (1.0 - u * u);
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

void Tween::onFrame(Event&) { update(); }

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
