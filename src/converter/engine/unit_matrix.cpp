#include "converter/engine/unit_matrix.h"

#include <array>

#include "converter/engine/categories.h"
#include "converter/engine/unit_tables_data.h"

namespace qx::engine {

namespace {

// Only the user category lacks a table; the loop below relies on equal indexes in both lists.
static_assert(detail::kTables.size() + 1 == kCategoryCount);

std::array<UnitMatrix, kCategoryCount> makeMatrices() {
  std::array<UnitMatrix, kCategoryCount> matrices{};
  for (std::size_t i = 0; i < detail::kTables.size(); ++i) {
    const auto& t = detail::kTables[i];
    matrices[i] = UnitMatrix(t.key, t.title, t.names, t.values, t.cells);
  }
  matrices[kUserCategory] = UnitMatrix(kCategoryKeys[kUserCategory], {}, {}, {}, {});
  return matrices;
}

const std::array<UnitMatrix, kCategoryCount>& matrices() {
  // Initialised once, even with several threads calling, so returned references and pointers stay
  // valid until program exit.
  static const auto all = makeMatrices();
  return all;
}

}  // namespace

const UnitMatrix& mat(std::size_t category) {
  const auto& all = matrices();
  return category < all.size() ? all[category] : all[kUserCategory];
}

std::span<const UnitMatrix> allMatrices() { return matrices(); }

}  // namespace qx::engine
