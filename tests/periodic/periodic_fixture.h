// Helpers of the periodic-table tests: an application folder with an element data file of the
// test's own (the shipped file with some fields changed, a short file, or none), and a
// harness on it entered into the periodic table.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "periodic/data/element_file.h"
#include "shell/quantorix.h"

namespace qx::test {

inline std::string shippedElementFile() {
  std::ifstream in(std::filesystem::path(QX_SOURCE_DIR) / "data" / "elements.csv",
                   std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped file as lines of fields, to change before writing it back.
inline periodic::Table shippedTable() {
  periodic::Table table;
  const std::string text = shippedElementFile();  // the lines are views into it
  for (auto line : periodic::splitLines(text))
    table.push_back(periodic::splitFields(line));
  return table;
}

inline std::string joinTable(const periodic::Table& table) {
  std::string text;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (i) text += "\n";
    for (std::size_t f = 0; f < table[i].size(); ++f) {
      if (f) text += ";";
      text += table[i][f];
    }
  }
  return text;
}

// A temporary application folder: the shipped settings, and an element data file given as
// text (none when nullopt). Removed with the object.
class AppFolder {
 public:
  explicit AppFolder(const std::optional<std::string>& elements) {
    namespace fs = std::filesystem;
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("qx_periodic_" + std::to_string(rd()));
    fs::create_directories(root_ / "config");
    fs::create_directories(root_ / "data");
    fs::copy_file(fs::path(QX_SOURCE_DIR) / "config" / "Quantorix.xml",
                  root_ / "config" / "Quantorix.xml");
    if (elements) std::ofstream(root_ / "data" / "elements.csv", std::ios::binary) << *elements;
  }
  ~AppFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  AppFolder(const AppFolder&) = delete;
  AppFolder& operator=(const AppFolder&) = delete;
  const std::filesystem::path& path() const { return root_; }

 private:
  std::filesystem::path root_;
};


// Paths of a tile's parts and of the zoom box's.
inline std::string tile(const std::string& name) { return "mc_periodic." + name; }
inline std::string tilePart(const std::string& name, const std::string& part) {
  return tile(name) + "." + part;
}
inline std::string zoomPart(const std::string& part) { return "mc_periodic.zoom." + part; }

// The zoom box's text of that name on the frame shown (the symbol is drawn once per frame).
inline std::string zoomText(Harness& h, const std::string& name) {
  auto& zoom = h.as<platform::Clip>("mc_periodic.zoom");
  for (const auto& child : zoom.children()) {
    if (child->name() == name && child->presentInParent())
      return dynamic_cast<platform::TextField&>(*child).text();
  }
  ADD_FAILURE() << "no text " << name << " on frame " << zoom.currentFrame();
  return {};
}

// The texts that the detail card fills, as drawn: every text of the card but its hint.
inline std::vector<platform::TextField*> filledCardTexts(Harness& h) {
  std::vector<platform::TextField*> texts;
  for (const auto& child : h.get("detail").children()) {
    auto* text = dynamic_cast<platform::TextField*>(child.get());
    if (text && text->name() != "aide") texts.push_back(text);
  }
  return texts;
}

}  // namespace qx::test
