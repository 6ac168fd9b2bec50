// The four tools of the main screen, one per frame, and their names: the frame labels and the
// texts that the settings document's current_tool holds. Inside the program a tool is a Tool;
// its name is made only where a frame label or the document needs the text.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qx::settings {

// In frame order: frame 1 is the menu, frame 4 the constants tool.
enum class Tool { Menu, Periodic, Converter, Constants };

inline constexpr std::array<Tool, 4> kTools = {Tool::Menu, Tool::Periodic, Tool::Converter,
                                               Tool::Constants};

// "menu", "periodic", "converter" or "constants".
constexpr std::string_view toolName(Tool tool) {
  switch (tool) {
    case Tool::Menu: return "menu";
    case Tool::Periodic: return "periodic";
    case Tool::Converter: return "converter";
    case Tool::Constants: return "constants";
  }
  return "menu";
}

// The tool of exactly that name; none for any other text (letter case counts).
constexpr std::optional<Tool> toolNamed(std::string_view name) {
  for (Tool t : kTools) {
    if (toolName(t) == name) return t;
  }
  return std::nullopt;
}

// current_tool of the settings: the tool shown, and the document's text for it. A text that
// names no tool (the shipped document says "Converter", with a capital) is kept as read, so
// that a write before the next tool entry gives it back unchanged; the tool itself stays what
// it was. Setting a tool drops the kept text.
class ToolSetting {
 public:
  constexpr ToolSetting() = default;
  constexpr ToolSetting(Tool tool) : tool_(tool) {}  // NOLINT: a Tool is a ToolSetting

  constexpr Tool tool() const { return tool_; }
  constexpr bool operator==(Tool tool) const { return tool_ == tool; }
  bool operator==(const ToolSetting&) const = default;

  // The text that the document's current_tool takes.
  std::string_view documentText() const {
    return kept_ ? std::string_view(*kept_) : toolName(tool_);
  }
  // What the document's current_tool said.
  void takeDocumentText(std::string text) {
    if (std::optional<Tool> named = toolNamed(text)) {
      tool_ = *named;
      kept_.reset();
    } else {
      kept_ = std::move(text);
    }
  }

 private:
  Tool tool_ = Tool::Converter;
  std::optional<std::string> kept_;
};

}  // namespace qx::settings
