/*
 * Collects the drawing items of a shape and works out the area they cover. Each adding method
 * stores the geometry with its own copy of the paint, invalidates the object and returns the shape
 * so that calls chain. The bounds are later joined from the stored boxes, widened by their
 * strokes.
 */
#include "platform/display/shape.h"

namespace qx::platform {

Shape& Shape::rect(double x, double y, double w, double h, const Paint& p) {
  items_.push_back({ShapeItem::Kind::Rect, {x, y, w, h}, 0, {}, p});
  invalidate();
  return *this;
}

Shape& Shape::roundRect(double x, double y, double w, double h, double radius, const Paint& p) {
  items_.push_back({ShapeItem::Kind::RoundRect, {x, y, w, h}, radius, {}, p});
  invalidate();
  return *this;
}

Shape& Shape::ellipse(double cx, double cy, double rx, double ry, const Paint& p) {
  items_.push_back({ShapeItem::Kind::Ellipse, {cx - rx, cy - ry, 2 * rx, 2 * ry}, 0, {}, p});
  invalidate();
  return *this;
}

Shape& Shape::path(std::vector<PathStep> steps, const Paint& p) {
  Rect box;
  bool first = true;
  // The first point sets the box directly, because united() would ignore a box without size.
  auto take = [&](double px, double py) {
    if (first) {
      box = {px, py, 0, 0};
      first = false;
      return;
    }
    double l = std::min(box.x, px), t = std::min(box.y, py);
    double r = std::max(box.right(), px), b = std::max(box.bottom(), py);
    box = {l, t, r - l, b - t};
  };
  for (const PathStep& s : steps) {
    switch (s.op) {
      case PathOp::Move:
      case PathOp::Line: take(s.x1, s.y1); break;
      case PathOp::Quad: take(s.x1, s.y1); take(s.x2, s.y2); break;
      // Control points count too: a curve stays within their hull, so the box may be too large but
      // not too small.
      case PathOp::Cubic: take(s.x1, s.y1); take(s.x2, s.y2); take(s.x3, s.y3); break;
      case PathOp::Close: break;
    }
  }
  items_.push_back({ShapeItem::Kind::Path, box, 0, std::move(steps), p});
  invalidate();
  return *this;
}

void Shape::clear() {
  items_.clear();
  invalidate();
}

Rect Shape::contentBounds() const {
  Rect r;
  for (const ShapeItem& it : items_) {
    Rect b = it.rect;
    if (it.paint.stroke) {
      // Half of the stroke lies outside the edge: width 4 turns {0,0,10,10} into {-2,-2,14,14}.
      double h = it.paint.strokeWidth / 2;
      b = {b.x - h, b.y - h, b.w + 2 * h, b.h + 2 * h};
    }
    // A level or upright line has no height or width; without a tiny one, united() would drop it
    // as empty.
    if (b.w <= 0) b.w = 1e-9;
    if (b.h <= 0) b.h = 1e-9;
    r = r.united(b);
  }
  return r;
}

}  // namespace qx::platform
