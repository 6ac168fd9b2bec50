/*
 * Walks a parsed XML tree once and copies what it finds into a NavigationLayout.
 * parseNavigationLayout checks the root element, then reads it and its direct list children
 * through one Reader. On a bad value the Reader notes the problem and reading goes on; the note is
 * looked at only at the end, so one problem anywhere withholds the whole layout. Defaults are the
 * member initialisers in layout.h, passed in as fallbacks.
 */
#include "platform/ui/layout.h"

#include <charconv>
#include <pugixml.hpp>

namespace qx::platform::ui {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The first match in document order at any depth below n, or a null node, which tests false.
pugi::xml_node descendant(const pugi::xml_node& n, std::string_view name) {
  return n.find_node([name](const pugi::xml_node& d) { return name == d.name(); });
}

// Collects the first problem met; later ones would only repeat it.
struct Reader {
  std::string error;

  void fail(std::string what) {
    if (error.empty()) error = std::move(what);
  }

  bool flag(const pugi::xml_node& n, const char* name, bool fallback) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) return fallback;
    // A missing attribute takes the fallback silently, but one that is present and empty is an
    // error.
    std::string_view v = trim(a.value());
    if (v == "true") return true;
    if (v == "false") return false;
    fail(std::string("attribute ") + name + ": not true or false: " + a.value());
    return fallback;
  }

  double number(const pugi::xml_node& n, const char* name, double fallback) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) return fallback;
    std::string_view v = trim(a.value());
    double out = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // from_chars stops at the first character it cannot use, so "10px" gives 10 with end at the
    // "p"; the end check refuses it.
    if (ec != std::errc() || end != v.data() + v.size() || out < 0) {
      fail(std::string("attribute ") + name + ": not a size: " + a.value());
      return fallback;
    }
    return out;
  }

  std::optional<Rgb> colour(std::string_view text, const char* name) {
    std::optional<Rgb> c = parseColour(text);
    if (!c) fail(std::string("attribute ") + name + ": not a colour: " + std::string(text));
    return c;
  }

  ListLayout list(const pugi::xml_node& n) {
    ListLayout l;
    l.id = n.attribute("id").value();
    l.gapV = number(n, "gapV", l.gapV);
    l.gapH = number(n, "gapH", l.gapH);
    if (pugi::xml_attribute a = n.attribute("colour")) {
      l.ruleColour = colour(a.value(), "colour").value_or(l.ruleColour);
    }
    if (pugi::xml_attribute a = n.attribute("background")) {
      std::string_view v = a.value();
      // "#CCCCCC, #FFFFFF" splits at 7 into area and row colour. Without a comma, npos makes
      // substr take the whole value and the row colour keeps its default.
      std::size_t comma = v.find(',');
      l.areaColour = colour(trim(v.substr(0, comma)), "background").value_or(l.areaColour);
      if (comma != std::string_view::npos) {
        l.rowColour = colour(trim(v.substr(comma + 1)), "background").value_or(l.rowColour);
      }
    }
    l.lines = flag(n, "lines", l.lines);
    l.highlightPressed = flag(n, "highlightPressed", l.highlightPressed);
    l.showPressed = flag(n, "showPressed", l.showPressed);
    // The row template: the label element names the field shown; an arrow element adds the
    // chevron cell.
    if (pugi::xml_node label = descendant(n, "label")) {
      // value() gives an empty string, not null, for a missing attribute, so reading its first
      // character is valid.
      if (const char* id = label.attribute("id").value(); *id) l.labelField = id;
    }
    if (pugi::xml_node arrowNode = descendant(n, "arrow")) {
      ArrowLayout arrow;
      if (pugi::xml_attribute a = arrowNode.attribute("colour")) {
        arrow.colour = colour(a.value(), "colour").value_or(arrow.colour);
      }
      // The element's presence alone turns the chevron on; its colour is optional.
      l.arrow = arrow;
    }
    if (l.id.empty()) fail("list without an id");
    return l;
  }
};

}  // namespace

std::optional<Rgb> parseColour(std::string_view text) {
  text = trim(text);
  if (text.starts_with("#")) {
    text.remove_prefix(1);
  } else if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
  } else {
    return std::nullopt;
  }
  // Without this check "#FFF" would be read as 0x000FFF.
  if (text.size() != 6) return std::nullopt;
  Rgb out = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
  // Refuses a partly read text: "12345G" stops at the "G".
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return out;
}

LayoutResult parseNavigationLayout(std::string_view xml) {
  LayoutResult result;
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    result.error = std::string("layout is not XML: ") + parsed.description();
    return result;
  }
  pugi::xml_node root = doc.document_element();
  if (std::string_view(root.name()) != "navigation") {
    result.error = std::string("layout root is not a navigation: ") + root.name();
    return result;
  }
  Reader r;
  NavigationLayout nav;
  nav.id = root.attribute("id").value();
  nav.title = root.attribute("title").value();
  if (pugi::xml_attribute a = root.attribute("background")) {
    // No fallback here: an absent background stays nullopt.
    nav.background = r.colour(a.value(), "background");
  }
  nav.autoScale = r.flag(root, "autoScale", nav.autoScale);
  for (pugi::xml_node page : root.children("list")) nav.pages.push_back(r.list(page));
  // Tested after the pages, so a problem in a page is reported first.
  if (nav.id.empty()) r.fail("navigation without an id");
  if (!r.error.empty()) {
    result.error = r.error;
    return result;
  }
  // The strings are copies, so the layout outlives doc.
  result.layout = std::move(nav);
  return result;
}

}  // namespace qx::platform::ui
