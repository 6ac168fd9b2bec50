// The element data file split into lines and fields: what the main object holds as `table`,
// `nbElements` and `loaded` once the file has arrived.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qx::periodic {

using Row = std::vector<std::string>;  // the fields of one line, column 0 first
using Table = std::vector<Row>;        // line 0 is the header, lines 1, 2, ... the elements

struct ElementData {
  Table table;
  std::int32_t nbElements = 0;  // element lines, completion included
  bool loaded = false;
  // What was read and what the completion added to a short file, for the debug log.
  std::size_t linesRead = 0;    // element lines the text held
  std::size_t linesAdded = 0;   // empty element lines appended to reach 118
  std::size_t linesPadded = 0;  // element lines among 1 to 118 that got empty fields
  bool repaired = false;        // bytes that were no UTF-8 became U+FFFD
};

// The text cut at each CR LF, lone LF and lone CR. LF then CR is two breaks; a text that ends
// with a break ends with one more, empty, line. Never empty: the empty text is one empty line.
std::vector<std::string_view> splitLines(std::string_view text);

// A line cut at every ";", no trimming or quoting. An empty line is one empty field.
Row splitFields(std::string_view line);

// Makes sure that lines 1 to 118 exist and hold columns 0 to 47, adding empty lines and empty
// fields where the file has none, so that what reads them never runs off the end. Lines
// after the 118th are left as they are. Returns {lines added, lines padded}.
std::pair<std::size_t, std::size_t> completeElementLines(Table& table);

// Everything the file's arrival computes: the text made valid UTF-8 (a byte that belongs to no
// character becomes U+FFFD, as the settings reader does), split, completed, counted, marked
// loaded.
ElementData splitElementFile(std::string_view text);

}  // namespace qx::periodic
