// Editing a text at a caret counted in characters (code points), as the keypads do.
#pragma once

#include <string>
#include <string_view>

namespace qx::shell {

// The text with `insert` placed before character `caret` (clamped to the text's length).
std::string insertAtCaret(std::string_view text, int caret, std::string_view insert);

// The text without the character before `caret`; unchanged when the caret is at the start.
std::string eraseBeforeCaret(std::string_view text, int caret);

}  // namespace qx::shell
