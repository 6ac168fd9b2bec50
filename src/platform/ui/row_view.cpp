#include "platform/ui/row_view.h"

#include <algorithm>

#include "platform/ui/list_geometry.h"
#include "platform/ui/theme.h"

namespace qx::platform::ui {

RowView::RowView(const TextMetrics& metrics, std::vector<StyledRun> label) {
  face_ = &make<Shape>();
  label_ = &make<RichText>(metrics);
  label_->setRuns(std::move(label));
  // The row takes the pointer as one piece; measuring its text for every hit test would cost
  // a layout each time.
  label_->setMouseEnabled(false);
  setMouseChildren(false);
}

void RowView::draw(const RowLook& look) {
  look_ = look;
  label_->setPosition(look.left + theme::kRowTextInset, look.contentTop + TextField::kGutter);
  redraw();
}

Rect RowView::labelRoom() const {
  const RowLook& l = look_;
  const double x = l.left + theme::kRowTextInset;
  double right = l.left + l.width - theme::kRowTextInset;
  if (l.arrow) right = l.left + l.width - theme::kArrowWidth - 2 * l.gapH - ListGeometry::kRule;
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
