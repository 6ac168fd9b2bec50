// Fuzzes the element data file reader: the repair into valid UTF-8, splitting into lines and
// fields, the completion of a short file, the number conversions and the building of the
// records.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "periodic/data/element_columns.h"
#include "periodic/data/element_file.h"
#include "periodic/data/element_records.h"
#include "periodic/data/field_conversion.h"
#include "utils/utf8.h"

namespace {

using namespace qx::periodic;

void require(bool ok) {
  if (!ok) std::abort();
}

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The C library's reader, in the "C" locale the fuzzer runs in, serves as the reference for
// every text our reader accepts, and for every plain numeral it refuses.
void checkNumber(std::string_view field) {
  const double ours = fieldToDouble(field);
  std::size_t first = 0;
  std::size_t last = field.size();
  while (first < last && isBlank(field[first])) ++first;
  while (last > first && isBlank(field[last - 1])) --last;
  const std::string trimmed(field.substr(first, last - first));
  if (trimmed.empty()) {
    require(ours == 0.0 && !std::signbit(ours));
    return;
  }
  const bool plainChars = trimmed.find_first_not_of("0123456789.eE+-") == std::string::npos;
  char* end = nullptr;
  const double reference = std::strtod(trimmed.c_str(), &end);
  const bool wholly = end == trimmed.c_str() + trimmed.size();
  if (std::isnan(ours)) {
    require(!(wholly && plainChars));
  } else {
    require(wholly && plainChars);
    require(ours == reference && std::signbit(ours) == std::signbit(reference));
  }
  const std::int32_t cut = fieldToInt32(field);
  if (!std::isfinite(ours)) require(cut == 0);
  if (std::fabs(ours) < 2147483648.0) require(cut == static_cast<std::int32_t>(ours));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  // The reader makes the text valid UTF-8 first; line breaks are bytes it never touches.
  const std::string repaired = qx::utils::repair_utf8(input);
  const std::string_view text = repaired;
  const std::size_t n = text.size();

  std::size_t breaks = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == n || text[i + 1] != '\n'))) ++breaks;
  }
  const auto lines = splitLines(text);
  require(lines.size() == breaks + 1);

  const ElementData data = splitElementFile(input);
  require(data.loaded);
  require(data.repaired == (repaired != input));
  require(data.linesRead == lines.size() - 1);
  require(data.table.size() >= kShownElements + 1);
  require(data.table.size() == std::max(lines.size(), kShownElements + 1));
  require(static_cast<std::size_t>(data.nbElements) == data.table.size() - 1);
  // Lines from the text keep their fields and get empty ones up to column 47; lines added to
  // reach 118 are all empty. Only the lines from the text are walked field by field, which
  // keeps a run short.
  for (std::size_t i = 0; i < data.table.size(); ++i) {
    const Row& row = data.table[i];
    const bool shown = i >= 1 && i <= kShownElements;
    if (i >= lines.size()) {
      require(shown && row.size() == kReadColumns && row.front().empty() && row.back().empty());
      continue;
    }
    const Row raw = splitFields(lines[i]);
    require(row.size() == (shown ? std::max(raw.size(), kReadColumns) : raw.size()));
    for (std::size_t c = 0; c < row.size(); ++c) {
      require(c < raw.size() ? row[c] == raw[c] : row[c].empty());
      if (c < raw.size() && c < kReadColumns) checkNumber(row[c]);
    }
  }

  const auto records = buildElements(data);
  require(records.size() == static_cast<std::size_t>(data.nbElements));
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    const Row& row = data.table[k + 1];
    require(records[k].numero() == fieldToInt32(row[column::kNumber]));
    require(records[k].symbole().has_value() == (row.size() > column::kSymbol));
    require(records[k].getNom("IT").has_value() == (row.size() > column::kNameItalian));
    if (row.size() <= column::kThermalConductivity) {
      require(std::isnan(records[k].conductivity()));
    } else {
      const double conductivity = fieldToDouble(row[column::kThermalConductivity]);
      require(records[k].conductivity() == conductivity ||
              (std::isnan(conductivity) && std::isnan(records[k].conductivity())));
    }
  }
  if (records.size() >= lines.size()) require(records.back().numero() == 0);
  return 0;
}
