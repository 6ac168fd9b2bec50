#include "platform/ui/label_markup.h"

#include <charconv>
#include <pugixml.hpp>

namespace qx::platform::ui {

namespace {

constexpr std::string_view kOpen = "<font";
constexpr std::string_view kClose = "</font>";

// The end of the opening tag (just past its '>'), skipping quoted attribute values.
std::size_t openTagEnd(std::string_view s) {
  char quote = 0;
  for (std::size_t i = kOpen.size(); i < s.size(); ++i) {
    char c = s[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

struct OpenTag {
  bool valid = false;
  std::optional<double> size;
};

// Reads the opening tag alone, closed, as an XML element.
OpenTag readOpenTag(std::string_view openTag) {
  std::string xml(openTag);
  xml += kClose;
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return {};
  OpenTag tag{true, std::nullopt};
  std::string_view v = doc.document_element().attribute("size").value();
  double size = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
  if (ec == std::errc() && end == v.data() + v.size() && size > 0) tag.size = size;
  return tag;
}

// Where the opening tag of a wrapped label ends, or npos when the label is not wrapped in a
// font element.
std::size_t wrappedTagEnd(std::string_view markup) {
  bool wrapped = markup.starts_with(kOpen) && markup.size() > kOpen.size() &&
                 (markup[kOpen.size()] == ' ' || markup[kOpen.size()] == '>') &&
                 markup.ends_with(kClose);
  if (!wrapped) return std::string_view::npos;
  std::size_t tagEnd = openTagEnd(markup);
  if (tagEnd == std::string_view::npos || tagEnd > markup.size() - kClose.size()) {
    return std::string_view::npos;
  }
  return tagEnd;
}

}  // namespace

LabelText parseLabelMarkup(std::string_view markup) {
  std::size_t tagEnd = wrappedTagEnd(markup);
  if (tagEnd == std::string_view::npos) return {std::string(markup), std::nullopt};
  OpenTag tag = readOpenTag(markup.substr(0, tagEnd));
  if (!tag.valid) return {std::string(markup), std::nullopt};
  // Only the tag is markup: what stands between the tags is the text exactly as typed, even
  // when it holds "<", "&" or what looks like a closing tag.
  return {std::string(markup.substr(tagEnd, markup.size() - kClose.size() - tagEnd)), tag.size};
}

std::optional<double> LabelSizes::of(std::string_view markup) {
  std::size_t tagEnd = wrappedTagEnd(markup);
  if (tagEnd == std::string_view::npos) return std::nullopt;
  std::string_view tag = markup.substr(0, tagEnd);
  if (tag != tag_) {
    OpenTag read = readOpenTag(tag);
    tag_ = std::string(tag);
    tagValid_ = read.valid;
    size_ = read.size;
  }
  return tagValid_ ? size_ : std::nullopt;
}

std::string composeLabelMarkup(std::string_view text, int size) {
  std::string out = "<font size=\"" + std::to_string(size) + "\">";
  out += text;
  out += kClose;
  return out;
}

}  // namespace qx::platform::ui
