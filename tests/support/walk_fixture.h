// Drives the app through the harness to each screen and state that the reading check walks,
// and runs the check there.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "harness/harness.h"
#include "platform/runtime/events.h"
#include "platform/ui/list_view.h"
#include "support/text_audit.h"
#include "shell/quantorix.h"

namespace qx::test {


inline const char* const kLanguages[] = {"UK", "FR", "DE", "IT", "SP"};

class WalkTest : public ::testing::Test {
 protected:
  explicit WalkTest(HarnessOptions options = {}) : h(std::move(options)) {}
  void SetUp() override {
    if (language() != "UK") storeLanguage(h, language());
    h.start();
  }
  // The language of the settings the app starts with.
  virtual std::string language() const { return "UK"; }

  shell::Quantorix& q() { return h.main(); }

  // The check over the whole stage, or over one layer of it (an overlay, a dialog, the card)
  // where that layer covers the screen under it on purpose.
  std::vector<SeenText> check(const std::string& state,
                              const platform::DisplayObject* layer = nullptr,
                              const ReadingRules& rules = {}) {
    audit.limitTo(layer);
    // With QX_WALK_SNAPSHOTS set, each state is kept as a picture to look at.
    if (std::getenv("QX_WALK_SNAPSHOTS")) {
      std::string file = "walk " + state;
      for (char& c : file) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      h.render(Harness::snapshotDir() / (file + ".png"));
    }
    return expectReadable(audit, state, rules);
  }

  // To the menu, whatever is shown.
  void toMenu() {
    if (q().config.current_tool != settings::Tool::Menu) h.key(platform::keys::Back);
  }
  void enter(const std::string& tool) {
    toMenu();
    h.tap("menu_" + tool);
    ASSERT_EQ(q().config.current_tool.documentText(), tool);
  }

  // Every row of a list page, a window's height at a time.
  void checkRows(platform::ui::ListView& list, const std::string& state,
                 const platform::DisplayObject* layer) {
    const double window = list.clipRect() ? list.clipRect()->h : list.listHeight();
    const double step = std::max(20.0, window - 40);
    for (double offset = 0;; offset = std::min(offset + step, list.maxScrollOffset())) {
      list.setScrollOffset(offset);
      check(state + ", rows from offset " + std::to_string(static_cast<int>(offset)), layer);
      if (offset >= list.maxScrollOffset()) break;
    }
    list.setScrollOffset(0);
  }

  // Taps the middle of any object on the stage.
  void tapObject(const platform::DisplayObject& o) {
    const platform::Rect b = o.localBounds();
    const platform::Point c = o.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
    h.tapAt(c.x, c.y);
  }
  // Scrolls the row into the list's window when it is outside, then taps its middle.
  void tapRow(platform::ui::ListView& list, int row) {
    const double window = list.clipRect() ? list.clipRect()->h : list.listHeight();
    platform::Rect r = list.rowRect(static_cast<std::size_t>(row));
    if (r.y < 0 || r.bottom() > window) {
      list.setScrollOffset(list.geometry().ruleTop(static_cast<std::size_t>(row)));
      r = list.rowRect(static_cast<std::size_t>(row));
    }
    const platform::Point c = list.localToGlobal({r.x + r.w / 2, r.y + std::min(r.h, 20.0) / 2});
    h.tapAt(c.x, c.y);
  }

  Harness h;
  TextAudit audit{h};
};

}  // namespace qx::test
