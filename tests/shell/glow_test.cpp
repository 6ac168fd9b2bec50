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

// The window's way of driving the loop: the clock jumps to the next tick that is due.
int ticksWhenDueOver(Harness& h, double ms) {
  const double end = h.clock().nowMs() + ms;
  int ticks = 0;
  while (true) {
    double due = h.loop().nextFrameMs();
    if (due > end) break;
    if (due > h.clock().nowMs()) h.clock().advance(due - h.clock().nowMs());
    h.frameTick();
    ++ticks;
  }
  h.clock().advance(end - h.clock().nowMs());
  return ticks;
}

TEST_F(Glow, OnAToolScreenOnlyTheArrowsAreDrawnAgainAndOnlyWhenTheirGlowChanges) {
  h.tap("menu_converter");
  ASSERT_TRUE(h.main().unitInf->visible());
  platform::Rect inf =
      h.main().unitInf->concatenatedTransform().mapRect(h.main().unitInf->localBounds());
  platform::Rect sup =
      h.main().unitSup->concatenatedTransform().mapRect(h.main().unitSup->localBounds());
  auto near = [](const platform::Rect& part, const platform::Rect& arrow) {
    const double reach = 2 * 7 + 4;  // the widest glow and a margin
    return part.x >= arrow.x - reach && part.right() <= arrow.right() + reach &&
           part.y >= arrow.y - reach && part.bottom() <= arrow.bottom() + reach;
  };
  h.stage().clearDirty();
  // Two cycles at sixty frames a second, as a window that draws every frame would.
  int redraws = 0;
  for (int frame = 0; frame < 8 * 60; ++frame) {
    h.advance(1000.0 / 60);
    if (!h.stage().dirty()) continue;
    ++redraws;
    auto parts = h.stage().dirtyAreas();
    ASSERT_TRUE(parts) << "frame " << frame << " asks for the whole stage";
    for (const platform::Rect& part : *parts) {
      EXPECT_TRUE(near(part, inf) || near(part, sup))
          << "frame " << frame << ": " << part.x << ", " << part.y;
    }
    h.stage().clearDirty();
  }
  // At this scale the blur of 7 to 2 units is drawn 3 pixels wide down to 1: two steps down
  // and two up in each cycle.
  EXPECT_EQ(redraws, 8);
}

TEST_F(Glow, OnTheMenuNothingIsDrawnAgainAndTheLoopWakesOnlyToRestartThePulse) {
  ASSERT_FALSE(h.main().unitInf->visible());
  h.stage().clearDirty();
  int ticks = ticksWhenDueOver(h, 8000);
  EXPECT_FALSE(h.stage().dirty());
  // The ends of four phases, and the first frame of each new cycle.
  EXPECT_LE(ticks, 8);
  EXPECT_TRUE(h.main().unitInf_tween->isPlaying());
  // The pulse kept its time: back at its start, it falls by the ease again.
  EXPECT_NEAR(blur(), 7, 1e-6);
}

TEST_F(Glow, ATickedPulseStaysTheEaseOutCycleWhenTheLoopSleepsBetweenItsSteps) {
  h.tap("menu_converter");
  int ticks = ticksWhenDueOver(h, 4000);
  // Far fewer than sixty a second, and the glow still at the values of the ease.
  EXPECT_LT(ticks, 20);
  EXPECT_GE(ticks, 4);
  h.advance(1000);
  EXPECT_NEAR(blur(), 3.25, 0.05);
  h.advance(1000);
  EXPECT_NEAR(blur(), 2, 0.05);
}

}  // namespace
}  // namespace qx::test
