// The unit catalogue: one conversion matrix per category (`mat_<key>`), the unit names in
// catalogue order and the cells, made once and never changed.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace qx::engine {

// The matrix of one category. cell(i, j) is the number of units at position i that make
// one unit at position j; positions count from 0 in catalogue order. The user category's
// matrix is empty.
class UnitMatrix {
 public:
  constexpr UnitMatrix() = default;
  constexpr UnitMatrix(std::string_view key, std::string_view title,
                       std::span<const std::string_view> names, std::span<const double> values,
                       std::span<const double> cells)
      : key_(key), title_(title), names_(names), values_(values), cells_(cells) {}

  std::string_view key() const { return key_; }
  // The category title of the first row (never shown).
  std::string_view title() const { return title_; }
  // Number of catalogue units N.
  std::size_t size() const { return names_.size(); }
  std::string_view name(std::size_t u) const { return names_[u]; }
  std::span<const std::string_view> names() const { return names_; }
  // Positions below size() only.
  double cell(std::size_t i, std::size_t j) const { return cells_[i * names_.size() + j]; }
  // One unit j in the category's first unit: cell(0, j), what user units are defined in.
  double value(std::size_t j) const { return cell(0, j); }
  // The exact size of unit j that the cells are formed from (fuel economy: liters per
  // 100 km, or the constant of the reciprocal relation), nearest double; 1 in temperature.
  double definition(std::size_t j) const { return values_[j]; }

 private:
  std::string_view key_;
  std::string_view title_;
  std::span<const std::string_view> names_;
  std::span<const double> values_;
  std::span<const double> cells_;
};

// The matrix of the category at an index of kCategoryKeys (29, "user", is empty); an
// index out of range also gives the empty matrix.
const UnitMatrix& mat(std::size_t category);

// All thirty matrices, "user" last.
std::span<const UnitMatrix> allMatrices();

}  // namespace qx::engine
