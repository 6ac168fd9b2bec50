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

// The markup for a text at a size, with the text as typed.
std::string composeLabelMarkup(std::string_view text, int size);

}  // namespace qx::platform::ui
