// The start-up merge of the user's settings document with the shipped default document.
#pragma once

#include <vector>

#include "converter/engine/user_units.h"
#include "settings/settings_document.h"
#include "settings/settings_state.h"

namespace qx::platform {
class Log;
}

namespace qx::settings {

// Merges the user's document over the default one into the state (both must be present; the
// two may be the same document). Preferences come from the user's document, the version pair
// from whichever the version rule picks, saved rows from one document only, user units from
// the default document first and the user's after them, duplicates removed.
// - A shipped unit that the user removed under the shipped document's present version text
//   is left out of the default document's units, unless the user's own list holds it again;
//   removals made under another version lapse and are not kept. A default document without
//   a version (an empty one, when the user's document is merged alone) keeps them all.
// - A stored copy of a shipped record that the shipped document now holds mended gives way
//   to the mended one.
// - Every saved row, and the current pair, names afterwards the unit it named in the document
//   it came from, wherever that unit still is.
// What a hand-edited document holds that the system cannot use (unknown names, user units
// for temperature or fuel_economy) is skipped with one debug line; a current_unit that is no
// category chooses none, with one debug line, and is kept as read for the next write.
void merge_config(SettingsState& state, const SettingsDocument& user,
                  const SettingsDocument& defaults, platform::Log& log);

// Merges the user's document alone, when no shipped default document could be read: its own
// preferences, rows and units, nothing counted as shipped, its removals of shipped units kept
// as stored so that a later write loses none of it.
void merge_alone(SettingsState& state, const SettingsDocument& user, platform::Log& log);

// Removes, in place, every entry equal to an earlier one; survivors keep their order. Pairs
// are equal when name and value texts are; records when all four texts are (exact texts).
void remove_doublons(std::vector<engine::UserUnit>& list);
void remove_doublons(std::vector<engine::UserRefUnit>& list);

}  // namespace qx::settings
