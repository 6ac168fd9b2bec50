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

// How many pixels a list of glows spreads beyond the picture, all passes of all blurs: a whole
// number that stays the same while each blur stays within its pixel step.
int glowSpreadPixels(const std::vector<platform::GlowFilter>& glows, double scale);

// The glowed pictures drawn last: a picture that comes again with glows that draw alike (a
// pulsing blur within its whole-pixel step, or the same step a cycle later) is blurred once and
// then copied.
class GlowCache {
 public:
  // Applies the glows in order, as applyGlow does, or copies the result of an earlier call.
  void apply(std::uint8_t* pixels, int width, int height, int stride,
             const std::vector<platform::GlowFilter>& glows, double scale);
  // How many pictures were blurred; the other calls copied.
  std::size_t blurred() const { return blurred_; }

 private:
  struct Entry {
    int width, height, stride;
    double scale;
    std::vector<platform::GlowFilter> glows;
    std::vector<std::uint8_t> before, after;
    std::uint64_t lastUse;
  };
  // Enough for both arrows through a whole pulse on a large screen.
  static constexpr std::size_t kMaxEntries = 48;
  static constexpr std::size_t kMaxBytes = 16u << 20;

  std::vector<Entry> entries_;
  std::uint64_t uses_ = 0;
  std::size_t blurred_ = 0;
};

}  // namespace qx::render
