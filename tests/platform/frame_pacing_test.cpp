// Frame pacing: a tween whose value is shown in steps asks for a tick only where the value
// enters a new step; the loop then lets the window sleep until the earliest tick any listener
// needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/tween.h"

using namespace qx::platform;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Tick {
  double atMs, value;
};

// Drives the loop as the window does: the clock jumps to the next tick that is due.
std::vector<Tick> tickWhenDue(ManualClock& clock, EventLoop& loop, const Tween& tween, int most) {
  std::vector<Tick> ticks;
  for (int i = 0; i < most && tween.isPlaying(); ++i) {
    double due = loop.nextFrameMs();
    if (due > clock.nowMs()) clock.advance(due - clock.nowMs());
    loop.tick();
    ticks.push_back({clock.nowMs(), tween.position()});
  }
  return ticks;
}

struct SteppedCase {
  std::string what;
  double begin, finish, seconds, step;
};

void PrintTo(const SteppedCase& c, std::ostream* os) { *os << c.what; }

class SteppedTween : public ::testing::TestWithParam<SteppedCase> {};

TEST_P(SteppedTween, IsTickedRightAfterItsValueEntersEachStepAndAtItsEndOnly) {
  const SteppedCase& c = GetParam();
  ManualClock clock;
  EventLoop loop(clock);
  Tween tween(loop, nullptr, c.begin, c.finish, c.seconds);
  tween.setStep([&] { return c.step; });
  std::vector<Tick> ticks = tickWhenDue(clock, loop, tween, 1000);
  ASSERT_FALSE(tween.isPlaying());
  ASSERT_GE(ticks.size(), 2u);
  EXPECT_DOUBLE_EQ(ticks.back().atMs, c.seconds * 1000);
  EXPECT_DOUBLE_EQ(ticks.back().value, c.finish);

  // The moments the value enters a new step, found by sampling the ease finely.
  auto stepOf = [&](double v) { return std::floor(v / c.step); };
  std::vector<double> entries;
  const double durationMs = c.seconds * 1000;
  double last = stepOf(c.begin);
  for (double t = 0; t <= durationMs; t += 0.05) {
    double s = stepOf(easeOutQuad(t, c.begin, c.finish, durationMs));
    if (s != last) entries.push_back(t);
    last = s;
  }
  // Each entry is seen by a tick at most two milliseconds later, in the step it entered.
  for (double entered : entries) {
    bool seen = false;
    for (const Tick& t : ticks) {
      if (t.atMs >= entered - 0.1 && t.atMs <= entered + 2 &&
          stepOf(t.value) == stepOf(easeOutQuad(std::min(entered + 0.05, durationMs), c.begin,
                                                c.finish, durationMs))) {
        seen = true;
      }
    }
    EXPECT_TRUE(seen) << c.what << ": the step entered at " << entered << " ms";
  }
  // And there is no other tick: one at the start, one per entry, one at the end.
  EXPECT_LE(ticks.size(), entries.size() + 2) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SteppedTween,
    ::testing::Values(SteppedCase{"falling from 7 to 2, steps of 2", 7, 2, 2, 2},
                      SteppedCase{"rising from 2 to 7, steps of 2", 2, 7, 2, 2},
                      SteppedCase{"falling from a step's edge (7, steps of 1)", 7, 2, 2, 1},
                      SteppedCase{"steps of 2 / 2.25", 7, 2, 2, 2 / 2.25},
                      SteppedCase{"rising by fine steps", 2, 7, 2, 0.25}),
    [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST(SteppedTween, WithNothingShowingItIsTickedAtItsStartAndEndOnly) {
  ManualClock clock;
  EventLoop loop(clock);
  Tween tween(loop, nullptr, 7, 2, 2);
  tween.setStep([] { return kInf; });
  std::vector<Tick> ticks = tickWhenDue(clock, loop, tween, 100);
  ASSERT_EQ(ticks.size(), 2u);
  EXPECT_DOUBLE_EQ(ticks[1].atMs, 2000);
  EXPECT_DOUBLE_EQ(ticks[1].value, 2);
}

TEST(SteppedTween, AStepThatComesBackLaterIsAskedAtEveryTick) {
  // Hidden at first, then shown with steps of 2: from the next tick on, the steps count.
  ManualClock clock;
  EventLoop loop(clock);
  Tween tween(loop, nullptr, 7, 2, 2);
  double step = kInf;
  tween.setStep([&] { return step; });
  loop.tick();
  EXPECT_DOUBLE_EQ(loop.nextFrameMs(), 2000);
  clock.advance(100);
  step = 2;
  loop.tick();  // as the window ticks before it draws a changed stage
  double due = loop.nextFrameMs();
  EXPECT_GT(due, 100 + EventLoop::kFrameMs);
  EXPECT_LT(due, 2000);
  EXPECT_LT(easeOutQuad(due, 7, 2, 2000), 6);
  EXPECT_GT(easeOutQuad(due - 2, 7, 2, 2000), 6);
}

TEST(EventLoop, TicksEveryFrameForATweenWithoutStepsOrAnyOtherListener) {
  ManualClock clock;
  EventLoop loop(clock);
  EXPECT_EQ(loop.nextFrameMs(), kInf);  // nothing wants frames
  Tween plain(loop, nullptr, 7, 2, 2);
  EXPECT_LE(loop.nextFrameMs(), clock.nowMs());  // a new listener: due at once
  loop.tick();
  EXPECT_DOUBLE_EQ(loop.nextFrameMs(), EventLoop::kFrameMs);

  // A stepped tween beside one that is not: every frame still.
  Tween stepped(loop, nullptr, 7, 2, 2);
  stepped.setStep([] { return 2.0; });
  clock.advance(10);
  loop.tick();
  EXPECT_DOUBLE_EQ(loop.nextFrameMs(), 10 + EventLoop::kFrameMs);
  plain.stop();
  clock.advance(10);
  loop.tick();
  EXPECT_GT(loop.nextFrameMs(), 20 + 100);

  // Any other frame listener counts the same.
  int heard = 0;
  loop.frames().addHandler(EventType::EnterFrame, &heard, [&](Event&) { ++heard; });
  EXPECT_DOUBLE_EQ(loop.nextFrameMs(), 20 + EventLoop::kFrameMs);  // came between ticks
  clock.advance(5);
  loop.tick();
  EXPECT_EQ(heard, 1);
  EXPECT_DOUBLE_EQ(loop.nextFrameMs(), 25 + EventLoop::kFrameMs);
  loop.frames().removeHandler(EventType::EnterFrame, &heard);
  stepped.stop();
  EXPECT_EQ(loop.nextFrameMs(), kInf);
}

TEST(EventLoop, AListenerThatComesWhileAnotherTickerWaitsGetsTheNextFrame) {
  ManualClock clock;
  EventLoop loop(clock);
  Tween slow(loop, nullptr, 7, 2, 2);
  slow.setStep([] { return kInf; });
  loop.tick();
  EXPECT_DOUBLE_EQ(loop.nextFrameMs(), 2000);
  // One leaves and another comes: the count of listeners stays, the newcomer still counts.
  clock.advance(300);
  Tween other(loop, nullptr, 0, 1, 1);
  slow.stop();
  EXPECT_DOUBLE_EQ(loop.nextFrameMs(), EventLoop::kFrameMs);
}

TEST(EventLoop, ATimeAlreadyPastPutsTheNextTickAMillisecondOnNotNow) {
  ManualClock clock;
  EventLoop loop(clock);
  int heard = 0;
  loop.frames().addHandler(EventType::EnterFrame, &heard, [&](Event&) {
    ++heard;
    loop.noFrameNeededBefore(clock.nowMs() - 50);
  });
  clock.advance(100);
  loop.tick();
  EXPECT_DOUBLE_EQ(loop.nextFrameMs(), 101);
  // Outside a tick it means nothing.
  loop.noFrameNeededBefore(5000);
  EXPECT_DOUBLE_EQ(loop.nextFrameMs(), 101);
  loop.frames().removeHandler(EventType::EnterFrame, &heard);
}

}  // namespace
