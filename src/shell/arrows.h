// The previous-tool and next-tool arrows: white chevrons drawn centred on their origin.
#pragma once

#include <memory>
#include <string>

#include "platform/display/clip.h"

namespace qx::screens {
struct LayerStack;
}

namespace qx::shell {

enum class ArrowDirection { Previous, Next };

// 20 wide and 40 high, so that at 12 units from either edge the whole chevron shows.
std::unique_ptr<platform::Clip> drawArrow(std::string name, ArrowDirection direction);

// The two arrows as drawn.
struct ArrowsView {
  platform::Clip& unitInf;  // previous tool
  platform::Clip& unitSup;  // next tool
};

// Draws `unitInf` and `unitSup` above everything drawn so far.
ArrowsView drawArrows(screens::LayerStack& drawing);

}  // namespace qx::shell
