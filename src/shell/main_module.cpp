#include "shell/main_module.h"

#include "platform/runtime/event_loop.h"
#include "shell/arrows.h"
#include "screens/backdrop.h"
#include "periodic/detail_card.h"
#include "shell/menu_screen.h"
#include "screens/tool_screens.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::Event;
using platform::EventType;

MainModuleLoader::MainModuleLoader(const platform::Services& services) : services_(services) {
  const platform::TextMetrics* m = services_.metrics;
  // Paint order, bottom first: the backdrop, the tool screens (each covering the ones below),
  // the menu's controls, the detail card and the arrows above every screen.
  steps_ = {
      [this] { drawing_.add(screens::drawBackdrop()); },
      [this, m] { drawing_.periodic.emplace(periodic::drawPeriodicScreen(drawing_, *m)); },
      [this, m] { drawing_.converter = &converter::drawConverterScreen(drawing_, *m); },
      [this, m] { drawing_.constants.emplace(constants::drawConstantsScreen(drawing_, *m)); },
      [this, m] { drawing_.menu.emplace(shell::drawMenu(drawing_, *m)); },
      [this, m] { drawing_.detail.emplace(periodic::drawDetailCard(drawing_, *m)); },
      [this] { drawing_.arrows.emplace(shell::drawArrows(drawing_)); },
      [this] { content_ = std::make_unique<Quantorix>(services_, std::move(drawing_)); },
  };
}

// Posted tasks hold their own share of this flag, so they can still read it after the loader is
// gone and return before touching a member.
MainModuleLoader::~MainModuleLoader() { *alive_ = false; }

void MainModuleLoader::load(const std::string& name) {
  services_.loop->post([this, alive = alive_, name] {
    if (!*alive) return;
    if (name != kMainModule) {
      Event failed(EventType::IOError);
      failed.text = "no module named " + name;
      dispatchEvent(failed);
      return;
    }
    // The first report is 0 of 8; step 0 then runs in a task of its own.
    report(0);
    runStep(0);
  });
}

void MainModuleLoader::runStep(std::size_t index) {
  services_.loop->post([this, alive = alive_, index] {
    if (!*alive) return;
    steps_[index]();
    // Index 0 reports 1 of 8 and index 7 reports 8 of 8, with Complete following in the same task.
    report(index + 1);
    if (index + 1 < steps_.size()) {
      runStep(index + 1);
      return;
    }
    Event done(EventType::Complete);
    dispatchEvent(done);
  });
}

void MainModuleLoader::report(std::size_t done) {
  Event progress(EventType::Progress);
  progress.bytesLoaded = static_cast<double>(done);
  progress.bytesTotal = static_cast<double>(steps_.size());
  dispatchEvent(progress);
}

// Gives null before the last step has run and again after the first call.
std::unique_ptr<Quantorix> MainModuleLoader::takeContent() { return std::move(content_); }

}  // namespace qx::shell
