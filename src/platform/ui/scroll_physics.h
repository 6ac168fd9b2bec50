// The motion of a scrolling list, apart from any display: the offset follows a dragging finger
// (held back past either end), keeps the finger's speed after the release and slows down, and
// springs back when it stands past an end. Times are milliseconds of the loop's clock.
#pragma once

#include <deque>

namespace qx::platform::ui {

class ScrollPhysics {
 public:
  // Speeds are units per millisecond.
  static constexpr double kDecayMs = 325;       // momentum falls to 1/e in this time
  static constexpr double kMaxSpeed = 6;
  static constexpr double kRestSpeed = 0.02;    // slower than this the list stops
  static constexpr double kSpringOmega = 0.018; // per ms: back at an end in about a quarter second
  static constexpr double kStepMs = 4;

  // The offsets that need no spring: 0 .. maxOffset. viewport is the list's height, which
  // sets how hard the ends hold a drag back.
  void setRange(double maxOffset, double viewport);
  double maxOffset() const { return max_; }

  double offset() const { return offset_; }
  // Jumps to an offset within the range and stops.
  void setOffset(double offset);
  // True while the offset moves by itself (momentum or spring).
  bool moving() const { return moving_; }
  void stop() { moving_ = false; velocity_ = 0; }

  // A finger holds the list: it stops where it is.
  void press(double fingerY, double timeMs);
  // The finger moved: the offset follows it.
  void drag(double fingerY, double timeMs);
  // The finger left: momentum from its last speed, or the spring when past an end.
  void release(double timeMs);
  // Advances the motion to a time; returns moving().
  bool step(double timeMs);

  double velocity() const { return velocity_; }

 private:
  struct Sample {
    double y, t;
  };
  double clampToRange(double raw) const;
  double heldBack(double raw) const;
  void advance(double dt);

  double max_ = 0, viewport_ = 1;
  double offset_ = 0, velocity_ = 0, lastMs_ = 0;
  bool moving_ = false;
  double grabOffset_ = 0, grabY_ = 0;
  std::deque<Sample> samples_;
};

}  // namespace qx::platform::ui
