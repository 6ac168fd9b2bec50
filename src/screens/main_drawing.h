// The drawn content of the main object before it exists: its child controls in paint order,
// bottom first, as the screen builders made them, and what the builders handed back of them.
#pragma once

#include <optional>

#include "screens/arrows.h"
#include "screens/constants_screen.h"
#include "screens/converter_screen.h"
#include "screens/detail_card.h"
#include "screens/layer_stack.h"
#include "screens/menu_screen.h"
#include "screens/periodic_screen.h"

namespace qx::screens {

struct MainDrawing : LayerStack {
  // The builders' views: typed references into the layers, set as each screen is drawn. They
  // stay valid while the layers live, wherever the layers are moved to.
  std::optional<PeriodicView> periodic;
  mc_converter_12* converter = nullptr;  // the converter screen, which carries its own view
  std::optional<ConstantsView> constants;
  std::optional<MenuView> menu;
  std::optional<DetailCardView> detail;
  std::optional<ArrowsView> arrows;
};

}  // namespace qx::screens
