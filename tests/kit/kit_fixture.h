// A bare stage with real text metrics, a loop on a manual clock and a container standing for
// the main object; pointer helpers and a rendered picture to read pixels from.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/display/stage.h"
#include "platform/runtime/event_loop.h"
#include "platform/ui/kit.h"
#include "platform/ui/list_row.h"
#include "render/painter.h"
#include "render/text_engine.h"

namespace qx::test {

// A rendered stage, pixel by pixel.
class Picture {
 public:
  explicit Picture(const std::string& pngPath);
  platform::Rgb at(int x, int y) const;
  int width() const { return width_; }
  int height() const { return height_; }
  // Pixels of exactly that colour inside a rectangle.
  int count(platform::Rgb colour, int x0, int y0, int x1, int y1) const;
  int count(platform::Rgb colour) const { return count(colour, 0, 0, width_, height_); }

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// Rows with the given texts at a size, as the system builds them.
std::vector<platform::ui::ListRow> sampleRows(const std::vector<std::string>& texts, int size);
std::vector<platform::ui::ListRow> numberedRows(int count, int size, const std::string& stem = "row ");

// A navigation layout with one list page of the given list attributes.
std::string oneListLayout(const std::string& listAttributes, const std::string& listId = "items",
                          const std::string& navAttributes = "autoScale=\"false\"");

class KitFixture : public ::testing::Test {
 protected:
  KitFixture();

  // The pointer, in stage coordinates.
  void press(double x, double y) { stage.pointerDown(x, y); }
  void moveTo(double x, double y) { stage.pointerMove(x, y); }
  void release(double x, double y) { stage.pointerUp(x, y); }
  void tap(double x, double y);
  // A press at y0 that moves to y1 in steps, stepMs apart, and lets go there.
  void drag(double x, double y0, double y1, int steps = 8, double stepMs = 16);
  // Advances the clock frame by frame for a while.
  void runFrames(double ms, double frameMs = 16);
  // The centre of row i of a list, in stage coordinates, as scrolled now.
  platform::Point rowCentre(const platform::ui::ListView& list, std::size_t i) const;

  Picture render(const std::string& name);
  static std::filesystem::path snapshotDir();

  platform::ManualClock clock;
  platform::EventLoop loop{clock};
  render::TextEngine text;
  platform::Stage stage;
  platform::DisplayObject& mainObject;
  platform::ui::Kit kit{text, loop};
  render::Painter painter{text};
};

// Counts the row-chosen reports of a list, and which row was current at each.
struct TapRecorder {
  platform::ui::ListView* list = nullptr;
  std::vector<int> rows;
  void chosen(platform::Event&) { rows.push_back(list->currentRow()); }
  void listen(platform::ui::ListView& l) {
    list = &l;
    l.addTapListener(this, &TapRecorder::chosen);
  }
};

// A 350 x 381 overlay at the stage's origin with one list page of white rows on grey, 335
// high below the bar, its chosen row in amber; its taps are recorded.
class OneListFixture : public KitFixture {
 protected:
  static constexpr platform::Rgb kAmber = 0xFFCC00;
  static constexpr const char* kList =
      R"(gapV="10" gapH="10" colour="#FFFFFF" lines="true" highlightPressed="true" showPressed="true" background="#CCCCCC,#FFFFFF")";

  void SetUp() override {
    kit.setHighlightColour(kAmber);
    container = &mainObject.make<platform::DisplayObject>("overlay");
    ASSERT_TRUE(kit.build(*container, oneListLayout(kList), 350, 381)) << kit.lastError();
    list = kit.findAs<platform::ui::ListView>("items");
    ASSERT_NE(list, nullptr);
    taps.listen(*list);
  }

  platform::DisplayObject* container = nullptr;
  platform::ui::ListView* list = nullptr;
  TapRecorder taps;
};

}  // namespace qx::test
