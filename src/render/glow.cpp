/*
 * Adds glows to a 32-bit picture in place: the picture's alpha is copied to a plane, blurred,
 * tinted with the glow's colour and combined with the picture. Pixels are read as alpha, red,
 * green, blue from the top byte down, with colours already multiplied by alpha. The cache runs
 * several glows in order, each on the result of the one before, and keeps the bytes from before
 * and after so that an identical request becomes a copy.
 */
#include "render/glow.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qx::render {

namespace {

// Averages 2 * radius + 1 samples around each position with a running sum, so a wider radius adds
// no work per sample. Samples beyond the ends count as 0 while the divisor stays whole, which
// fades the ends: 0, 255, 0 with radius 1 becomes 85, 85, 85. The two buffers must differ, because
// input is still read after the output at the same place is written. A step of the row width walks
// down a column.
void blurLine(const std::uint8_t* in, std::uint8_t* out, int n, int step, int radius) {
  if (radius <= 0) {
    for (int i = 0; i < n; ++i) out[i * step] = in[i * step];
    return;
  }
  int window = 2 * radius + 1;
  int sum = 0;
  for (int i = -radius; i <= radius; ++i) {
    if (i >= 0 && i < n) sum += in[i * step];
  }
  for (int i = 0; i < n; ++i) {
    out[i * step] = static_cast<std::uint8_t>((sum + window / 2) / window);
    int add = i + radius + 1, drop = i - radius;
    if (add < n) sum += in[add * step];
    if (drop >= 0) sum -= in[drop * step];
  }
}

}  // namespace

// Each pass blurs rows into tmp and columns back into plane, so the result is in plane after any
// number of passes. Repeated box blurs come close to a smooth bell-shaped one.
void boxBlur(std::vector<std::uint8_t>& plane, int width, int height, int radiusX, int radiusY,
             int passes) {
  std::vector<std::uint8_t> tmp(plane.size());
  for (int p = 0; p < passes; ++p) {
    for (int y = 0; y < height; ++y) {
      blurLine(plane.data() + y * width, tmp.data() + y * width, width, 1, radiusX);
    }
    for (int x = 0; x < width; ++x) {
      blurLine(tmp.data() + x, plane.data() + x, height, width, radiusY);
    }
  }
}

void applyGlow(std::uint8_t* pixels, int width, int height, int stride,
               const platform::GlowFilter& g, double scale) {
  if (width <= 0 || height <= 0) return;
  std::vector<std::uint8_t> alpha(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + y * stride);
    for (int x = 0; x < width; ++x) {
      std::uint8_t a = static_cast<std::uint8_t>(row[x] >> 24);
      // An inner glow spreads in from where the picture is clear, so it starts from the inverted
      // alpha.
      alpha[static_cast<std::size_t>(y) * width + x] = g.inner ? static_cast<std::uint8_t>(255 - a) : a;
    }
  }
  int rx = platform::glowBlurRadius(g.blurX, scale);
  int ry = platform::glowBlurRadius(g.blurY, scale);
  boxBlur(alpha, width, height, rx, ry, std::max(1, g.quality));
  double cr = ((g.color >> 16) & 0xFF) / 255.0, cg = ((g.color >> 8) & 0xFF) / 255.0,
         cb = (g.color & 0xFF) / 255.0;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(pixels + y * stride);
    for (int x = 0; x < width; ++x) {
      // Strength is applied before the cap and the glow's alpha after it: more strength widens the
      // solid part but never lifts the glow above g.alpha. A blurred 128 at strength 3 is capped
      // to 1, and alpha 0.5 then makes it 0.5.
      double ga = std::min(1.0, alpha[static_cast<std::size_t>(y) * width + x] / 255.0 * g.strength) * g.alpha;
      std::uint32_t px = row[x];
      double sa = (px >> 24) / 255.0;
      double sr = ((px >> 16) & 0xFF) / 255.0, sg = ((px >> 8) & 0xFF) / 255.0, sb = (px & 0xFF) / 255.0;
      double oa, orr, og, ob;
      if (g.inner) {
        // Inside the picture only: glow over the picture, masked by its alpha.
        double k = ga * sa;
        if (g.knockout) {
          oa = k; orr = cr * k; og = cg * k; ob = cb * k;
        } else {
          // The picture's alpha is kept, so its outline stays the same and only the colour shifts
          // towards the glow.
          oa = sa; orr = cr * k + sr * (1 - ga); og = cg * k + sg * (1 - ga); ob = cb * k + sb * (1 - ga);
        }
      } else if (g.knockout) {
        // The glow with the picture cut out of it.
        double k = ga * (1 - sa);
        oa = k; orr = cr * k; og = cg * k; ob = cb * k;
      } else {
        // The picture over its glow.
        oa = sa + ga * (1 - sa);
        // sr needs no factor of sa, being multiplied by it already; the glow fills only the share
        // the picture leaves clear.
        orr = sr + cr * ga * (1 - sa);
        og = sg + cg * ga * (1 - sa);
        ob = sb + cb * ga * (1 - sa);
      }
      auto to8 = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); };
      row[x] = (to8(oa) << 24) | (to8(orr) << 16) | (to8(og) << 8) | to8(ob);
    }
  }
}

