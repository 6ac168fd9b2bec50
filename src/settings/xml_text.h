// A small XML serialiser for the settings document: escaping and the indented layout.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx::settings {

// Text fit for an XML 1.0 document: valid UTF-8 in which every character is one that XML
// allows. Bytes that are no UTF-8, a lead byte with its continuation bytes that encodes no
// character (as the XML reader writes a reference beyond U+10FFFF or to a surrogate), and
// characters XML forbids (controls but tab, line feed and carriage return; U+FFFE, U+FFFF)
// each become one U+FFFD. Text that is fit comes back unchanged.
std::string xml_chars(std::string_view text);

// Where an escaped text stands in the document.
enum class XmlPlace {
  Attribute,  // between the double quotes of an attribute value
  Text,       // as an element's text
};

// The text made fit by xml_chars and escaped for its place. Everywhere & and < as entities. In
// an attribute, " as an entity, and tab, line feed and carriage return as character references,
// so that they survive the reader's normalisation. In element text, > as an entity and carriage
// return as a character reference (a reader would turn it into a line feed).
std::string xml_escape(std::string_view text, XmlPlace place);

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
  // One line at the current depth, made of the pieces in order.
  void line(std::initializer_list<std::string_view> pieces);
  std::vector<std::string> lines_;
  std::size_t depth_ = 0;
};

}  // namespace qx::settings
