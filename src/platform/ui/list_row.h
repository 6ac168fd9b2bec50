// A row record of a list view: the label it shows, the same text plain, and any other fields
// that ride along for whoever handles a tap.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx::platform::ui {

// The fields of a row besides its label, by name. A row has a few, and a list may have a
// hundred thousand rows that are copied whole: they are kept flat, in the order they came.
class RowFields {
 public:
  // Adds the field unless the row already has one of that name.
  void emplace(std::string_view name, std::string_view value) {
    if (!find(name)) fields_.emplace_back(std::string(name), std::string(value));
  }
  // The field of that name, added empty if the row has none.
  std::string& operator[](std::string_view name) {
    for (auto& [n, v] : fields_) {
      if (n == name) return v;
    }
    return fields_.emplace_back(std::string(name), std::string()).second;
  }
  const std::string* find(std::string_view name) const {
    for (const auto& [n, v] : fields_) {
      if (n == name) return &v;
    }
    return nullptr;
  }
  std::size_t size() const { return fields_.size(); }

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

struct ListRow {
  std::string label;   // in font-size markup (label_markup.h)
  std::string label2;  // the same text without markup
  RowFields fields;

  // "label", "label2" or any other field; empty when the row has none of that name.
  const std::string& field(std::string_view name) const {
    static const std::string kNone;
    if (name == "label") return label;
    if (name == "label2") return label2;
    const std::string* value = fields.find(name);
    return value ? *value : kNone;
  }
};

// Rows held once and shown by any number of lists: copies of a store share its rows, which no
// holder changes in place (other rows make another store). A store made from nothing is empty.
class SharedRows {
 public:
  SharedRows() = default;
  // Not explicit: rows made for one list become that list's store where a store is asked for.
  SharedRows(std::vector<ListRow> rows)  // NOLINT(google-explicit-constructor)
      : rows_(std::make_shared<const std::vector<ListRow>>(std::move(rows))) {}

  const std::vector<ListRow>& operator*() const { return rows_ ? *rows_ : none(); }
  const std::vector<ListRow>* operator->() const { return &**this; }

 private:
  static const std::vector<ListRow>& none() {
    static const std::vector<ListRow> kNone;
    return kNone;
  }
  std::shared_ptr<const std::vector<ListRow>> rows_;
};

}  // namespace qx::platform::ui
