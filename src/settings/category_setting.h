// current_unit of the settings: the category the converter opens, and the document's text for
// it. Inside the program a category is its position in engine::kCategoryKeys; its key is made
// only where the document or the screen needs the text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "converter/engine/categories.h"

namespace qx::settings {

// The category that a category text of the settings document names (exactly a Category key);
// none for any other text. Every category text the document holds is read through this.
constexpr std::optional<std::size_t> documentCategory(std::string_view text) {
  return engine::categoryIndex(text);
}

// None until a category is chosen. A text that names no category (a hand-edited document) is
// kept as read, so that a write gives it back unchanged; no category is chosen meanwhile.
// Choosing a category drops the kept text.
class CategorySetting {
 public:
  constexpr CategorySetting() = default;
  constexpr CategorySetting(std::size_t category)  // NOLINT: a position is a CategorySetting
      : category_(category) {}

  // The chosen category; none before the first choice or after a text that names none.
  constexpr std::optional<std::size_t> category() const { return category_; }
  bool operator==(const CategorySetting&) const = default;

  // The text that the document's current_unit takes: the key, empty while none is chosen.
  std::string_view documentText() const {
    if (kept_) return *kept_;
    return category_ ? engine::kCategoryKeys[*category_] : std::string_view();
  }
  // What the document's current_unit said.
  void takeDocumentText(std::string text) {
    category_ = documentCategory(text);
    if (category_ || text.empty()) {
      kept_.reset();
    } else {
      kept_ = std::move(text);
    }
  }

 private:
  std::optional<std::size_t> category_;
  std::optional<std::string> kept_;
};

}  // namespace qx::settings
