/*
 * Cuts the raw file text into a table of owned strings and brings it to the shape its readers rely
 * on. splitElementFile runs the steps in order: repair the encoding, split into lines and fields,
 * count what was read, complete the table, then count again for nbElements.
 */
#include "periodic/data/element_file.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "periodic/data/element_columns.h"
#include "utils/utf8.h"

namespace qx::periodic {

std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    // CR LF is one break: in "a\r\nb" the LF at index 2 is skipped and the next line starts at 3.
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

Row splitFields(std::string_view line) {
  Row fields;
  std::size_t start = 0;
  for (std::size_t cut = line.find(';'); cut != std::string_view::npos;
       cut = line.find(';', start)) {
    fields.emplace_back(line.substr(start, cut - start));
    start = cut + 1;
  }
  fields.emplace_back(line.substr(start));
  return fields;
}

std::pair<std::size_t, std::size_t> completeElementLines(Table& table) {
  if (table.empty()) table.emplace_back(1);  // the header, never read
  std::size_t padded = 0;
  const std::size_t present = std::min(table.size() - 1, kShownElements);
  for (std::size_t line = 1; line <= present; ++line) {
    if (table[line].size() >= kReadColumns) continue;
    table[line].resize(kReadColumns);
    ++padded;
  }
  // With 100 element lines read, 18 are added and the table ends at 119 rows, header included;
  // with 118 or more, nothing is added.
  const std::size_t added = kShownElements - present;
  table.resize(table.size() + added, Row(kReadColumns));
  return {added, padded};
}

ElementData splitElementFile(std::string_view text) {
  ElementData data;
  // Everything read goes to the screen's text layout, which takes UTF-8 only.
  const std::string utf8 = utils::repair_utf8(text);
  data.repaired = utf8 != text;
  // The views point into utf8, which outlives the loop; splitFields copies each field into the
  // table.
  for (std::string_view line : splitLines(utf8)) data.table.push_back(splitFields(line));
  // Taken before the completion, or the added lines would count as read.
  data.linesRead = data.table.size() - 1;
  std::tie(data.linesAdded, data.linesPadded) = completeElementLines(data.table);
  constexpr std::size_t kMaxCount = std::numeric_limits<std::int32_t>::max();
  data.nbElements = static_cast<std::int32_t>(std::min(data.table.size() - 1, kMaxCount));
  data.loaded = true;
  return data;
}

}  // namespace qx::periodic
