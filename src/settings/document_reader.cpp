#include "settings/document_reader.h"

#include <pugixml.hpp>

#include <string>

#include "platform/services/device.h"
#include "settings/utf8.h"
#include "settings/xml_text.h"

namespace qx::settings {

namespace {

std::string_view trimmed(std::string_view s) {
  constexpr std::string_view ws = " \t\r\n";
  std::size_t b = s.find_first_not_of(ws);
  // Text of white space alone gives an empty view; without this test the substr below would start
  // out of range.
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

// The element's own text (its text and CDATA children), without surrounding white space.
// Character references may have given what XML cannot hold: that reads as U+FFFD, so that
// the text written back is the text read.
std::string elementText(const pugi::xml_node& element) {
  std::string text;
  for (pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      text += child.value();
    }
  }
  // Trimming comes after the pieces are joined, so spaces between a text and a CDATA piece stay.
  // The view points into the cleaned text and is copied before the statement ends.
  return std::string(trimmed(xml_chars(text)));
}

// An absent attribute reads as empty text, the same as one written empty.
std::string attribute(const pugi::xml_node& element, const char* name) {
  return xml_chars(element.attribute(name).value());
}

void readPrefs(const pugi::xml_node& root, SettingsDocument& doc) {
  for (pugi::xml_node prefs : root.children("prefs")) {
    for (pugi::xml_node child : prefs.children()) {
      if (child.type() != pugi::node_element) continue;
      // Entries keep document order, repeated names included, and mergePrefs goes through them in
      // that order.
      doc.prefs.push_back({child.name(), elementText(child)});
    }
  }
}

void readSavedRows(const pugi::xml_node& root, SettingsDocument& doc) {
  for (pugi::xml_node index : root.children("converter_index")) {
    for (pugi::xml_node unit : index.children("Unit")) {
      doc.units.push_back({attribute(unit, "Nom"), attribute(unit, "InputIndex"),
                           attribute(unit, "OutputIndex")});
    }
  }
}

void readUserUnits(const pugi::xml_node& root, SettingsDocument& doc) {
  // Stops before the user category, whose units also carry a reference and an operator and go to a
  // list of their own below.
  for (std::size_t i = 0; i < engine::kUserCategory; ++i) {
    std::string element = "UserUnit_" + std::string(engine::kCategoryKeys[i]);
    for (pugi::xml_node list : root.children(element.c_str())) {
      for (pugi::xml_node unit : list.children("unit")) {
        doc.userUnits[i].push_back({attribute(unit, "UnitName"), attribute(unit, "UnitValue")});
      }
    }
  }
  for (pugi::xml_node list : root.children("UserUnit_user")) {
    for (pugi::xml_node unit : list.children("unit")) {
      doc.userRefUnits.push_back({attribute(unit, "UnitName"), attribute(unit, "UnitValue"),
                                  attribute(unit, "UnitReference"),
                                  attribute(unit, "UnitOperator")});
    }
  }
}

// Only a document of this version writes removed_units; an older reader passes it over. A record
// holds the fields of its category's units, as the writer writes them: a pair of a built-in
// category has no reference and no operator, whatever a hand-edited document gives it.
void readRemovedUnits(const pugi::xml_node& root, SettingsDocument& doc) {
  for (pugi::xml_node list : root.children("removed_units")) {
    for (pugi::xml_node unit : list.children("unit")) {
      RemovedUnit removed{attribute(unit, "Category"),
                          {attribute(unit, "UnitName"), attribute(unit, "UnitValue"), "", ""},
                          attribute(unit, "Version")};
      if (removed.category == engine::kCategoryKeys[engine::kUserCategory]) {
        removed.unit.reference = attribute(unit, "UnitReference");
        removed.unit.op = attribute(unit, "UnitOperator");
      }
      doc.removedUnits.push_back(std::move(removed));
    }
  }
}

}  // namespace

std::optional<SettingsDocument> parse_document(std::string_view text, platform::Log& log) {
  // Tested before the text is copied or parsed; exactly 16,777,216 bytes still pass.
  if (text.size() > kMaxDocumentBytes) {
    log.debug("settings: document of " + std::to_string(text.size()) + " bytes refused");
    return std::nullopt;
  }
  // The parser sees this repaired copy, so the offset logged on failure counts its bytes and may
  // differ from the place in the original text.
  const std::string utf8 = repair_utf8(text);
  pugi::xml_document xml;
  pugi::xml_parse_result parsed =
      xml.load_buffer(utf8.data(), utf8.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) {
    log.debug(std::string("settings: not well-formed XML: ") + parsed.description() +
              " at offset " + std::to_string(parsed.offset));
    return std::nullopt;
  }
  pugi::xml_node root = xml.document_element();
  if (!root) return std::nullopt;
  SettingsDocument doc;
  readPrefs(root, doc);
  readSavedRows(root, doc);
  readUserUnits(root, doc);
  readRemovedUnits(root, doc);
  return doc;
}

}  // namespace qx::settings
