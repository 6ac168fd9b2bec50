// Points, rectangles and affine transforms of the 2D display tree.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace qx::platform {

struct Point {
  double x = 0, y = 0;
};

// The right and bottom edges lie outside: contains() uses < there, so two rectangles that share an
// edge do not both claim a point on it.
struct Rect {
  double x = 0, y = 0, w = 0, h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  bool contains(double px, double py) const {
    return px >= x && py >= y && px < x + w && py < y + h;
  }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  // An empty side is ignored, not joined, so a default Rect can start a running union: {0,0,0,0}
  // with {10,10,5,5} gives {10,10,5,5}.
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
  bool operator==(const Rect&) const = default;
};

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix rotate(double radians) {
    double cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
  static Matrix scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

  // this applied after `first`: (this * first)(p) = this(first(p)).
  Matrix after(const Matrix& first) const {
    // Order matters: translate(10, 0).after(scale(2, 2)) takes (3, 0) to (16, 0), the other way
    // round to (26, 0).
    return {a * first.a + c * first.b,  b * first.a + d * first.b,
            a * first.c + c * first.d,  b * first.c + d * first.d,
            a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix inverted() const {
    double det = a * d - b * c;
    // A matrix that flattens the plane, such as a scale by 0, has no inverse; the identity is
    // returned before anything is divided by zero.
    if (det == 0) return {};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new offset is the old one sent through the inverted linear part and negated: scale 2
    // with tx 10 gives scale 0.5 with tx -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The bounding box of a transformed rectangle.
  Rect mapRect(const Rect& r) const {
    if (r.empty()) return {};
    // Rotation can put any corner at an extreme, so all four are mapped: a quarter turn takes
    // {0,0,10,20} to about {-20,0,20,10}.
    Point pts[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                    apply({r.right(), r.bottom()})};
    double l = pts[0].x, t = pts[0].y, rr = pts[0].x, bb = pts[0].y;
    for (const Point& p : pts) {
      l = std::min(l, p.x);
      t = std::min(t, p.y);
      rr = std::max(rr, p.x);
      bb = std::max(bb, p.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace qx::platform
