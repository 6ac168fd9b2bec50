#include "platform/ui/scroll_physics.h"

#include <algorithm>
#include <cmath>

namespace qx::platform::ui {

namespace {
// The speed at release is read over the finger's last moments only: an old, slow start of
// the drag must not damp a quick flick.
constexpr double kSampleWindowMs = 100;
}  // namespace

void ScrollPhysics::setRange(double maxOffset, double viewport) {
  max_ = std::max(0.0, maxOffset);
  viewport_ = std::max(1.0, viewport);
}

double ScrollPhysics::clampToRange(double raw) const { return std::clamp(raw, 0.0, max_); }

double ScrollPhysics::heldBack(double raw) const {
  // Past an end the list moves ever less for the same finger travel, never a viewport's
  // height.
  double bound = clampToRange(raw);
  double over = std::abs(raw - bound);
  if (over == 0) return raw;
  double shown = (1.0 - 1.0 / (over * 0.55 / viewport_ + 1.0)) * viewport_;
  return raw < bound ? bound - shown : bound + shown;
}

void ScrollPhysics::setOffset(double offset) {
  offset_ = clampToRange(offset);
  stop();
}

void ScrollPhysics::press(double fingerY, double timeMs) {
  stop();
  grabOffset_ = offset_;
  grabY_ = fingerY;
  samples_.clear();
  samples_.push_back({fingerY, timeMs});
}

void ScrollPhysics::drag(double fingerY, double timeMs) {
  // Held back past the ends, the offset the finger asks for is measured from where the grab
  // began as if there were no end.
  double bound0 = clampToRange(grabOffset_);
  double over0 = grabOffset_ - bound0;
  // Undo the hold-back of a grab that started past an end so the list does not jump.
  double rawStart = bound0;
  if (over0 != 0) {
    double s = std::min(std::abs(over0), viewport_ * 0.999);
    double raw = (viewport_ / (viewport_ - s) - 1.0) * viewport_ / 0.55;
    rawStart = bound0 + (over0 < 0 ? -raw : raw);
  }
  offset_ = heldBack(rawStart - (fingerY - grabY_));
  samples_.push_back({fingerY, timeMs});
  while (samples_.size() > 2 && timeMs - samples_.front().t > kSampleWindowMs) samples_.pop_front();
}

void ScrollPhysics::release(double timeMs) {
  velocity_ = 0;
  if (samples_.size() >= 2) {
    const Sample& a = samples_.front();
    const Sample& b = samples_.back();
    double dt = b.t - a.t;
    // A finger that rested before it left throws nothing.
    if (dt > 0 && timeMs - b.t < kSampleWindowMs) velocity_ = -(b.y - a.y) / dt;
  }
  velocity_ = std::clamp(velocity_, -kMaxSpeed, kMaxSpeed);
  samples_.clear();
  lastMs_ = timeMs;
  double bound = clampToRange(offset_);
  bool pastEnd = offset_ != bound;
  // Past an end the finger was held back: it cannot throw the list further out.
  if ((offset_ < bound && velocity_ < 0) || (offset_ > bound && velocity_ > 0)) velocity_ = 0;
  moving_ = pastEnd || std::abs(velocity_) >= kRestSpeed;
  if (!moving_) velocity_ = 0;
}

void ScrollPhysics::advance(double dt) {
  double bound = clampToRange(offset_);
  if (offset_ == bound) {
    velocity_ *= std::exp(-dt / kDecayMs);
    offset_ += velocity_ * dt;
    // Running into an end takes most of the speed: the list overshoots a little, not far.
    if (offset_ != clampToRange(offset_)) velocity_ *= 0.35;
    if (std::abs(velocity_) < kRestSpeed && offset_ == clampToRange(offset_)) {
      velocity_ = 0;
      moving_ = false;
    }
    return;
  }
  // Past an end: a critically damped spring pulls the offset back to the end.
  double k = kSpringOmega * kSpringOmega, c = 2 * kSpringOmega;
  velocity_ += (-k * (offset_ - bound) - c * velocity_) * dt;
  double next = offset_ + velocity_ * dt;
  // The spring never throws the list past the end it returns to.
  if ((offset_ - bound) * (next - bound) <= 0) {
    offset_ = bound;
    velocity_ = 0;
    moving_ = false;
    return;
  }
  offset_ = next;
  if (std::abs(offset_ - bound) < 0.5 && std::abs(velocity_) < kRestSpeed) {
    offset_ = bound;
    velocity_ = 0;
    moving_ = false;
  }
}

bool ScrollPhysics::step(double timeMs) {
  if (!moving_) {
    lastMs_ = timeMs;
    return false;
  }
  double dt = std::max(0.0, timeMs - lastMs_);
  lastMs_ = timeMs;
  while (dt > 0 && moving_) {
    double h = std::min(dt, kStepMs);
    advance(h);
    dt -= h;
  }
  return moving_;
}

}  // namespace qx::platform::ui
