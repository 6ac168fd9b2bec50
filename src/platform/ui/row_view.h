// One drawn row of a list view: its rule, its fill (white, or the band), the divider and the
// chevron of an arrow cell, and its label on one line. A label too long for its room shrinks
// to fit, keeping the row's height: on one line down to a size, then on two lines down to the
// smallest readable size, and only past that is its end cut with an ellipsis.
#pragma once

#include <optional>
#include <vector>

#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace qx::platform::ui {

// Everything a row needs to draw itself, in the row's coordinates (0 at its rule).
struct RowLook {
  double left = 0, width = 0;
  double fillHeight = 0;   // from the rule's bottom to the next rule
  double contentTop = 0;   // gapV below the rule
  double contentHeight = 0;
  Rgb rule = 0xFFFFFF;
  Rgb fill = 0xFFFFFF;
  std::optional<Rgb> divider;  // in front of the arrow cell
  std::optional<Rgb> arrow;
  double gapH = 0;
};

class RowView : public DisplayObject {
 public:
  RowView(const TextMetrics& metrics, std::vector<StyledRun> label);

  void draw(const RowLook& look);
  // Repaints the fill only, keeping the rest of the look.
  void setFill(Rgb fill);
  Rgb fill() const { return look_.fill; }
  const RichText& label() const { return *label_; }
  // The room the label may fill, in the row's coordinates: from its inset to the row's end,
  // or to the divider in front of the arrow cell, and the content's height.
  Rect labelRoom() const;

  // The smallest size of a label on one line, and the smallest on two.
  static constexpr double kSmallestLine = 11;
  static constexpr double kSmallest = 9;

 private:
  void redraw();
  void fitLabel();
  void setLabelSize(double size);

  Shape* face_;
  RichText* label_;
  std::vector<StyledRun> runs_;  // the label as given
  double largest_ = 0;           // its largest size
  RowLook look_;
  std::optional<Rect> fittedTo_;
};

}  // namespace qx::platform::ui
