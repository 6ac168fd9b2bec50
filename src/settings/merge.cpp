#include "settings/merge.h"

#include <string>
#include <unordered_set>

#include "converter/engine/number_parse.h"
#include "platform/services/device.h"
#include "settings/mended_shipped.h"
#include "settings/saved_row.h"

namespace qx::settings {

namespace {

using engine::categoryIndex;
using engine::kCategoryKeys;

// Appends one text to a key in a form that no other sequence of texts shares.
void addField(std::string& key, const std::string& field) {
  key += std::to_string(field.size());
  key += ':';
  key += field;
}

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
      s.current_tool = p.text;
    } else if (p.name == "current_unit") {
      // The converter opens this category on entry: anything but a key means none chosen.
      if (p.text.empty() || categoryIndex(p.text)) {
        s.converter.current_unit = p.text;
      } else {
        s.converter.current_unit.clear();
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

void mergeSavedRows(ConverterState& c, const SettingsDocument& user,
                    const SettingsDocument& defaults, platform::Log& log) {
  const auto& units = user.units.empty() ? defaults.units : user.units;
  for (const auto& u : units) {
    auto i = categoryIndex(u.nom);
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

void mergeUserUnits(ConverterState& c, const SettingsDocument& user,
                    const SettingsDocument& defaults, platform::Log& log) {
  for (std::size_t i = 0; i < engine::kUserCategory; ++i) {
    if (!takesUserUnits(i)) {
      if (!defaults.userUnits[i].empty() || !user.userUnits[i].empty()) {
        log.debug("settings: user units of \"" + std::string(kCategoryKeys[i]) + "\" skipped");
      }
      continue;
    }
    auto& list = c.list_key_user[i];
    list.insert(list.end(), defaults.userUnits[i].begin(), defaults.userUnits[i].end());
    list.insert(list.end(), user.userUnits[i].begin(), user.userUnits[i].end());
    remove_doublons(list);
  }
  auto& refs = c.list_user_user;
  const auto stored = mend_shipped_records(user.userRefUnits, defaults.userRefUnits);
  refs.insert(refs.end(), defaults.userRefUnits.begin(), defaults.userRefUnits.end());
  refs.insert(refs.end(), stored.begin(), stored.end());
  if (refs.size() > 1) remove_doublons(refs);
}

}  // namespace

void merge_config(SettingsState& state, const SettingsDocument& user,
                  const SettingsDocument& defaults, platform::Log& log) {
  mergePrefs(state, user, log);
  mergeVersionPair(state, user, defaults);
  mergeSavedRows(state.converter, user, defaults, log);
  mergeUserUnits(state.converter, user, defaults, log);
}

void remove_doublons(std::vector<engine::UserUnit>& list) {
  keepFirstOfEach(list, [](const engine::UserUnit& u) {
    std::string key;
    addField(key, u.name);
    addField(key, u.value);
    return key;
  });
}

void remove_doublons(std::vector<engine::UserRefUnit>& list) {
  keepFirstOfEach(list, [](const engine::UserRefUnit& u) {
    std::string key;
    addField(key, u.name);
    addField(key, u.value);
    addField(key, u.reference);
    addField(key, u.op);
    return key;
  });
}

}  // namespace qx::settings
