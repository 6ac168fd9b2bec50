// The drawn content of the main object before it exists: its child controls in paint order,
// bottom first, as the screen builders made them, and what the builders handed back of them.
#pragma once

#include <optional>

#include "shell/arrows.h"
#include "constants/constants_screen.h"
#include "converter/converter_screen.h"
#include "periodic/detail_card.h"
#include "screens/layer_stack.h"
#include "shell/menu_screen.h"
#include "periodic/periodic_screen.h"

namespace qx::shell {

struct MainDrawing : screens::LayerStack {
  // The builders' views: typed references into the layers, set as each screen is drawn. They
  // stay valid while the layers live, wherever the layers are moved to.
  std::optional<periodic::PeriodicView> periodic;
  converter::mc_converter_12* converter = nullptr;  // the converter screen, which carries its own view
  std::optional<constants::ConstantsView> constants;
  std::optional<MenuView> menu;
  std::optional<periodic::DetailCardView> detail;
  std::optional<ArrowsView> arrows;
};

}  // namespace qx::shell
