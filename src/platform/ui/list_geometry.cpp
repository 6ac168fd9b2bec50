#include "platform/ui/list_geometry.h"

#include <algorithm>
#include <cmath>

namespace qx::platform::ui {

double ListGeometry::contentHeight(double fontSize) {
  // The face's line is about 1.17 of its size; the gutters add 2 above and 2 below.
  return std::round(fontSize * 1.375);
}

void ListGeometry::layout(const std::vector<double>& contentHeights, double gapV) {
  contents_ = contentHeights;
  gapV_ = gapV;
  tops_.assign(1, 0);
  tops_.reserve(contents_.size() + 1);
  for (double c : contents_) tops_.push_back(tops_.back() + c + 2 * gapV_);
}

double ListGeometry::areaHeight() const { return contents_.empty() ? 0 : tops_.back() + kRule; }

double ListGeometry::maxOffset(double listHeight) const {
  return std::max(0.0, areaHeight() - listHeight);
}

int ListGeometry::rowAt(double y) const {
  if (contents_.empty() || y < 0 || y >= tops_.back()) return -1;
  auto it = std::upper_bound(tops_.begin(), tops_.end(), y);
  return static_cast<int>(it - tops_.begin()) - 1;
}

std::pair<std::size_t, std::size_t> ListGeometry::rowsWithin(double y0, double y1) const {
  std::size_t n = contents_.size();
  if (n == 0 || y1 <= y0) return {0, 0};
  // Row i spans tops_[i] .. tops_[i + 1] + kRule (its rule below belongs to the next row).
  auto first = std::upper_bound(tops_.begin() + 1, tops_.end(), y0) - (tops_.begin() + 1);
  auto last = std::lower_bound(tops_.begin(), tops_.end() - 1, y1) - tops_.begin();
  std::size_t f = static_cast<std::size_t>(first), l = static_cast<std::size_t>(last);
  if (f > n) f = n;
  if (l < f) l = f;
  return {f, l};
}

}  // namespace qx::platform::ui
