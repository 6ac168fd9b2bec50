// Row labels in font-size markup: a text wrapped in a font element whose size attribute gives
// its size. Row texts go into the element as typed, so the text between the tags is read as
// plain characters: a name with "<" or "&" shows as typed and never breaks the markup.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qx::platform::ui {

struct LabelText {
  std::string text;
  std::optional<double> size;  // none when the label has no font element or no usable size
};

// A label that is not wrapped in a font element is all text.
LabelText parseLabelMarkup(std::string_view markup);

// The size parseLabelMarkup finds in labels, without copying their texts. Labels of one list
// share their opening tag, which is read once.
class LabelSizes {
 public:
  std::optional<double> of(std::string_view markup);

 private:
  std::string tag_;  // the opening tag read last, and what it gave
  bool tagValid_ = false;
  std::optional<double> size_;
};

// The markup for a text at a size, with the text as typed.
std::string composeLabelMarkup(std::string_view text, int size);

}  // namespace qx::platform::ui
