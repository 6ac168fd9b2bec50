#include "settings/merge.h"

#include <algorithm>
#include <span>
#include <string>
#include <tuple>
#include <unordered_set>

#include "converter/engine/number_parse.h"
#include "converter/engine/unit_matrix.h"
#include "platform/services/device.h"
#include "settings/merge_rows.h"
#include "settings/removed_units.h"
#include "settings/saved_row.h"
#include "settings/shipped_mends.h"
#include "settings/unit_key.h"

namespace qx::settings {

namespace {

using engine::kCategoryKeys;

template <class T, class KeyOf>
void keepFirstOfEach(std::vector<T>& list, KeyOf keyOf) {
  std::unordered_set<std::string> seen;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (!seen.insert(keyOf(list[i])).second) continue;
    if (kept != i) list[kept] = std::move(list[i]);
    ++kept;
  }
  list.resize(kept);
}

void mergePrefs(SettingsState& s, const SettingsDocument& user, platform::Log& log) {
  for (const auto& p : user.prefs) {
    if (p.name == "versionT") {
      s.versionT = p.text;
    } else if (p.name == "version") {
      s.version = engine::parseDecimal(p.text);
    } else if (p.name == "firstStart") {
      s.firstStart = p.text;
    } else if (p.name == "language") {
      s.language = p.text;
    } else if (p.name == "current_tool") {
      s.current_tool.takeDocumentText(p.text);
    } else if (p.name == "current_unit") {
      // The converter opens this category on entry: anything but a key means none chosen,
      // and the text goes back into the document as it came.
      s.converter.current_unit.takeDocumentText(p.text);
      if (!p.text.empty() && !s.converter.current_unit.category()) {
        log.debug("settings: current_unit \"" + p.text + "\" is no category, none chosen");
      }
    } else if (p.name == "index_input") {
      s.converter.index_input = parse_row(p.text);
    } else if (p.name == "index_output") {
      s.converter.index_output = parse_row(p.text);
    } else {
      log.debug("settings: prefs element \"" + p.name + "\" skipped");
    }
  }
}

void mergeVersionPair(SettingsState& s, const SettingsDocument& user,
                      const SettingsDocument& defaults) {
  auto userVersion = user.pref("version");
  auto userVersionT = user.pref("versionT");
  auto defaultVersion = defaults.pref("version");
  const SettingsDocument& from =
      (userVersion && userVersionT && userVersion == defaultVersion) ? user : defaults;
  if (auto v = from.pref("version")) s.version = engine::parseDecimal(*v);
  if (auto t = from.pref("versionT")) s.versionT = std::string(*t);
}

void mergeSavedRows(ConverterState& c, const std::vector<SettingsDocument::SavedRows>& units,
                    platform::Log& log) {
  for (const auto& u : units) {
    auto i = documentCategory(u.nom);
    if (!i) {
      log.debug("settings: saved rows of \"" + u.nom + "\" skipped, no such category");
      continue;
    }
    c.index_key_input[*i] = parse_row(u.inputIndex);
    c.index_key_output[*i] = parse_row(u.outputIndex);
  }
}

// Temperature and fuel economy convert by formulas; their user units could not convert.
bool takesUserUnits(std::size_t category) {
  return kCategoryKeys[category] != "temperature" && kCategoryKeys[category] != "fuel_economy";
}

template <class T>
bool holds(const std::vector<T>& list, const T& unit) {
  return std::find(list.begin(), list.end(), unit) != list.end();
}

// The shipped units, then the stored ones; the first of each set of equal units stays. A
// shipped unit that the user removed is left out, unless the stored list holds it again
// (the user added it back), so that merging a merged document changes nothing.
void mergeUserUnits(ConverterState& c, const SettingsDocument& user,
                    const std::vector<engine::UserRefUnit>& userRecords,
                    const SettingsDocument& defaults, platform::Log& log) {
  for (std::size_t i = 0; i < engine::kUserCategory; ++i) {
    if (!takesUserUnits(i)) {
      if (!defaults.userUnits[i].empty() || !user.userUnits[i].empty()) {
        log.debug("settings: user units of \"" + std::string(kCategoryKeys[i]) + "\" skipped");
      }
      continue;
    }
    auto& list = c.list_key_user[i];
    const auto& stored = user.userUnits[i];
    for (const auto& u : defaults.userUnits[i]) {
      if (!is_removed(c.removed_shipped, kCategoryKeys[i], u) || holds(stored, u)) {
        list.push_back(u);
      }
    }
    list.insert(list.end(), stored.begin(), stored.end());
    remove_doublons(list);
  }
  auto& refs = c.list_user_user;
  for (const auto& r : defaults.userRefUnits) {
    if (!is_removed(c.removed_shipped, r) || holds(userRecords, r)) refs.push_back(r);
  }
  refs.insert(refs.end(), userRecords.begin(), userRecords.end());
  if (refs.size() > 1) remove_doublons(refs);
}

// A document's saved rows named units of that document's own lists; they now name the
// same units in the merged lists.
void followSavedRows(ConverterState& c, const std::vector<engine::UserUnit>* before,
                     std::span<const engine::UserRefUnit> beforeRecords, int& input, int& output,
                     std::size_t category) {
  if (category == engine::kUserCategory) {
    std::tie(input, output) = follow_user_rows(input, output, beforeRecords, c.list_user_user);
    return;
  }
  if (!takesUserUnits(category) || before == nullptr) return;
  const std::size_t n = engine::mat(category).size();
  input = follow_row(input, n, *before, c.list_key_user[category], true);
  output = follow_row(output, n, *before, c.list_key_user[category], true);
}

void followAllSavedRows(ConverterState& c, const SettingsDocument& user,
                        const std::vector<engine::UserRefUnit>& userRecords,
                        const SettingsDocument& defaults,
                        const std::vector<engine::UserRefUnit>& defaultRecords) {
  // The saved rows came from one document, the current pair from the user's prefs.
  const bool rowsFromUser = !user.units.empty();
  const SettingsDocument& rowsDoc = rowsFromUser ? user : defaults;
  const auto& rowsRecords = rowsFromUser ? userRecords : defaultRecords;
  for (std::size_t i = 0; i < engine::kCategoryCount; ++i) {
    const auto* before = i < engine::kUserCategory ? &rowsDoc.userUnits[i] : nullptr;
    followSavedRows(c, before, rowsRecords, c.index_key_input[i], c.index_key_output[i], i);
  }
  if (const auto current = c.current_unit.category()) {
    const auto* before = *current < engine::kUserCategory ? &user.userUnits[*current] : nullptr;
    followSavedRows(c, before, userRecords, c.index_input, c.index_output, *current);
  }
}

}  // namespace