int glowSpreadPixels(const std::vector<platform::GlowFilter>& glows, double scale) {
  int spread = 0;
  for (const platform::GlowFilter& g : glows) {
    int radius = std::max(platform::glowBlurRadius(g.blurX, scale), platform::glowBlurRadius(g.blurY, scale));
    // Each pass carries the glow one radius further, and each later glow starts from the already
    // widened picture, so the reaches add up: radius 3 at quality 2, then radius 4 at quality 1,
    // give 10.
    spread += radius * std::max(1, g.quality);
  }
  return spread;
}

void GlowCache::apply(std::uint8_t* pixels, int width, int height, int stride,
                      const std::vector<platform::GlowFilter>& glows, double scale) {
  if (width <= 0 || height <= 0 || glows.empty()) return;
  const std::size_t bytes = static_cast<std::size_t>(stride) * height;
  ++uses_;
  for (Entry& e : entries_) {
    // The cheap tests come first, and equal height and stride ensure that both buffers hold the
    // same number of bytes before memcmp reads them. Whole rows are compared, including bytes past
    // the width.
    if (e.width == width && e.height == height && e.stride == stride && e.scale == scale &&
        platform::glowsDrawAlike(e.glows, glows, scale) &&
        std::memcmp(e.before.data(), pixels, bytes) == 0) {
      std::memcpy(pixels, e.after.data(), bytes);
      e.lastUse = uses_;
      return;
    }
  }
  Entry fresh{width, height, stride, scale, glows, {}, {}, uses_};
  // Taken before applyGlow overwrites the pixels, as this copy is the key for later lookups.
  fresh.before.assign(pixels, pixels + bytes);
  for (const platform::GlowFilter& g : glows) applyGlow(pixels, width, height, stride, g, scale);
  ++blurred_;
  fresh.after.assign(pixels, pixels + bytes);
  // An entry holds two copies of the picture, hence twice the bytes. The caller's pixels are
  // finished by now, so returning here only skips the storing.
  if (2 * bytes > kMaxBytes) return;  // too large to keep
  // Make room: the pictures used longest ago go first.
  auto held = [this] {
    std::size_t sum = 0;
    for (const Entry& e : entries_) sum += e.before.size() + e.after.size();
    return sum;
  };
  // Drops entries until both the count and the byte limit leave room for the new one.
  while (!entries_.empty() && (entries_.size() >= kMaxEntries || held() + 2 * bytes > kMaxBytes)) {
    entries_.erase(
        std::min_element(entries_.begin(), entries_.end(),
                         [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; }));
  }
  entries_.push_back(std::move(fresh));
}

}  // namespace qx::render
