// What text looks like once laid out: the runs of a text with their resolved styles, and the
// service that measures them (Pango in the app and the tests).
#pragma once

#include <string>
#include <vector>

#include "platform/display/display_object.h"

namespace qx::platform {

inline constexpr const char* kDefaultFace = "DejaVu Sans";

enum class Script { Normal, Super, Sub };
enum class Align { Left, Center, Right };

struct RunStyle {
  std::string face = kDefaultFace;
  double size = 12;
  Rgb color = 0x000000;
  bool bold = false;
  Script script = Script::Normal;
  bool operator==(const RunStyle&) const = default;
};

struct StyledRun {
  std::string text;  // UTF-8
  RunStyle style;
  bool operator==(const StyledRun&) const = default;
};

struct TextLayoutRequest {
  std::vector<StyledRun> runs;
  bool wrap = false;
  double wrapWidth = 0;  // used when wrap
  Align align = Align::Left;
};

struct TextExtent {
  double width = 0, height = 0;
};

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Width and height of the laid-out text, without the field's gutters.
  virtual TextExtent measure(const TextLayoutRequest& request) const = 0;
  // The character index (in code points) nearest to a point in the laid-out text.
  virtual int indexAt(const TextLayoutRequest& request, double x, double y) const = 0;
  // The x position of the caret before character `index` of the laid-out text.
  virtual double caretX(const TextLayoutRequest& request, int index) const = 0;
};

// UTF-8 helpers: texts count characters in code points.
std::size_t utf8Length(std::string_view s);
// Byte offset of the code point at index i (the length for i past the end).
std::size_t utf8Offset(std::string_view s, std::size_t i);
// Byte offset reached from byte offset `from` (at the start of a code point) after `count`
// more code points (the length when the text ends first).
std::size_t utf8Advance(std::string_view s, std::size_t from, std::size_t count);

}  // namespace qx::platform
