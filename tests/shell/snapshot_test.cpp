// Snapshots of the preloader and the menu, with pixel checks where a fault would show.
#include <gtest/gtest.h>

#include "harness/harness.h"
#include "shell/application.h"
#include "shell/loader.h"
#include "shell/quantorix.h"
#include "shell_fixture.h"

namespace qx::test {
namespace {

TEST(ShellSnapshot, Menu) {
  Harness h;
  h.start();
  EXPECT_TRUE(h.render(Harness::snapshotDir() / "shell_menu.png"));
}

TEST(ShellSnapshot, PreloaderMidLoad) {
  Harness h;
  platform::Services services = servicesOf(h);
  shell::Application app(h.stage(), services);
  for (int i = 0; i < 6; ++i) h.loop().runPending();
  EXPECT_TRUE(h.render(Harness::snapshotDir() / "shell_preloader.png"));
  EXPECT_EQ(h.text("loader.ecureuil.caisse.pc"), "63%");
  h.drain();
  EXPECT_TRUE(h.render(Harness::snapshotDir() / "shell_handover.png"));
}

}  // namespace
}  // namespace qx::test
