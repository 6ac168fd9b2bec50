/*
 * Edits UTF-8 text at a caret counted in characters by turning the caret into byte offsets, so a
 * multi-byte character is never split.
 */
#include "shell/caret_text.h"

#include "platform/display/text_metrics.h"

namespace qx::shell {

std::string insertAtCaret(std::string_view text, int caret, std::string_view insert) {
  const std::size_t at = platform::utf8Offset(text, caret < 0 ? 0 : static_cast<std::size_t>(caret));
  std::string out(text.substr(0, at));
  out += insert;
  out += text.substr(at);
  return out;
}

std::string eraseBeforeCaret(std::string_view text, int caret) {
  if (caret <= 0) return std::string(text);
  const std::size_t end = platform::utf8Offset(text, static_cast<std::size_t>(caret));
  const std::size_t begin = platform::utf8Offset(text, static_cast<std::size_t>(caret - 1));
  // A caret beyond the end gives two equal offsets: caret 5 in "12" yields 2 and 2, and the text
  // stays.
  if (begin >= end) return std::string(text);
  std::string out(text.substr(0, begin));
  out += text.substr(end);
  return out;
}

}  // namespace qx::shell
