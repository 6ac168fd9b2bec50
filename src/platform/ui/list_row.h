// A row record of a list view: the label it shows, the same text plain, and any other fields
// that ride along for whoever handles a tap.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qx::platform::ui {

struct ListRow {
  std::string label;   // in font-size markup (label_markup.h)
  std::string label2;  // the same text without markup
  std::map<std::string, std::string, std::less<>> fields;

  // "label", "label2" or any other field; empty when the row has none of that name.
  const std::string& field(std::string_view name) const {
    static const std::string kNone;
    if (name == "label") return label;
    if (name == "label2") return label2;
    auto it = fields.find(name);
    return it == fields.end() ? kNone : it->second;
  }
};

}  // namespace qx::platform::ui
