// The glow filter on an ARGB32 image: box-blurred alpha, coloured, behind or inside the picture.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/display_object.h"

namespace qx::render {

// Blurs an 8-bit plane in place with `passes` box blurs of the given radii (in pixels).
void boxBlur(std::vector<std::uint8_t>& plane, int width, int height, int radiusX, int radiusY,
             int passes);

// Applies the glow to premultiplied ARGB32 pixels (stride in bytes), in place. `scale` turns
// the filter's blur sizes (design units) into pixels.
void applyGlow(std::uint8_t* pixels, int width, int height, int stride,
               const platform::GlowFilter& glow, double scale);

}  // namespace qx::render
