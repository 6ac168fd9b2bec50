// Drives the converter through the harness as a user would: the converter entered from the
// menu, a category chosen, rows tapped in the unit selector's lists, keypad keys pressed.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "harness/harness.h"
#include "platform/ui/list_view.h"
#include "platform/ui/navigation_view.h"
#include "shell/quantorix.h"

namespace qx::test {

// The moves of a user on one running app.
class ConverterDriver {
 public:
  explicit ConverterDriver(Harness& harness) : h(harness) {}

  // Starts the app and enters the converter from the menu.
  void startInConverter() {
    h.start();
    h.tap("menu_converter");
    ASSERT_EQ(q().config.current_tool, settings::Tool::Converter);
  }

  shell::Quantorix& q() { return h.main(); }
  platform::ui::ListView& inputPage() { return *q().conv._inputlist; }
  platform::ui::ListView& outputPage() { return *q().conv._outputlist; }
  platform::ui::NavigationView& navigator() { return *q()._navigator; }
  bool selectorShown() { return q().inputList && q().inputList->visible(); }
  std::string title() { return navigator().title(); }

  // The position of the row whose plain name is `name`, or -1.
  static int rowNamed(const platform::ui::ListView& list, const std::string& name) {
    for (std::size_t i = 0; i < list.rowCount(); ++i) {
      if (list.data()[i].label2 == name) return static_cast<int>(i);
    }
    return -1;
  }

  // Scrolls the row into the list's window when it is outside, then taps its middle.
  void tapRow(platform::ui::ListView& list, int row) {
    ASSERT_GE(row, 0);
    platform::Rect r = list.rowRect(static_cast<std::size_t>(row));
    if (r.y < 0 || r.bottom() > list.listHeight()) {
      list.setScrollOffset(list.geometry().ruleTop(static_cast<std::size_t>(row)));
      r = list.rowRect(static_cast<std::size_t>(row));
    }
    platform::Point c = list.localToGlobal({r.x + r.w / 2, r.y + r.h / 2});
    h.tapAt(c.x, c.y);
  }
  void tapRow(platform::ui::ListView& list, const std::string& name) {
    const int row = rowNamed(list, name);
    ASSERT_GE(row, 0) << "no row " << name;
    tapRow(list, row);
  }

  // Taps the middle of any object on the stage (the title bar's buttons, for one).
  void tapObject(const platform::DisplayObject& o) {
    const platform::Rect b = o.localBounds();
    const platform::Point c = o.localToGlobal({b.x + b.w / 2, b.y + b.h / 2});
    h.tapAt(c.x, c.y);
  }
  void tapClose() { tapObject(navigator().rightButton()); }
  void tapBack() { tapObject(navigator().backButton()); }
  int gap() { return h.main().layouts.unitListGapV(); }

  // A category, then its input and output units, as a user taps them.
  void choose(const std::string& category, const std::string& input, const std::string& output) {
    h.tap("mc_converter.b_" + category);
    ASSERT_TRUE(selectorShown());
    tapRow(inputPage(), input);
    tapRow(outputPage(), output);
  }

  // The keypad key that shows this label ("0".."9", ".", "A".."F", "E", "-").
  void press(const std::string& label) {
    static const char* kKeys[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                  ".", "A", "B", "C", "D", "E", "F"};
    std::string name;
    if (label == "EXP") name = "chiffre17";
    if (label == "-") name = "chiffre18";
    for (int i = 0; i < 17 && name.empty(); ++i) {
      if (label == kKeys[i]) name = "chiffre" + std::to_string(i);
    }
    ASSERT_FALSE(name.empty()) << label;
    h.tap("mc_converter.numpad." + name);
  }
  void pressAll(const std::string& labels) {
    for (char c : labels) press(std::string(1, c));
  }

  std::string input() { return h.text("mc_converter.input_number"); }
  std::string output() { return h.text("mc_converter.output_number"); }

 protected:
  Harness& h;
};

class ConverterTest : public ::testing::Test, public ConverterDriver {
 protected:
  explicit ConverterTest(HarnessOptions options = {})
      : ConverterDriver(harness_), harness_(std::move(options)) {}
  void SetUp() override { startInConverter(); }

 private:
  Harness harness_;
};

}  // namespace qx::test
