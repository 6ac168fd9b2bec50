// Drives the constants tool through the harness as a user would: the tool entered from the
// menu, the constant selector opened with the constant button, rows tapped, tabs released.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "harness/harness.h"
#include "platform/ui/list_view.h"
#include "platform/ui/navigation_view.h"
#include "shell/quantorix.h"

namespace qx::test {

class ConstantsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.start();
    h.tap("menu_constants");
    ASSERT_EQ(q().config.current_tool, settings::Tool::Constants);
  }

  shell::Quantorix& q() { return h.main(); }
  platform::ui::ListView& list() { return *q().consts._inputlistConst; }
  platform::ui::NavigationView& navigator() { return *q().consts._navigatorConst; }
  bool selectorShown() { return q().consts.inputListConst && q().consts.inputListConst->visible(); }

  void openSelector() {
    h.tap("mc_constants.b_list_constants");
    ASSERT_TRUE(selectorShown());
  }

  // Scrolls the row into the list's window when it is outside, then taps its middle.
  void tapRow(int row) {
    ASSERT_GE(row, 0);
    platform::Rect r = list().rowRect(static_cast<std::size_t>(row));
    if (r.y < 0 || r.bottom() > list().clipRect()->h) {
      list().setScrollOffset(list().geometry().ruleTop(static_cast<std::size_t>(row)));
      r = list().rowRect(static_cast<std::size_t>(row));
    }
    const platform::Point c = list().localToGlobal({r.x + r.w / 2, r.y + r.h / 2});
    h.tapAt(c.x, c.y);
  }
  // The row of the constant whose name (as the table stores it) is `name`, or -1.
  int rowOf(const std::string& name) {
    const auto& rows = q().consts.list_constantes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].label2.rfind(name + " [", 0) == 0) return static_cast<int>(i);
    }
    return -1;
  }
  void choose(const std::string& name) {
    const int row = rowOf(name);
    ASSERT_GE(row, 0) << "no constant " << name;
    tapRow(row);
  }

  void tapObject(const platform::DisplayObject& o) {
    const platform::Rect b = o.localBounds();
    const platform::Point c = o.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
    h.tapAt(c.x, c.y);
  }
  void tapClose() { tapObject(navigator().rightButton()); }

  std::string caption() { return h.text("mc_constants.b_list_constants.texte"); }
  std::string value() { return h.text("mc_constants.constant_value"); }
  int panelFrame() { return h.as<platform::Clip>("mc_constants.MC_constantes").currentFrame(); }

  Harness h;
};

}  // namespace qx::test
