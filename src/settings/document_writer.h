// Builds the settings document text from the current state.
#pragma once

#include <string>

#include "settings/settings_state.h"

namespace qx::settings {

// The whole document: the declaration line, then root with prefs, converter_index and one
// UserUnit_<key> per category that has user units, in category order ("user" last). UTF-8
// without byte-order mark, no line feed after </root>.
std::string write_document(const SettingsState& state);

}  // namespace qx::settings
