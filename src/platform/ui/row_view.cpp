#include "platform/ui/row_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/list_geometry.h"
#include "platform/ui/theme.h"

namespace qx::platform::ui {

namespace {

constexpr double kSizeStep = 0.5;
constexpr const char* kEllipsis = "\u2026";

}  // namespace

RowView::RowView(const TextMetrics& metrics, std::vector<StyledRun> label)
    : runs_(std::move(label)) {
  for (const StyledRun& run : runs_) largest_ = std::max(largest_, run.style.size);
  face_ = &make<Shape>();
  label_ = &make<RichText>(metrics);
  label_->setRuns(runs_);
  // The row takes the pointer as one piece; measuring its text for every hit test would cost
  // a layout each time.
  label_->setMouseEnabled(false);
  setMouseChildren(false);
}

void RowView::draw(const RowLook& look) {
  look_ = look;
  const Rect room = labelRoom();
  if (!fittedTo_ || !(*fittedTo_ == room)) fitLabel();
  const double h = label_->extent().height;
  label_->setPosition(room.x, room.y + std::max(0.0, std::floor((room.h - h) / 2)));
  redraw();
}

void RowView::setLabelSize(double size) {
  std::vector<StyledRun> runs = runs_;
  if (largest_ > 0) {
    for (StyledRun& run : runs) run.style.size = run.style.size * size / largest_;
  }
  label_->setRuns(std::move(runs));
}

void RowView::fitLabel() {
  const Rect room = labelRoom();
  fittedTo_ = room;
  label_->setWrapWidth(std::nullopt);
  label_->setRuns(runs_);
  const double width = label_->extent().width;
  if (width <= room.w || largest_ <= 0 || room.w <= 0) return;
  // One line, as large as the room allows.
  double size = std::floor(largest_ * room.w / width / kSizeStep) * kSizeStep;
  for (; size >= kSmallestLine; size -= kSizeStep) {
    setLabelSize(size);
    if (label_->extent().width <= room.w) return;
  }
  // Two lines within the row's height.
  label_->setWrapWidth(room.w);
  for (size = kSmallestLine; size >= kSmallest; size -= kSizeStep) {
    setLabelSize(size);
    if (label_->extent().height <= room.h) return;
  }
  // Longer than two lines can hold at the smallest size: as much as they hold, and an ellipsis.
  const std::string whole = [&] {
    std::string t;
    for (const StyledRun& run : runs_) t += run.text;
    return t;
  }();
  RunStyle style = runs_.front().style;
  style.size = kSmallest;
  std::size_t keep = 0, over = utf8Length(whole);
  while (keep + 1 < over) {
    const std::size_t mid = (keep + over) / 2;
    label_->setRuns({{whole.substr(0, utf8Offset(whole, mid)) + kEllipsis, style}});
    (label_->extent().height <= room.h ? keep : over) = mid;
  }
  label_->setRuns({{whole.substr(0, utf8Offset(whole, keep)) + kEllipsis, style}});
}

Rect RowView::labelRoom() const {
  const RowLook& l = look_;
  const double x = l.left + theme::kRowTextInset;
  double right = l.left + l.width - theme::kRowTextInset;
  // Clear of the divider in front of the arrow cell by the text's own inset.
  if (l.arrow) {
    right = l.left + l.width - theme::kArrowWidth - 2 * l.gapH - ListGeometry::kRule -
            theme::kRowTextInset / 2;
  }
  return {x, l.contentTop, std::max(0.0, right - x), l.contentHeight};
}

void RowView::setFill(Rgb fill) {
  if (look_.fill == fill) return;
  look_.fill = fill;
  redraw();
}

void RowView::redraw() {
  const RowLook& l = look_;
  constexpr double kRule = ListGeometry::kRule;
  face_->clear();
  // The fill reaches under this row's rule and the next one: neighbours overlap instead of
  // meeting at an edge, where smoothing would let the grey beneath show through as a seam.
  face_->rect(l.left, 0, l.width, l.fillHeight + 2 * kRule, Paint::solid(l.fill));
  face_->rect(l.left, 0, l.width, kRule, Paint::solid(l.rule));
  if (!l.arrow) return;
  // The arrow cell sits at the row's right end, gapH of room on either side of the chevron.
  double cellLeft = l.left + l.width - theme::kArrowWidth - 2 * l.gapH;
  if (l.divider) face_->rect(cellLeft - kRule, kRule, kRule, l.fillHeight, Paint::solid(*l.divider));
  double ax = cellLeft + l.gapH;
  double ay = l.contentTop + (l.contentHeight - theme::kArrowHeight) / 2;
  // Stroked inside its 8 x 16 box: the round caps stay within it.
  double in = theme::kArrowStroke / 2;
  face_->path(PathBuilder()
                  .moveTo(ax + in, ay + in)
                  .lineTo(ax + theme::kArrowWidth - in, ay + theme::kArrowHeight / 2)
                  .lineTo(ax + in, ay + theme::kArrowHeight - in)
                  .steps(),
              Paint::outline(*l.arrow, theme::kArrowStroke));
}

}  // namespace qx::platform::ui
