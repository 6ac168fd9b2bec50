// A drawn shape: rectangles, rounded rectangles, ellipses and paths, each filled and stroked.
#pragma once

#include <optional>
#include <vector>

#include "platform/display/display_object.h"

namespace qx::platform {

struct Gradient {
  Rgb from = 0, to = 0;  // top to bottom
  double fromAlpha = 1, toAlpha = 1;
};

// A default Paint has no fill, gradient or stroke. The width counts towards a shape's bounds only
// while a stroke colour is set.
struct Paint {
  std::optional<Rgb> fill;
  double fillAlpha = 1;
  std::optional<Gradient> gradient;  // a vertical gradient instead of the solid fill
  std::optional<Rgb> stroke;
  double strokeAlpha = 1;
  double strokeWidth = 1;

  static Paint solid(Rgb c, double a = 1) {
    Paint p;
    p.fill = c;
    p.fillAlpha = a;
    return p;
  }
  static Paint outline(Rgb c, double width, double a = 1) {
    Paint p;
    p.stroke = c;
    p.strokeWidth = width;
    p.strokeAlpha = a;
    return p;
  }
  // Changes this paint in place, so it can follow solid() within one call. A reference kept from
  // such a temporary would dangle after the statement.
  Paint& withStroke(Rgb c, double width, double a = 1) {
    stroke = c;
    strokeWidth = width;
    strokeAlpha = a;
    return *this;
  }
};

enum class PathOp { Move, Line, Quad, Cubic, Close };

// The op decides which pairs are read: Move and Line use the first, Quad a control point and then
// the end, Cubic two control points and then the end, Close none. Unused pairs stay 0.
struct PathStep {
  PathOp op;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

struct ShapeItem {
  enum class Kind { Rect, RoundRect, Ellipse, Path } kind;
  // For a Path this is the box around its points, control points included. The stroke is not in
  // it; contentBounds() adds that.
  Rect rect;        // Rect, RoundRect, Ellipse (its bounding box)
  double radius = 0;
  std::vector<PathStep> path;
  Paint paint;
};

class Shape : public DisplayObject {
 public:
  explicit Shape(std::string name = {}) : DisplayObject(std::move(name)) {}

  Shape& rect(double x, double y, double w, double h, const Paint& p);
  Shape& roundRect(double x, double y, double w, double h, double radius, const Paint& p);
  Shape& ellipse(double cx, double cy, double rx, double ry, const Paint& p);
  Shape& path(std::vector<PathStep> steps, const Paint& p);
  void clear();

  // This is the live list, so adding an item or calling clear() can invalidate references and
  // iterators taken from it.
  const std::vector<ShapeItem>& items() const { return items_; }

 protected:
  Rect contentBounds() const override;

 private:
  std::vector<ShapeItem> items_;
};

// Builds a path step by step.
class PathBuilder {
 public:
  PathBuilder& moveTo(double x, double y) { return add({PathOp::Move, x, y}); }
  PathBuilder& lineTo(double x, double y) { return add({PathOp::Line, x, y}); }
  PathBuilder& quadTo(double cx, double cy, double x, double y) {
    return add({PathOp::Quad, cx, cy, x, y});
  }
  PathBuilder& cubicTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    return add({PathOp::Cubic, c1x, c1y, c2x, c2y, x, y});
  }
  PathBuilder& close() { return add({PathOp::Close}); }
  // Returns a copy, so the builder can go on adding steps without changing a path already handed
  // to a shape.
  std::vector<PathStep> steps() const { return steps_; }

 private:
  PathBuilder& add(PathStep s) {
    steps_.push_back(s);
    return *this;
  }
  std::vector<PathStep> steps_;
};

}  // namespace qx::platform
