#include "converter/user_units_rules.h"

#include <algorithm>
#include <utility>

#include "converter/case_fold.h"
#include "converter/converter_texts.h"
#include "converter/engine/number_parse.h"
#include "converter/engine/number_text.h"
#include "converter/engine/unit_matrix.h"
#include "platform/ui/label_markup.h"

namespace qx::converter {

namespace {

namespace texts = converter::texts;

constexpr std::string_view kUserKey = engine::kCategoryKeys[engine::kUserCategory];

// label is the marked-up text to draw, label2 the same text plain, which the dialog's click
// handlers read back. The value and operator fields are only filled in: these rows are for
// choosing, not for converting.
platform::ui::ListRow dialogRow(const std::string& text, std::string_view category) {
  platform::ui::ListRow row;
  row.label = platform::ui::composeLabelMarkup(text, kDialogRowSize);
  row.label2 = text;
  row.fields.emplace(std::string(kCategoryField), std::string(category));
  row.fields.emplace(std::string(kValueField), "0");
  row.fields.emplace(std::string(kOperatorField), "");
  return row;
}

}  // namespace

// The name must differ from the reference because appendUserRecord gives a new reference a record
// under its own name. The comparison is exact, so names that differ only in case pass.
bool validUserUnitInput(std::string_view name, std::string_view value,
                        std::string_view reference) {
  // A value that is more than one numeral ("2,5", "3 m") would be cut to its first number.
  return !name.empty() && !value.empty() && !reference.empty() && reference != name &&
         engine::isWholeDecimal(value);
}

void sortByReference(std::vector<engine::UserRefUnit>& records) {
  // Each name is folded once, not at every comparison.
  std::vector<std::pair<std::string, engine::UserRefUnit>> keyed;
  keyed.reserve(records.size());
  for (engine::UserRefUnit& r : records) keyed.emplace_back(caseFolded(r.reference), std::move(r));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < keyed.size(); ++i) records[i] = std::move(keyed[i].second);
}

void appendUserRecord(std::vector<engine::UserRefUnit>& records, const std::string& name,
                      const std::string& value, const std::string& reference,
                      engine::UnitOperator op) {
  const bool known = std::any_of(records.begin(), records.end(), [&](const auto& r) {
    return r.reference == reference;
  });
  const std::string multiply(engine::operatorText(engine::UnitOperator::Multiply));
  // A reference seen for the first time gets its own record, once itself, so it can be chosen as a
  // unit too. The first unit of a new reference thus adds two records, later ones add one.
  if (!known) records.push_back({reference, "1", reference, multiply});
  records.push_back({name, value, reference, std::string(engine::operatorText(op))});
  sortByReference(records);
}

Rows referenceRows(std::span<const engine::UserRefUnit> records) {
  Rows rows;
  std::vector<std::string_view> seen;
  for (const engine::UserRefUnit& r : records) {
    // Keeps the first occurrence only, so each reference is listed once, in the order of the
    // records.
    if (std::find(seen.begin(), seen.end(), r.reference) != seen.end()) continue;
    seen.push_back(r.reference);
    rows.push_back(dialogRow(r.reference, kUserKey));
  }
  return rows;
}

Rows removalRows(std::size_t category, std::span<const engine::UserUnit> units) {
  const engine::UnitMatrix& m = engine::mat(category);
  const std::string first = m.size() > 0 ? std::string(m.name(0)) : std::string();
  const std::string_view key = engine::kCategoryKeys[category];
  Rows rows;
  for (const engine::UserUnit& u : units) {
    std::string text(texts::kOnePrefix);
    text += u.name;
    text += texts::kEquals;
    text += u.value;
    text += ' ';
    text += first;
    rows.push_back(dialogRow(text, key));
  }
  return rows;
}

Rows removalRows(std::span<const engine::UserRefUnit> records) {
  Rows rows;
  for (const engine::UserRefUnit& r : records) {
    const bool multiplies = engine::operatorOf(r) == engine::UnitOperator::Multiply;
    std::string text(texts::kOnePrefix);
    text += r.name;
    text += texts::kEquals;
    text += r.value;
    text += multiplies ? texts::kTimesBetween : texts::kDivideBetween;
    text += r.reference;
    rows.push_back(dialogRow(text, kUserKey));
  }
  return rows;
}

AddTabSamples builtInSamples(std::size_t category) {
  const engine::UnitMatrix& m = engine::mat(category);
  AddTabSamples s;
  s.unitName = texts::kBuiltInUnitNamePrefix;
  s.valueLabel = texts::kOnePrefix;
  // The second unit serves as the sample, since the first is the one that values are measured in.
  // With fewer than two units the value is left unset.
  if (m.size() >= 2) {
    s.unitName += m.name(1);
    s.valueLabel += m.name(0);
    s.value = engine::numberText(m.value(1));
  }
  return s;
}

// With row 4 removed, a saved 6 becomes 5, 4 becomes 0 and 2 stays. A negative row, meaning none,
// is returned unchanged.
int rowAfterRemoval(int saved, std::size_t removed) {
  if (saved < 0) return saved;
  const auto row = static_cast<std::size_t>(saved);
  if (row == removed) return 0;
  return row > removed ? saved - 1 : saved;
}

// Finds the record behind an output row by counting those with the input's reference. For
// references A, B, A with input 0, output row 1 is record 2. The number of records is returned
// when there is no such row.
std::size_t recordOfOutputRow(std::span<const engine::UserRefUnit> records, std::size_t input,
                              int output) {
  if (input >= records.size() || output < 0) return records.size();
  int seen = 0;
  for (std::size_t j = 0; j < records.size(); ++j) {
    if (records[j].reference != records[input].reference) continue;
    if (seen++ == output) return j;
  }
  return records.size();
}

// The inverse of recordOfOutputRow: the row is the number of records of the same group that come
// before this one. A record outside the input's group gives row 0.
int outputRowOfRecord(std::span<const engine::UserRefUnit> records, std::size_t input,
                      std::size_t record) {
  if (input >= records.size() || record >= records.size() ||
      records[record].reference != records[input].reference) {
    return 0;
  }
  int row = 0;
  for (std::size_t j = 0; j < record; ++j) {
    if (records[j].reference == records[input].reference) ++row;
  }
  return row;
}

}  // namespace qx::converter
