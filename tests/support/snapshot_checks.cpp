#include "support/snapshot_checks.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace qx::test {

using platform::Rect;
using platform::Rgb;

namespace {

// The ink the audit measured and the ink the stage shows agree within this much: a clip that
// cuts a letter takes away more.
constexpr double kWhole = 0.5;
// A share of covered ink this small is antialiasing where a text meets what lies beside it.
constexpr double kUncovered = 0.02;

std::string listed(const std::vector<SeenText>& seen) {
  std::ostringstream o;
  for (const SeenText& s : seen) {
    o << "\n  " << s.path << " \"" << s.text << "\"";
    if (!showsWhole(s)) {
      o << " (not whole: covered " << s.covered << ", " << s.inkPixels << " ink pixels)";
    }
  }
  return o.str();
}

}  // namespace

bool showsWhole(const SeenText& s) {
  return s.inkPixels > 0 && s.covered <= kUncovered && s.shownInk.x <= s.ink.x + kWhole &&
         s.shownInk.y <= s.ink.y + kWhole && s.shownInk.right() >= s.ink.right() - kWhole &&
         s.shownInk.bottom() >= s.ink.bottom() - kWhole;
}

const SeenText* findShown(const std::vector<SeenText>& seen, std::string_view text) {
  for (const SeenText& s : seen) {
    if (s.text == text && showsWhole(s)) return &s;
  }
  return nullptr;
}

const SeenText* findShownHolding(const std::vector<SeenText>& seen, std::string_view part) {
  for (const SeenText& s : seen) {
    if (s.text.find(part) != std::string::npos && showsWhole(s)) return &s;
  }
  return nullptr;
}

void expectShown(const std::vector<SeenText>& seen, const std::vector<std::string_view>& texts,
                 const std::string& state) {
  bool missing = false;
  for (std::string_view t : texts) {
    if (findShown(seen, t)) continue;
    ADD_FAILURE() << state << ": \"" << t << "\" does not show whole";
    missing = true;
  }
  if (missing) ADD_FAILURE() << state << ": what shows:" << listed(seen);
}

void expectNotShown(const std::vector<SeenText>& seen,
                    const std::vector<std::string_view>& texts, const std::string& state) {
  for (std::string_view t : texts) {
    for (const SeenText& s : seen) {
      if (s.text == t && s.covered <= 1 - kUncovered) {
        ADD_FAILURE() << state << ": \"" << t << "\" shows at " << s.path;
      }
    }
  }
}

SnapshotPicture SnapshotPicture::take(const Harness& h, const std::string& name, double scale) {
  const std::filesystem::path png = Harness::snapshotDir() / name;
  if (!h.render(png, scale)) {
    ADD_FAILURE() << "could not write " << png;
    return SnapshotPicture({}, scale);
  }
  return SnapshotPicture(png, scale);
}

SnapshotPicture::SnapshotPicture(const std::filesystem::path& png, double scale) : scale_(scale) {
  if (png.empty()) return;
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(s);
    width_ = cairo_image_surface_get_width(s);
    height_ = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * stride);
      std::copy(row, row + width_, pixels_.begin() + std::ptrdiff_t{y} * width_);
    }
  } else {
    ADD_FAILURE() << "could not read " << png;
  }
  cairo_surface_destroy(s);
}

Rgb SnapshotPicture::pixel(int x, int y) const {
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)] &
         0xFFFFFF;
}

Rgb SnapshotPicture::at(double x, double y) const {
  const int px = static_cast<int>(std::floor(x * scale_));
  const int py = static_cast<int>(std::floor(y * scale_));
  if (px < 0 || py < 0 || px >= width_ || py >= height_) return kOutside;
  return pixel(px, py);
}

SnapshotPicture::Box SnapshotPicture::box(const Rect& r) const {
  return {std::max(0, static_cast<int>(std::floor(r.x * scale_))),
          std::max(0, static_cast<int>(std::floor(r.y * scale_))),
          std::min(width_, static_cast<int>(std::ceil(r.right() * scale_))),
          std::min(height_, static_cast<int>(std::ceil(r.bottom() * scale_)))};
}

int SnapshotPicture::count(const std::function<bool(Rgb)>& test, const Rect& r) const {
  const Box b = box(r);
  int n = 0;
  for (int y = b.y0; y < b.y1; ++y) {
    for (int x = b.x0; x < b.x1; ++x) {
      if (test(pixel(x, y))) ++n;
    }
  }
  return n;
}

double SnapshotPicture::share(const std::function<bool(Rgb)>& test, const Rect& r) const {
  const Box b = box(r);
  const int all = std::max(0, b.x1 - b.x0) * std::max(0, b.y1 - b.y0);
  return all == 0 ? 0 : static_cast<double>(count(test, r)) / all;
}

int SnapshotPicture::count(Rgb colour, const Rect& r, int tolerance) const {
  return count([&](Rgb c) { return nearColour(c, colour, tolerance); }, r);
}

double SnapshotPicture::share(Rgb colour, const Rect& r, int tolerance) const {
  return share([&](Rgb c) { return nearColour(c, colour, tolerance); }, r);
}

double luminance(Rgb c) {
  auto lin = [](int v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  const auto channel = [c](int shift) { return static_cast<int>((c >> shift) & 0xFF); };
  return 0.2126 * lin(channel(16)) + 0.7152 * lin(channel(8)) + 0.0722 * lin(channel(0));
}

bool nearColour(Rgb a, Rgb b, int tolerance) {
  for (int shift : {16, 8, 0}) {
    const int ca = static_cast<int>((a >> shift) & 0xFF);
    const int cb = static_cast<int>((b >> shift) & 0xFF);
    if (std::abs(ca - cb) > tolerance) return false;
  }
  return true;
}

Rect stageBounds(const platform::DisplayObject& o) {
  return o.concatenatedTransform().mapRect(o.localBounds());
}

}  // namespace qx::test
