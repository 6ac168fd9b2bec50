#include "settings/removed_units.h"

#include <algorithm>
#include <unordered_set>

#include "converter/engine/categories.h"
#include "settings/category_setting.h"
#include "platform/services/device.h"
#include "settings/unit_key.h"

namespace qx::settings {

namespace {

constexpr std::string_view kUserKey = engine::kCategoryKeys[engine::kUserCategory];

// A pair of a built-in category is held as a record without reference and operator.
engine::UserRefUnit asRecord(const engine::UserUnit& u) { return {u.name, u.value, "", ""}; }

template <class T>
bool holds(const std::vector<T>& list, const T& unit) {
  return std::find(list.begin(), list.end(), unit) != list.end();
}

void recordOnce(ConverterState& state, std::string_view category,
                const engine::UserRefUnit& unit) {
  // The version takes part in the equality, so the same unit removed under another version gets an
  // entry of its own.
  RemovedUnit r{std::string(category), unit, state.shipped.version};
  if (!holds(state.removed_shipped, r)) state.removed_shipped.push_back(std::move(r));
}

bool isRemoved(const std::vector<RemovedUnit>& removed, std::string_view category,
               const engine::UserRefUnit& unit) {
  // The version is not compared, so entries that no longer stand have to be filtered out
  // beforehand or they would match too.
  return std::any_of(removed.begin(), removed.end(), [&](const RemovedUnit& r) {
    return r.category == category && r.unit == unit;
  });
}

}  // namespace

void record_removal(ConverterState& state, std::size_t category, const engine::UserUnit& unit) {
  // key_user has no slot for the user category, so this bound also keeps the index below in range.
  if (!state.shipped.known || category >= engine::kUserCategory) return;
  if (!holds(state.shipped.key_user[category], unit)) return;
  recordOnce(state, engine::kCategoryKeys[category], asRecord(unit));
}

void record_removal(ConverterState& state, const engine::UserRefUnit& record) {
  if (!state.shipped.known || !holds(state.shipped.user_user, record)) return;
  recordOnce(state, kUserKey, record);
}

std::vector<RemovedUnit> standing_removals(const std::vector<RemovedUnit>& stored,
                                           const std::string& shippedVersion, platform::Log& log) {
  std::vector<RemovedUnit> standing;
  standing.reserve(stored.size());
  // A document may hold very many records: each is looked up once, not against all the others.
  std::unordered_set<std::string> seen;
  seen.reserve(stored.size());
  for (const RemovedUnit& r : stored) {
    if (!documentCategory(r.category)) {
      log.debug("settings: removed unit of \"" + r.category + "\" skipped, no such category");
      continue;
    }
    if (r.version != shippedVersion) {
      log.debug("settings: removal of \"" + r.unit.name + "\" made under version \"" +
                r.version + "\" lapses");
      continue;
    }
    if (seen.insert(unit_key(r)).second) standing.push_back(r);
  }
  return standing;
}

bool is_removed(const std::vector<RemovedUnit>& removed, std::string_view category,
                const engine::UserUnit& unit) {
  return isRemoved(removed, category, asRecord(unit));
}

bool is_removed(const std::vector<RemovedUnit>& removed, const engine::UserRefUnit& record) {
  return isRemoved(removed, kUserKey, record);
}

}  // namespace qx::settings
