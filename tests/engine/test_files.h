// Reading the checked-in tables and vectors that the engine tests compare against.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qx::engine::testing {

inline std::string sourcePath(const std::string& relative) {
  return std::string(QX_SOURCE_DIR) + "/" + relative;
}

// The tab-separated fields of every line that is neither empty nor a "#" comment.
inline std::vector<std::vector<std::string>> readTsv(const std::string& relative) {
  std::ifstream in(sourcePath(relative), std::ios::binary);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
      const std::size_t tab = line.find('\t', start);
      fields.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    rows.push_back(std::move(fields));
  }
  return rows;
}

}  // namespace qx::engine::testing
