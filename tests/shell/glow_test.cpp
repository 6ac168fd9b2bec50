// The arrows' glow pulse: blur 7 down to 2 in two seconds and back, endlessly.
#include <gtest/gtest.h>

#include <algorithm>

#include "harness/harness.h"
#include "shell/quantorix.h"

namespace qx::test {
namespace {

using platform::EventType;

class Glow : public ::testing::Test {
 protected:
  void SetUp() override {
    h.start();
    // The first frame after start-up: the pulse is at its beginning.
    h.frameTick();
  }
  double blur() {
    const auto& f = h.main().unitInf->filters();
    return f.empty() ? -1 : f.front().blurX;
  }
  Harness h;
};

TEST_F(Glow, BlurFollowsTheEaseOutCycle) {
  EXPECT_DOUBLE_EQ(blur(), 7);
  h.advance(1000);
  EXPECT_NEAR(blur(), 3.25, 1e-6);
  h.advance(1000);
  EXPECT_NEAR(blur(), 2, 1e-6);
  h.advance(1000);
  EXPECT_NEAR(blur(), 2 + 5 * 0.75, 1e-6);
  h.advance(1000);
  EXPECT_NEAR(blur(), 7, 1e-6);
  // And again: the pulse restarts itself.
  h.advance(1000);
  EXPECT_NEAR(blur(), 3.25, 1e-6);
}

TEST_F(Glow, BothArrowsShowTheSameSingleFilter) {
  h.advance(700);
  const auto& inf = h.main().unitInf->filters();
  const auto& sup = h.main().unitSup->filters();
  ASSERT_EQ(inf.size(), 1u);
  EXPECT_EQ(inf, sup);
  const platform::GlowFilter& g = inf.front();
  EXPECT_EQ(g.color, 0x6CFFB6u);
  EXPECT_EQ(g.alpha, 1);
  EXPECT_EQ(g.blurX, g.blurY);
  EXPECT_EQ(g.strength, 3);
  EXPECT_EQ(g.quality, 2);
  EXPECT_FALSE(g.inner);
  EXPECT_FALSE(g.knockout);
}

TEST_F(Glow, RunsForeverWithOneAnimation) {
  // The arrows are hidden on the menu; the pulse runs all the same.
  ASSERT_FALSE(h.main().unitInf->visible());
  for (int cycle = 0; cycle < 15; ++cycle) h.advance(4000);
  EXPECT_EQ(h.loop().frames().listenerCount(EventType::EnterFrame), 1u);
  EXPECT_TRUE(h.main().unitInf_tween->isPlaying());
  EXPECT_EQ(h.main().unitInf_tween->listenerCount(EventType::TweenChange), 1u);
  EXPECT_EQ(h.main().unitInf_tween->listenerCount(EventType::TweenFinish), 1u);
  // Still a full pulse between 2 and 7 (each phase starts on the frame where the last one
  // ended, so the phase may lag by a frame per half cycle).
  double low = 7, high = 2;
  for (int frame = 0; frame < 250; ++frame) {
    h.advance(1000.0 / 60);
    low = std::min(low, blur());
    high = std::max(high, blur());
  }
  EXPECT_NEAR(low, 2, 0.01);
  EXPECT_NEAR(high, 7, 0.01);
}

}  // namespace
}  // namespace qx::test
