/*
 * Loads a rendered PNG into memory so that tests can read single pixels, builds sample rows and a
 * one-list layout string, and implements the fixture's pointer and time helpers. Time passes only
 * through the manual clock: the drag and the frame loop advance it and then tick the event loop. A
 * render goes the whole way from the stage through the painter to a file and back into a picture.
 */
#include "kit_fixture.h"

#include <cairo.h>
#include <unistd.h>

#include "platform/ui/label_markup.h"

namespace qx::test {

using namespace qx::platform;

Picture::Picture(const std::string& pngPath) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(pngPath.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    // Cairo asks for a flush before the pixel memory is read directly. If the PNG can't be loaded
    // this block is skipped, and the picture stays 0 by 0.
    cairo_surface_flush(s);
    width_ = cairo_image_surface_get_width(s);
    height_ = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    pixels_.resize(static_cast<std::size_t>(width_ * height_));
    for (int y = 0; y < height_; ++y) {
      // Rows lie stride bytes apart, which can be more than the width times four, so the address
      // is worked out in bytes before the cast.
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      for (int x = 0; x < width_; ++x) pixels_[static_cast<std::size_t>(y * width_ + x)] = row[x];
    }
  }
  cairo_surface_destroy(s);
}

Rgb Picture::at(int x, int y) const {
  // A point outside gives 0xDEADBE instead of failing, so a comparison with another expected
  // colour doesn't match there. Inside, the mask drops the top byte and leaves RGB.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xDEADBE;
  return pixels_[static_cast<std::size_t>(y * width_ + x)] & 0xFFFFFF;
}

int Picture::count(Rgb colour, int x0, int y0, int x1, int y1) const {
  int n = 0;
  // The rectangle is clipped to the picture, and x1 and y1 are exclusive.
  for (int y = std::max(0, y0); y < std::min(height_, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(width_, x1); ++x) n += at(x, y) == colour;
  }
  return n;
}

std::vector<ui::ListRow> sampleRows(const std::vector<std::string>& texts, int size) {
  std::vector<ui::ListRow> rows;
  for (const std::string& t : texts) {
    ui::ListRow r;
    r.label = ui::composeLabelMarkup(t, size);
    r.label2 = t;
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<ui::ListRow> numberedRows(int count, int size, const std::string& stem) {
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) texts.push_back(stem + std::to_string(i));
  return sampleRows(texts, size);
}

std::string oneListLayout(const std::string& listAttributes, const std::string& listId,
                          const std::string& navAttributes) {
  return "<navigation id=\"nav\" title=\"Items\" " + navAttributes + "><list id=\"" + listId +
         "\" " + listAttributes +
         "><horizontal><vertical><label id=\"label\"/></vertical></horizontal></list></navigation>";
}

KitFixture::KitFixture() : mainObject(stage.make<DisplayObject>("main")) {}

void KitFixture::tap(double x, double y) {
  press(x, y);
  clock.advance(60);
  release(x, y);
}

void KitFixture::drag(double x, double y0, double y1, int steps, double stepMs) {
  press(x, y0);
  for (int i = 1; i <= steps; ++i) {
    clock.advance(stepMs);
    // From 300 to 100 in 8 steps this moves to 275, 250 and so on. The last move lands on y1, so
    // the release adds no movement.
    moveTo(x, y0 + (y1 - y0) * i / steps);
    loop.tick();
  }
  release(x, y1);
}

void KitFixture::runFrames(double ms, double frameMs) {
  // Whole frames only: 100 ms at 16 ms a frame runs 7 frames, 112 ms in all.
  for (double t = 0; t < ms; t += frameMs) {
    clock.advance(frameMs);
    loop.tick();
  }
}

Point KitFixture::rowCentre(const ui::ListView& list, std::size_t i) const {
  Rect r = list.rowRect(i);
  return list.localToGlobal({r.x + r.w / 2, r.y + r.h / 2});
}

std::filesystem::path KitFixture::snapshotDir() {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "qx-kit-snapshots";
  std::filesystem::create_directories(dir);
  return dir;
}

Picture KitFixture::render(const std::string& name) {
  // Written under a name of this process first: other runs may render the same picture now.
  std::filesystem::path final = snapshotDir() / name;
  std::filesystem::path own = final;
  own += "." + std::to_string(::getpid()) + ".part";
  EXPECT_TRUE(painter.writePng(stage, own.string())) << own;
  Picture pic(own.string());
  // The picture is read from this process's own file before the rename. The rename reports through
  // ec and doesn't throw, so a failure there leaves the pixels unaffected.
  std::error_code ec;
  std::filesystem::rename(own, final, ec);
  return pic;
}

}  // namespace qx::test