void merge_config(SettingsState& state, const SettingsDocument& user,
                  const SettingsDocument& defaults, platform::Log& log) {
  mergePrefs(state, user, log);
  mergeVersionPair(state, user, defaults);
  ConverterState& c = state.converter;
  mergeSavedRows(c, user.units.empty() ? defaults.units : user.units, log);

  const auto userRecords = mend_shipped_records(user.userRefUnits, defaults.userRefUnits);
  const auto& defaultRecords = defaults.userRefUnits;
  // A shipped document carries its version. Without one (the user's document merged alone,
  // over an empty one) no removal can be judged: the stored ones stand as they are.
  if (const auto version = defaults.pref("version")) {
    c.shipped = {true, std::string(*version), defaults.userUnits, defaults.userRefUnits};
    c.removed_shipped = standing_removals(user.removedUnits, c.shipped.version, log);
  } else {
    c.shipped = {};
    c.removed_shipped = user.removedUnits;
  }
  mergeUserUnits(c, user, userRecords, defaults, log);
  followAllSavedRows(c, user, userRecords, defaults, defaultRecords);
}

void merge_alone(SettingsState& state, const SettingsDocument& user, platform::Log& log) {
  merge_config(state, user, SettingsDocument{}, log);
}

void remove_doublons(std::vector<engine::UserUnit>& list) {
  keepFirstOfEach(list, [](const engine::UserUnit& u) { return unit_key(u); });
}

void remove_doublons(std::vector<engine::UserRefUnit>& list) {
  keepFirstOfEach(list, [](const engine::UserRefUnit& u) { return unit_key(u); });
}

}  // namespace qx::settings
