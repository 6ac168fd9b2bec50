#include "settings/document_writer.h"

#include "converter/engine/number_text.h"
#include "settings/xml_text.h"

namespace qx::settings {

namespace {

constexpr std::string_view kDeclaration = R"(<?xml version="1.0" encoding="utf-8"?>)";

void writePrefs(XmlLines& xml, const SettingsState& s) {
  xml.open("prefs");
  xml.text("versionT", s.versionT);
  xml.text("version", engine::numberText(s.version));
  xml.text("firstStart", s.firstStart);
  xml.text("language", s.language);
  xml.text("current_tool", s.current_tool.documentText());
  xml.text("current_unit", s.converter.current_unit.documentText());
  xml.text("index_input", std::to_string(s.converter.index_input));
  xml.text("index_output", std::to_string(s.converter.index_output));
  xml.close("prefs");
}

void writeConverterIndex(XmlLines& xml, const ConverterState& c) {
  xml.open("converter_index");
  // Unlike user units, rows are written for each category, the user one included. The reader
  // therefore finds saved rows, and merge_config takes them from this document instead of the
  // default one.
  for (std::size_t i = 0; i < engine::kCategoryCount; ++i) {
    std::string in = std::to_string(c.index_key_input[i]);
    std::string out = std::to_string(c.index_key_output[i]);
    xml.empty("Unit", {{"Nom", engine::kCategoryKeys[i]}, {"InputIndex", in}, {"OutputIndex", out}});
  }
  xml.close("converter_index");
}

void writeUserUnits(XmlLines& xml, const ConverterState& c) {
  for (std::size_t i = 0; i < engine::kUserCategory; ++i) {
    const auto& list = c.list_key_user[i];
    // An absent element reads back as an empty list, so nothing is lost by leaving it out.
    if (list.empty()) continue;
    std::string element = "UserUnit_" + std::string(engine::kCategoryKeys[i]);
    xml.open(element);
    for (const auto& u : list) xml.empty("unit", {{"UnitName", u.name}, {"UnitValue", u.value}});
    xml.close(element);
  }
  if (c.list_user_user.empty()) return;
  xml.open("UserUnit_user");
  for (const auto& u : c.list_user_user) {
    xml.empty("unit", {{"UnitName", u.name},
                       {"UnitValue", u.value},
                       {"UnitReference", u.reference},
                       {"UnitOperator", u.op}});
  }
  xml.close("UserUnit_user");
}

// Last, and only when there is a removal to keep: a document without one is laid out as
// before, and an older reader passes the element over.
void writeRemovedUnits(XmlLines& xml, const ConverterState& c) {
  if (c.removed_shipped.empty()) return;
  xml.open("removed_units");
  for (const RemovedUnit& r : c.removed_shipped) {
    XmlLines::Attributes attributes{{"Category", r.category},
                                    {"UnitName", r.unit.name},
                                    {"UnitValue", r.unit.value}};
    // Only records of the user category have a reference and an operator to keep; for other
    // categories name and value identify the unit.
    if (r.category == engine::kCategoryKeys[engine::kUserCategory]) {
      attributes.push_back({"UnitReference", r.unit.reference});
      attributes.push_back({"UnitOperator", r.unit.op});
    }
    // The version under which the unit was removed; the merge uses it to decide whether the
    // removal still stands.
    attributes.push_back({"Version", r.version});
    xml.empty("unit", attributes);
  }
  xml.close("removed_units");
}

}  // namespace

std::string write_document(const SettingsState& state) {
  XmlLines xml;
  // Each writer must close what it opened before the next one runs, or later parts would nest
  // inside it; the early returns above come before their open.
  xml.open("root");
  writePrefs(xml, state);
  writeConverterIndex(xml, state.converter);
  writeUserUnits(xml, state.converter);
  writeRemovedUnits(xml, state.converter);
  xml.close("root");
  return xml.finish(kDeclaration);
}

}  // namespace qx::settings
