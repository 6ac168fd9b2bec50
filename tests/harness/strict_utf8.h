// An independent reading of UTF-8 for tests: the code points of well-formed text, and the
// characters XML 1.0 allows. It shares nothing with the app's own repair, so that a test can
// check that repair on its own terms.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace qx::test {

// The code points; nothing when the bytes are not well-formed UTF-8 (stray or missing
// continuation bytes, overlong forms, surrogates, code points above U+10FFFF).
inline std::optional<std::vector<std::uint32_t>> decodeUtf8(std::string_view s) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return std::nullopt;
    std::uint32_t c = len == 1 ? b : b & (0x7Fu >> len);
    for (std::size_t k = 1; k < len; ++k) {
      const auto n = static_cast<unsigned char>(s[i + k]);
      if ((n & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (n & 0x3Fu);
    }
    constexpr std::uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += len;
  }
  return out;
}

inline bool validUtf8(std::string_view s) { return decodeUtf8(s).has_value(); }

// The Char production of XML 1.0.
inline bool xmlChar(std::uint32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace qx::test
