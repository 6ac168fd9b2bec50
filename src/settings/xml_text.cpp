#include "settings/xml_text.h"

#include <cstdint>
#include <initializer_list>

namespace qx::settings {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool continuation(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

// XML 1.0 allows tab, line feed, carriage return, and U+0020 to U+10FFFF except the
// surrogates, U+FFFE and U+FFFF.
bool xmlAllows(std::uint32_t c) {
  if (c < 0x20) return c == 0x09 || c == 0x0A || c == 0x0D;
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  if (c == 0xFFFE || c == 0xFFFF) return false;
  return c <= 0x10FFFF;
}

}  // namespace

std::string xml_chars(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
      if (xmlAllows(b0)) {
        out += static_cast<char>(b0);
      } else {
        out += kReplacement;
      }
      ++i;
      continue;
    }
    // A lead byte and its continuation bytes stand for one character, even when they do not
    // encode a valid one: the XML reader writes a reference beyond U+10FFFF or to a surrogate
    // that way, and it is one character of the document.
    std::size_t len = b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    bool whole = len > 0 && i + len <= text.size();
    for (std::size_t k = 1; whole && k < len; ++k) {
      whole = continuation(static_cast<unsigned char>(text[i + k]));
    }
    if (!whole) {
      out += kReplacement;
      ++i;
      continue;
    }
    std::uint32_t c = b0 & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool valid = b0 <= 0xF4 && c >= kSmallest[len] && xmlAllows(c);
    if (valid) {
      out.append(text, i, len);
    } else {
      out += kReplacement;
    }
    i += len;
  }
  return out;
}

std::string xml_escape(std::string_view text, XmlPlace place) {
  const bool attribute = place == XmlPlace::Attribute;
  const std::string clean = xml_chars(text);
  std::string out;
  out.reserve(clean.size());
  for (char c : clean) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += attribute ? ">" : "&gt;"; break;
      case '"': out += attribute ? "&quot;" : "\""; break;
      case '\t': out += attribute ? "&#9;" : "\t"; break;
      case '\n': out += attribute ? "&#10;" : "\n"; break;
      case '\r': out += "&#13;"; break;
      default: out += c;
    }
  }
  return out;
}

void XmlLines::line(std::initializer_list<std::string_view> pieces) {
  // The root stands at the margin; each level below it adds two spaces.
  std::size_t size = depth_ * 2;
  for (std::string_view p : pieces) size += p.size();
  std::string s;
  s.reserve(size);
  s.append(depth_ * 2, ' ');
  for (std::string_view p : pieces) s.append(p);
  lines_.push_back(std::move(s));
}

void XmlLines::open(std::string_view name) {
  line({"<", name, ">"});
  ++depth_;
}

void XmlLines::close(std::string_view name) {
  if (depth_ > 0) --depth_;
  line({"</", name, ">"});
}

void XmlLines::text(std::string_view name, std::string_view content) {
  if (content.empty()) {
    line({"<", name, "/>"});
  } else {
    line({"<", name, ">", xml_escape(content, XmlPlace::Text), "</", name, ">"});
  }
}

void XmlLines::empty(std::string_view name, const Attributes& attributes) {
  std::string s;
  s.append("<").append(name);
  for (const auto& [key, value] : attributes) {
    s.append(" ").append(key).append("=\"").append(xml_escape(value, XmlPlace::Attribute)).append("\"");
  }
  s.append("/>");
  line({s});
}

std::string XmlLines::finish(std::string_view declaration) const {
  std::size_t size = declaration.size();
  for (const auto& l : lines_) size += l.size() + 1;
  std::string out;
  out.reserve(size);
  out.append(declaration);
  for (const auto& l : lines_) out.append("\n").append(l);
  return out;
}

}  // namespace qx::settings
