// Where the rows of a list stand: a 1-unit rule above the first row and below every row, each
// row's content gapV below its rule and gapV above the next. Pure arithmetic, in the
// coordinates of the row area (0 at the top rule, before scrolling).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace qx::platform::ui {

class ListGeometry {
 public:
  static constexpr double kRule = 1;

  // The height of a label's box at a font size: one line of the face with its gutters, in
  // whole units so that rules fall on whole pixels (22 at size 16, 25 at size 18).
  static double contentHeight(double fontSize);

  // One content height per row.
  void layout(const std::vector<double>& contentHeights, double gapV);

  std::size_t size() const { return contents_.size(); }
  double gapV() const { return gapV_; }
  // The y of row i's rule; i == size() gives the rule below the last row.
  double ruleTop(std::size_t i) const { return tops_[i]; }
  double contentTop(std::size_t i) const { return tops_[i] + gapV_; }
  double contentHeightOf(std::size_t i) const { return contents_[i]; }
  // The row's own area, between its rule and the next.
  double fillTop(std::size_t i) const { return tops_[i] + kRule; }
  double fillHeight(std::size_t i) const { return tops_[i + 1] - tops_[i] - kRule; }
  double pitch(std::size_t i) const { return tops_[i + 1] - tops_[i]; }

  // Everything the rows take, the last rule included; 0 without rows.
  double areaHeight() const;
  // The largest scroll offset for a list of a height: area height - list height, at least 0.
  double maxOffset(double listHeight) const;
  // The row at y (from its rule down to the next rule), or -1.
  int rowAt(double y) const;
  // The rows [first, last) that reach into y0..y1.
  std::pair<std::size_t, std::size_t> rowsWithin(double y0, double y1) const;

 private:
  std::vector<double> contents_;
  std::vector<double> tops_{0};
  double gapV_ = 0;
};

}  // namespace qx::platform::ui
