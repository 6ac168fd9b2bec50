#include "settings/xml_text.h"

namespace qx::settings {

std::string escape_attribute(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      case '\t': out += "&#9;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string escape_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

void XmlLines::line(std::string content) {
  // The root stands at the margin; each level below it adds two spaces.
  lines_.push_back(std::string(depth_ * 2, ' ') + std::move(content));
}

void XmlLines::open(std::string_view name) {
  line("<" + std::string(name) + ">");
  ++depth_;
}

void XmlLines::close(std::string_view name) {
  if (depth_ > 0) --depth_;
  line("</" + std::string(name) + ">");
}

void XmlLines::text(std::string_view name, std::string_view content) {
  std::string n(name);
  if (content.empty()) {
    line("<" + n + "/>");
  } else {
    line("<" + n + ">" + escape_text(content) + "</" + n + ">");
  }
}

void XmlLines::empty(std::string_view name, const Attributes& attributes) {
  std::string s = "<" + std::string(name);
  for (const auto& [key, value] : attributes) {
    s += " ";
    s += key;
    s += "=\"";
    s += escape_attribute(value);
    s += "\"";
  }
  s += "/>";
  line(std::move(s));
}

std::string XmlLines::finish(std::string_view declaration) const {
  std::string out(declaration);
  for (const auto& l : lines_) {
    out += '\n';
    out += l;
  }
  return out;
}

}  // namespace qx::settings
