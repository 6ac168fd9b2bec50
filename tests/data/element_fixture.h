// Small element data files built in memory for the tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qx::periodic::testing_files {

// A full element line (48 fields) for element `number`: the number, a symbol "E<number>",
// period 1 and the English name "Element <number>"; the other columns empty.
inline std::string elementLine(int number) {
  std::vector<std::string> fields(48);
  fields[0] = std::to_string(number);
  fields[1] = "E" + std::to_string(number);
  fields[4] = "1";
  fields[7] = "Element " + std::to_string(number);
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ';';
    line += fields[i];
  }
  return line;
}

// A header line and then the given lines, each break written as `eol`, with no final break.
inline std::string fileText(const std::vector<std::string>& lines, std::string_view eol = "\n",
                            std::string_view header = "header") {
  std::string text(header);
  for (const std::string& line : lines) text.append(eol).append(line);
  return text;
}

// The 118 full element lines 1 to 118.
inline std::vector<std::string> fullElementLines() {
  std::vector<std::string> lines;
  for (int n = 1; n <= 118; ++n) lines.push_back(elementLine(n));
  return lines;
}

}  // namespace qx::periodic::testing_files
