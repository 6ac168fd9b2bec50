#include "periodic/data/shown_text.h"

namespace qx::periodic {

std::string shownText(std::string_view text) {
  if (text.size() <= kShownTextBytes) return std::string(text);
  constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  std::size_t cut = kShownTextBytes - kEllipsis.size();
  // Back to the start of a character: continuation bytes are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  std::string out(text.substr(0, cut));
  out += kEllipsis;
  return out;
}

}  // namespace qx::periodic
