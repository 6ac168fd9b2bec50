// The motion of a list: following the finger, momentum, the ends that hold back and spring.
#include <gtest/gtest.h>

#include "platform/ui/scroll_physics.h"

namespace qx::platform::ui {
namespace {

// Runs the motion on 16 ms frames until it rests or the time is up; returns the time taken.
double settle(ScrollPhysics& p, double& now, double limitMs = 10000) {
  double start = now;
  while (p.moving() && now - start < limitMs) {
    now += 16;
    p.step(now);
  }
  return now - start;
}

class ScrollPhysicsTest : public ::testing::Test {
 protected:
  ScrollPhysicsTest() { p.setRange(1000, 300); }
  // A finger from y0 to y1 over ms, in 10 ms moves, then lifted at once.
  void swipe(double y0, double y1, double ms) {
    p.press(y0, now);
    for (double t = 10; t <= ms; t += 10) {
      now += 10;
      p.drag(y0 + (y1 - y0) * t / ms, now);
    }
    p.release(now);
  }
  ScrollPhysics p;
  double now = 0;
};

TEST_F(ScrollPhysicsTest, OffsetFollowsTheFingerWithinTheRange) {
  p.setOffset(200);
  p.press(300, 0);
  p.drag(250, 10);
  EXPECT_EQ(p.offset(), 250);
  p.drag(400, 20);
  EXPECT_EQ(p.offset(), 100);
}

TEST_F(ScrollPhysicsTest, PastAnEndTheListMovesLessThanTheFinger) {
  p.press(100, 0);
  p.drag(200, 10);  // 100 past the top
  EXPECT_LT(p.offset(), 0);
  EXPECT_GT(p.offset(), -100);
  double at100 = p.offset();
  p.drag(400, 20);  // 300 past
  EXPECT_LT(p.offset(), at100);
  EXPECT_GT(p.offset(), -300);
  EXPECT_GT(p.offset(), -p.maxOffset());
}

TEST_F(ScrollPhysicsTest, SlowDragThatRestsThrowsNothing) {
  p.press(300, 0);
  now = 10;
  p.drag(200, now);
  now = 400;  // the finger rests before it leaves
  p.release(now);
  EXPECT_FALSE(p.moving());
  EXPECT_EQ(p.offset(), 100);
}

TEST_F(ScrollPhysicsTest, FlickCarriesOnAndSlowsDown) {
  swipe(300, 200, 50);  // 2 units per ms upward: the offset grows
  double released = p.offset();
  EXPECT_TRUE(p.moving());
  EXPECT_NEAR(p.velocity(), 2, 0.01);
  now += 100;
  p.step(now);
  double v1 = p.velocity();
  EXPECT_GT(p.offset(), released + 100);
  now += 100;
  p.step(now);
  EXPECT_LT(p.velocity(), v1);
  settle(p, now);
  EXPECT_FALSE(p.moving());
  // 2 u/ms decaying over 325 ms carries about 650 units.
  EXPECT_NEAR(p.offset() - released, 650, 40);
}

TEST_F(ScrollPhysicsTest, FlickIntoAnEndOvershootsALittleAndSpringsBack) {
  p.setOffset(950);
  swipe(300, 100, 50);  // fast, toward the bottom end
  double most = p.offset();
  while (p.moving()) {
    now += 16;
    p.step(now);
    most = std::max(most, p.offset());
  }
  EXPECT_GT(most, 1000);
  EXPECT_LT(most, 1000 + 150);
  EXPECT_EQ(p.offset(), 1000);
}

TEST_F(ScrollPhysicsTest, SpringBringsEitherEndBackWithinASecond) {
  for (double pull : {150.0, -150.0}) {
    p.setOffset(pull > 0 ? 0 : 1000);
    p.press(300, now);
    now += 10;
    p.drag(300 + pull, now);
    now += 200;  // held still
    p.release(now);
    EXPECT_TRUE(p.moving());
    EXPECT_LT(settle(p, now), 1000);
    EXPECT_EQ(p.offset(), pull > 0 ? 0 : 1000);
  }
}

TEST_F(ScrollPhysicsTest, RegrabPastAnEndDoesNotJump) {
  p.press(100, now);
  now += 10;
  p.drag(250, now);
  double held = p.offset();
  p.release(now);
  now += 16;
  p.step(now);
  double afterStep = p.offset();
  EXPECT_GT(afterStep, held);  // springing back
  p.press(250, now);
  EXPECT_FALSE(p.moving());
  now += 10;
  p.drag(250, now);  // the finger has not moved: neither does the list
  EXPECT_NEAR(p.offset(), afterStep, 1e-6);
}

TEST_F(ScrollPhysicsTest, SetOffsetClampsAndStops) {
  swipe(300, 200, 50);
  ASSERT_TRUE(p.moving());
  p.setOffset(5000);
  EXPECT_FALSE(p.moving());
  EXPECT_EQ(p.offset(), 1000);
  p.setOffset(-1);
  EXPECT_EQ(p.offset(), 0);
}

}  // namespace
}  // namespace qx::platform::ui
