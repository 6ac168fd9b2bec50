// A small XML serialiser for the settings document: escaping and the indented layout.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx::settings {

// An attribute value between double quotes: &, < and " as entities; tab, line feed and
// carriage return as character references, so that they survive the reader's normalisation.
std::string escape_attribute(std::string_view value);

// Element text: &, < and >.
std::string escape_text(std::string_view text);

// Writes elements one per line, two spaces per level below the root, lines joined by a single
// line feed and no line feed after the last one.
class XmlLines {
 public:
  using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

  void open(std::string_view name);
  void close(std::string_view name);
  // An element with text only; an empty text gives an empty-element tag.
  void text(std::string_view name, std::string_view content);
  // An element without content: an empty-element tag with its attributes in order.
  void empty(std::string_view name, const Attributes& attributes);
  // The declaration line comes first, the elements follow.
  std::string finish(std::string_view declaration) const;

 private:
  void line(std::string content);
  std::vector<std::string> lines_;
  std::size_t depth_ = 0;
};

}  // namespace qx::settings
