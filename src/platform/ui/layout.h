// Layout descriptions of the kit: what a navigation view and its list pages look like, read
// from an XML layout text. Only the attributes that change what is built are kept.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/display_object.h"

namespace qx::platform::ui {

// The chevron cell at the right end of every row.
struct ArrowLayout {
  Rgb colour = 0x999999;
};

struct ListLayout {
  std::string id;
  double gapV = 10;  // above and below each row's content
  double gapH = 10;  // row inset from the list's sides, and space between cells
  Rgb ruleColour = 0xFFFFFF;  // `colour`: the 1-unit rules between rows
  Rgb areaColour = 0xCCCCCC;  // first `background`: the list's area and the cell dividers
  Rgb rowColour = 0xFFFFFF;   // second `background`: every row
  bool lines = false;         // dividers in front of every cell but the first
  bool highlightPressed = true;
  bool showPressed = false;
  // The record field a row shows: the `id` of the template's label element.
  std::string labelField = "label";
  std::optional<ArrowLayout> arrow;
};

struct NavigationLayout {
  std::string id;
  std::string title;
  std::optional<Rgb> background;
  // True: the tree is scaled for the display's density; false: sizes are screen units.
  bool autoScale = true;
  std::vector<ListLayout> pages;
};

struct LayoutResult {
  std::optional<NavigationLayout> layout;
  std::string error;  // why there is no layout
};

// Reads a navigation layout: a `navigation` element holding one `list` element per page.
LayoutResult parseNavigationLayout(std::string_view xml);

// "#RRGGBB" or "0xRRGGBB".
std::optional<Rgb> parseColour(std::string_view text);

}  // namespace qx::platform::ui
