// Ten times the text costs about ten times the time on every path that puts a long text into a
// field: each path at 10k and at 100k characters, its move and the frame after it each timed on
// this thread's CPU clock as the best of a few runs (other work on the machine shows as noise
// in single runs). The longer text may take at most 30 times the shorter one: a linear cost
// gives about 10, a cost that grows with the square of the length about 100. No time is
// asked of either run; the benchmark in bench/ measures the times.
#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <limits>

#include "harness/long_text_paths.h"

namespace qx::test {
namespace {

constexpr std::size_t kShort = 10000, kLong = 100000;
constexpr double kMostGrowth = 30;
constexpr int kRuns = 5;
// A cost of less than this counts as this much: the growth of a few microseconds is noise.
constexpr double kFloor = 1e-4;
// The first run on a text lays it out for the first time. A first run that takes more than its
// room and more than this many seconds is not what a first time costs: it is not run again.
constexpr double kPlainlySlow = 1;

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Costs {
  double move = std::numeric_limits<double>::infinity();
  double paint = std::numeric_limits<double>::infinity();
};

// One more run of the move and its frame; each cost keeps its best.
void runOnce(LongTextScene& scene, Costs& best) {
  double t0 = threadSeconds();
  scene.move();
  double t1 = threadSeconds();
  scene.paint();
  double t2 = threadSeconds();
  scene.restore();
  best.move = std::min(best.move, t1 - t0);
  best.paint = std::min(best.paint, t2 - t1);
}

class LongTextGrowth : public ::testing::TestWithParam<LongTextPath> {};

TEST_P(LongTextGrowth, TenTimesTheTextTakesAtMostThirtyTimesTheTime) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "under AddressSanitizer a run's time is mostly the sanitizer's own checks of "
                  "each memory access, so the growth of the app's cost cannot be read from it";
#endif
  const LongTextPath& path = GetParam();
  Costs small;
  {
    LongTextScene scene(path, kShort);
    runOnce(scene, small);  // the first run warms what every run uses
    small = {};
    for (int i = 0; i < kRuns; ++i) runOnce(scene, small);
  }
  const double moveRoom = kMostGrowth * std::max(small.move, kFloor);
  const double paintRoom = kMostGrowth * std::max(small.paint, kFloor);
  LongTextScene scene(path, kLong);
  Costs large;
  runOnce(scene, large);
  const bool plainlySlow = (large.move > moveRoom && large.move > kPlainlySlow) ||
                           (large.paint > paintRoom && large.paint > kPlainlySlow);
  if (!plainlySlow) {
    large = {};
    for (int i = 0; i < kRuns; ++i) {
      runOnce(scene, large);
      if (large.move <= moveRoom && large.paint <= paintRoom) break;
    }
  }
  EXPECT_LE(large.move, moveRoom) << path.name << ": the move took " << large.move * 1e3
                                  << " ms at " << kLong << " characters, " << small.move * 1e3
                                  << " ms at " << kShort;
  EXPECT_LE(large.paint, paintRoom) << path.name << ": the frame took " << large.paint * 1e3
                                    << " ms at " << kLong << " characters, "
                                    << small.paint * 1e3 << " ms at " << kShort;
}

INSTANTIATE_TEST_SUITE_P(Paths, LongTextGrowth, ::testing::ValuesIn(longTextPaths()),
                         [](const ::testing::TestParamInfo<LongTextPath>& p) {
                           return p.param.name;
                         });

}  // namespace
}  // namespace qx::test
