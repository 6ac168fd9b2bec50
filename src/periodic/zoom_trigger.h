// Which pointer event on a tile moves the zoom box: a press in browser and stand-alone
// players and on computers running the desktop or embedded runtime, else the pointer (or the
// finger) entering the tile.
#pragma once

#include <string_view>

namespace qx::periodic {

// True: a press on a tile moves the zoom box; false: entering the tile does.
bool zoomOnPress(std::string_view playerType, bool computer);

}  // namespace qx::periodic
