// What a snapshot test asserts of the picture it writes: the texts the screen is about shown
// whole and readable (through the reading check), and regions of the picture in their colours.
//
//   const SnapshotPicture pic = SnapshotPicture::take(h, "converter_keypad.png");
//   const auto seen = expectReadable(audit, "keypad");
//   expectShown(seen, {"meter [m]", "foot [ft]"}, "keypad");
//   EXPECT_GT(pic.share(0xFFFFFF, inputBox), 0.8);
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/harness.h"
#include "support/text_audit.h"

namespace qx::test {

// Whether a text shows whole: nothing drawn over it, no clip or stage edge cutting its ink,
// and ink of its own on the stage.
bool showsWhole(const SeenText& text);

// The text seen with exactly these characters that shows whole; null when none does.
const SeenText* findShown(const std::vector<SeenText>& seen, std::string_view text);

// The text seen that holds `part` and shows whole; null when none does.
const SeenText* findShownHolding(const std::vector<SeenText>& seen, std::string_view part);

// Fails the test, naming `state`, for each text that does not show whole; on a failure, lists
// what did show.
void expectShown(const std::vector<SeenText>& seen, const std::vector<std::string_view>& texts,
                 const std::string& state);

// Fails the test for each of these texts that is seen at all (hidden texts must not show).
void expectNotShown(const std::vector<SeenText>& seen,
                    const std::vector<std::string_view>& texts, const std::string& state);

// The picture a snapshot wrote, read back from its file; read in stage units at any scale.
class SnapshotPicture {
 public:
  // Renders the stage into the snapshot folder under `name` at this scale and reads the file
  // back. The picture is empty (and the test has failed) when it could not be written.
  static SnapshotPicture take(const Harness& h, const std::string& name, double scale = 1);
  explicit SnapshotPicture(const std::filesystem::path& png, double scale = 1);

  bool empty() const { return pixels_.empty(); }
  // The pixel under a stage point (0xRRGGBB); a colour no screen uses outside the picture.
  platform::Rgb at(double x, double y) const;
  // The share (0 to 1) of the pixels of a stage rectangle within `tolerance` of a colour on
  // each channel.
  double share(platform::Rgb colour, const platform::Rect& r, int tolerance = 0) const;
  // The pixels of a stage rectangle within `tolerance` of a colour on each channel.
  int count(platform::Rgb colour, const platform::Rect& r, int tolerance = 0) const;
  // The pixels of a stage rectangle that pass a test, and their share (0 to 1) of it.
  int count(const std::function<bool(platform::Rgb)>& test, const platform::Rect& r) const;
  double share(const std::function<bool(platform::Rgb)>& test, const platform::Rect& r) const;

  static constexpr platform::Rgb kOutside = 0xDEADBE;

 private:
  // The picture's pixels that a stage rectangle covers, cut to the picture.
  struct Box {
    int x0, y0, x1, y1;
  };
  Box box(const platform::Rect& r) const;
  platform::Rgb pixel(int x, int y) const;  // within the picture

  double scale_ = 1;
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// The relative luminance of a colour (WCAG 2), 0 for black to 1 for white.
double luminance(platform::Rgb c);

// Whether two colours lie within `tolerance` of each other on each channel.
bool nearColour(platform::Rgb a, platform::Rgb b, int tolerance);

// The stage rectangle an object covers, from its own bounds (its face and its children).
platform::Rect stageBounds(const platform::DisplayObject& o);

}  // namespace qx::test
