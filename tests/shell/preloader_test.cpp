// The preloader: the scene following the load's progress, the attach, the display progress
// and the hand-over at 75.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "harness/harness.h"
#include "shell/application.h"
#include "shell/loader.h"
#include "shell/quantorix.h"
#include "shell_fixture.h"

namespace qx::test {
namespace {

using platform::Event;
using platform::EventType;
using shell::QX_Loader;

// A preloader off the stage: its load completes and attaches the main object, which then
// neither starts nor reports, so the test drives the display progress itself.
class Preloader : public ::testing::Test {
 protected:
  void SetUp() override {
    services = servicesOf(h);
    loader = std::make_unique<QX_Loader>(services);
  }
  // Calls the handler directly, so the queued load does not move. Only the ratio of the two
  // numbers matters to the scene, which lets the tests use 200, 3 or 1 as the total.
  void progress(double loaded, double total) {
    Event e(EventType::Progress);
    e.bytesLoaded = loaded;
    e.bytesTotal = total;
    loader->onProgressHandler(e);
  }
  std::string pc() const { return loader->pc->text(); }
  std::string legend() const { return loader->legende->text(); }

  // Declared first so that it is destroyed last: services holds pointers into it, and the loader
  // built from them must go before it does.
  Harness h;
  platform::Services services;
  std::unique_ptr<QX_Loader> loader;
};

// Rope and box move together over 125 units: with f the loaded share, the height is 175 - 125f and
// the box's y is 5 - 125f. The cage turns by 3.6(1 - f) degrees per report, so a report at f = 0
// gives the full 3.6.
TEST_F(Preloader, SceneAtTheStartOfTheLoad) {
  const double before = loader->cage->rotation();
  progress(0, 200);
  EXPECT_DOUBLE_EQ(loader->corde->height(), 175);
  EXPECT_DOUBLE_EQ(loader->caisse->y(), 5);
  EXPECT_EQ(pc(), "0%");
  EXPECT_NEAR(loader->cage->rotation() - before, 3.6, 1e-9);
  EXPECT_EQ(legend(), "loading...");
}

TEST_F(Preloader, SceneAtTheEndOfTheLoad) {
  progress(0, 200);
  // Read after the first report, which already turned the cage by 3.6. What is left to measure is
  // the turn at f = 1, which is zero.
  const double before = loader->cage->rotation();
  progress(200, 200);
  EXPECT_DOUBLE_EQ(loader->corde->height(), 50);
  EXPECT_DOUBLE_EQ(loader->caisse->y(), -120);
  EXPECT_EQ(pc(), "100%");
  EXPECT_NEAR(loader->cage->rotation(), before, 1e-9);
  EXPECT_EQ(legend(), "rendering...");
}

TEST_F(Preloader, TheCageTurnsAboutItsOwnPositionAndTheTurnsAddUp) {
  const platform::Point at{loader->cage->x(), loader->cage->y()};
  // Ten identical reports still turn the cage ten times, 10 x 3.6 = 36: the turn depends on the
  // number of reports as well as on the share loaded.
  for (int i = 0; i < 10; ++i) progress(0, 1);
  EXPECT_NEAR(loader->cage->rotation(), 36, 1e-9);
  EXPECT_NEAR(loader->cage->x(), at.x, 1e-9);
  EXPECT_NEAR(loader->cage->y(), at.y, 1e-9);
  // Half loaded adds half a turn step: 3.6 x 0.5 = 1.8, and 36 + 1.8 = 37.8.
  progress(0.5, 1);
  EXPECT_NEAR(loader->cage->rotation(), 37.8, 1e-9);
}

TEST_F(Preloader, RenderingOnlyAboveOneHalfAndItStays) {
  // Exactly one half is still "loading..."; the comparison is strict, and 101 of 200 is the first
  // whole step past it.
  progress(100, 200);
  EXPECT_EQ(legend(), "loading...");
  progress(101, 200);
  EXPECT_EQ(legend(), "rendering...");
  progress(20, 200);
  EXPECT_EQ(legend(), "rendering...");
}

TEST_F(Preloader, PercentRoundsHalvesUp) {
  progress(1, 200);  // 0.5 %
  EXPECT_EQ(pc(), "1%");
  progress(199, 200);  // 99.5 %
  EXPECT_EQ(pc(), "100%");
  progress(84, 200);  // 42 %
  EXPECT_EQ(pc(), "42%");
  progress(1, 3);  // 33.33 %
  EXPECT_EQ(pc(), "33%");
}

TEST_F(Preloader, AReportWithoutATotalLeavesTheScene) {
  progress(50, 200);
  const double rope = loader->corde->height(), box = loader->caisse->y();
  const double turned = loader->cage->rotation();
  // A zero total gives no share to compute, so the whole report is dropped: text, rope, box and
  // cage keep the state of 50 of 200.
  progress(10, 0);
  EXPECT_EQ(loader->corde->height(), rope);
  EXPECT_EQ(loader->caisse->y(), box);
  EXPECT_EQ(loader->cage->rotation(), turned);
  EXPECT_EQ(pc(), "25%");
}

TEST_F(Preloader, CompletionAttachesTheMainObjectHidden) {
  EXPECT_EQ(loader->mainSwf, nullptr);
  // Runs the queued load to its end; until then there is no main object.
  h.drain();
  ASSERT_NE(loader->mainSwf, nullptr);
  EXPECT_FALSE(loader->titre->visible());
  EXPECT_FALSE(loader->mainSwf->visible());
  // The last child is drawn on top, so once revealed the main object covers the scene.
  EXPECT_EQ(loader->childAt(loader->numChildren() - 1), loader->mainSwf);
  EXPECT_EQ(loader->mLoader->listenerCount(EventType::Complete), 0u);
  EXPECT_EQ(loader->mLoader->listenerCount(EventType::Progress), 0u);
}

TEST_F(Preloader, ShowsDisplayProgressUntilSeventyFive) {
  h.drain();
  shell::Quantorix& q = *loader->mainSwf;
  q.set_displaying_pc(25);
  // Display progress is written without the percent sign that load progress carries. The text
  // changes within the setter call, with no drain needed.
  EXPECT_EQ(pc(), "25");
  EXPECT_FALSE(q.visible());
  q.set_displaying_pc(50);
  EXPECT_EQ(pc(), "50");
  EXPECT_TRUE(loader->loading->visible());
  q.set_displaying_pc(75);
  EXPECT_EQ(pc(), "");
  EXPECT_TRUE(q.visible());
  EXPECT_FALSE(loader->loading->visible());
  // Later values are not shown.
  q.set_displaying_pc(25);
  EXPECT_EQ(pc(), "");
}

TEST_F(Preloader, SeventyFiveFirstHandsOverAtOnce) {
  h.drain();
  // The value 75 alone triggers the hand-over; 25 and 50 need not come before it.
  loader->mainSwf->set_displaying_pc(75);
  EXPECT_TRUE(loader->mainSwf->visible());
  loader->mainSwf->set_displaying_pc(50);
  EXPECT_EQ(pc(), "");
}

TEST(PreloaderLoad, ReportsRealProgressThenCompletes) {
  Harness h;
  platform::Services services = servicesOf(h);
  shell::Application app(h.stage(), services);
  QX_Loader& loader = app.loader();
  std::vector<std::pair<double, double>> reports;
  bool completed = false;
  // The address of a local serves as the handler's key, for removal at the end of the test.
  loader.mLoader->addHandler(EventType::Progress, &reports, [&](Event& e) {
    EXPECT_FALSE(completed);
    reports.emplace_back(e.bytesLoaded, e.bytesTotal);
  });
  loader.mLoader->addHandler(EventType::Complete, &completed, [&](Event&) { completed = true; });
  // One step per task: the load is spread over the loop, not done at once.
  h.loop().runPending();
  EXPECT_EQ(app.main(), nullptr);
  EXPECT_EQ(reports.size(), 1u);
  h.drain();
  ASSERT_GE(reports.size(), 3u);
  // The first report comes before anything is loaded, and the last one below equals the total, so
  // the scene is driven through both of its ends.
  EXPECT_EQ(reports.front().first, 0);
  for (std::size_t i = 1; i < reports.size(); ++i) {
    EXPECT_GT(reports[i].first, reports[i - 1].first);
    EXPECT_EQ(reports[i].second, reports.front().second);
  }
  EXPECT_EQ(reports.back().first, reports.back().second);
  EXPECT_TRUE(completed);
  ASSERT_NE(app.main(), nullptr);
  EXPECT_EQ(loader.mainSwf, app.main());
  // Both handlers capture locals that are destroyed before app, so they are taken off while those
  // locals still exist.
  loader.mLoader->removeHandler(EventType::Progress, &reports);
  loader.mLoader->removeHandler(EventType::Complete, &completed);
}

TEST(PreloaderLoad, EndingTheAppMidLoadLeavesNothingBehind) {
  Harness h;
  platform::Services services = servicesOf(h);
  {
    shell::Application app(h.stage(), services);
    // Four rounds leave the load unfinished, with the preloader as the stage's only child and
    // further steps still queued when app goes out of scope.
    for (int i = 0; i < 4; ++i) h.loop().runPending();
    ASSERT_EQ(h.stage().numChildren(), 1u);
  }
  EXPECT_EQ(h.stage().numChildren(), 0u);
  // The steps still queued find the loader gone and do nothing.
  h.drain();
  EXPECT_EQ(h.stage().numChildren(), 0u);
}

TEST(PreloaderLoad, AfterStartTheMainObjectIsShownOverTheScene) {
  Harness h;
  h.start();
  EXPECT_TRUE(h.main().visible());
  EXPECT_EQ(h.text("loader.ecureuil.caisse.pc"), "");
  EXPECT_FALSE(h.visible("loader.ecureuil.loading"));
  EXPECT_FALSE(h.visible("loader.titre"));
  EXPECT_EQ(h.text("loader.ecureuil.loading.legende"), "rendering...");
  // The 75 came from the periodic-table screen.
  EXPECT_EQ(h.main().displaying_pc(), 25);
  // The hand-over hides the loading group but not the cage, which stays visible beneath the main
  // object.
  EXPECT_TRUE(h.visible("loader.ecureuil.cage"));
}

TEST(Rotationne, TurnsAboutAPointOfTheParent) {
  platform::DisplayObject o;
  o.setPosition(10, 20);
  // A quarter turn about the parent's origin takes (x, y) to (-y, x), so (10, 20) lands on (-20,
  // 10), and the object's own rotation grows by the same angle.
  QX_Loader::rotationne(o, 90, {0, 0});
  EXPECT_NEAR(o.x(), -20, 1e-9);
  EXPECT_NEAR(o.y(), 10, 1e-9);
  EXPECT_NEAR(o.rotation(), 90, 1e-9);
  // With the object's own position as the pivot, only the rotation changes: 90 + 45 = 135.
  QX_Loader::rotationne(o, 45, {o.x(), o.y()});
  EXPECT_NEAR(o.x(), -20, 1e-9);
  EXPECT_NEAR(o.y(), 10, 1e-9);
  EXPECT_NEAR(o.rotation(), 135, 1e-9);
}

}  // namespace
}  // namespace qx::test
