// The state the settings document carries: the shell's fields and the converter's saved state.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "converter/engine/categories.h"
#include "converter/engine/user_units.h"
#include "settings/category_setting.h"
#include "settings/shipped_units.h"
#include "settings/tool.h"

namespace qx::settings {

// The converter's part of the settings. Per-category arrays are indexed by the category's
// position in engine::kCategoryKeys.
struct ConverterState {
  CategorySetting current_unit;  // the chosen category, none until one is chosen
  int index_input = 0;       // rows of the current category, input and output side
  int index_output = 0;
  std::array<int, engine::kCategoryCount> index_key_input{};   // index_<key>_input
  std::array<int, engine::kCategoryCount> index_key_output{};  // index_<key>_output
  // list_<key>_user of the 29 built-in categories ("user" has list_user_user instead).
  std::array<std::vector<engine::UserUnit>, engine::kUserCategory> list_key_user;
  std::vector<engine::UserRefUnit> list_user_user;
  // What the shipped default document brought this run; not written.
  ShippedUnits shipped;
  // Shipped units the user removed; written, so that the merge leaves them out at the next
  // start while the shipped document's version text stays the one they were removed under.
  std::vector<RemovedUnit> removed_shipped;

  bool operator==(const ConverterState&) const = default;
};

// The shell's fields that travel in the document, with their values at construction.
struct SettingsState {
  std::string versionT = "1.0.7";
  double version = 7;
  std::string firstStart = "yes";
  std::string language = "UK";
  ToolSetting current_tool = Tool::Converter;
  ConverterState converter;

  bool operator==(const SettingsState&) const = default;
};

// Where the settings live: files (the user's copy under the documents directory) or the
// entry "Config" of the key-value store, for players that cannot write files.
enum class SaveMode { File, KeyValue };

// Browser plug-ins, stand-alone and embedded players cannot write files; the comparison is
// exact, so other spellings mean files.
constexpr SaveMode save_mode_for_player(std::string_view playerType) {
  if (playerType == "PlugIn" || playerType == "StandAlone" || playerType == "ActiveX") {
    return SaveMode::KeyValue;
  }
  return SaveMode::File;
}

}  // namespace qx::settings
