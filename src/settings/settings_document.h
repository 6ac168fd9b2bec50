// One settings document as the reader found it: the parts the merge takes, texts as read.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "converter/engine/categories.h"
#include "converter/engine/user_units.h"
#include "settings/shipped_units.h"

namespace qx::settings {

struct SettingsDocument {
  // A child element of prefs: its name and its text without surrounding white space.
  struct Pref {
    std::string name;
    std::string text;
  };
  // A Unit of converter_index; a missing attribute reads as an empty text.
  struct SavedRows {
    std::string nom;
    std::string inputIndex;
    std::string outputIndex;
  };

  std::vector<Pref> prefs;       // in document order
  std::vector<SavedRows> units;  // in document order
  // The unit children of every UserUnit_<key> of the 29 built-in categories, in document order.
  std::array<std::vector<engine::UserUnit>, engine::kUserCategory> userUnits;
  // The unit children of every UserUnit_user.
  std::vector<engine::UserRefUnit> userRefUnits;
  // The unit children of every removed_units: shipped units the user removed.
  std::vector<RemovedUnit> removedUnits;

  // Text of the first prefs child of that name, if there is one.
  std::optional<std::string_view> pref(std::string_view name) const {
    for (const auto& p : prefs) {
      if (p.name == name) return p.text;
    }
    return std::nullopt;
  }
};

}  // namespace qx::settings
