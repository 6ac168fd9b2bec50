// Small drawing helpers that the screen builders share: text boxes, rounded panels and
// buttons made of a face and a caption.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "screens/look.h"

namespace qx::screens {

struct TextStyle {
  double size = 18;
  platform::Rgb color = look::kWhite;
  platform::Align align = platform::Align::Left;
  bool bold = false;
  bool wrap = false;
};

// A read-only, unselectable text in a box at (x, y) of its parent.
std::unique_ptr<platform::TextField> makeText(const platform::TextMetrics& metrics,
                                              std::string name, const TextStyle& style,
                                              platform::Rect box, std::string text = {});
platform::TextField& addText(platform::DisplayObject& parent, const platform::TextMetrics& metrics,
                             std::string name, const TextStyle& style, platform::Rect box,
                             std::string text = {});

// A text box whose height fits one line of the style, centred vertically on `centreY`.
platform::TextField& addLine(platform::DisplayObject& parent, const platform::TextMetrics& metrics,
                             std::string name, const TextStyle& style, double x, double centreY,
                             double width, std::string text = {});

// The height of one laid-out line of a style.
double lineHeight(const platform::TextMetrics& metrics, const TextStyle& style);

platform::Shape& addRoundRect(platform::DisplayObject& parent, std::string name, platform::Rect r,
                              double radius, const platform::Paint& paint);

// A paint with a top-to-bottom gradient and an optional outline.
platform::Paint gradientPaint(platform::Rgb top, platform::Rgb bottom);

// A button: a container at the rectangle's corner holding the face `fond` and, when the
// caption is not empty, the centred caption `texte`. Taps on its parts count as taps on it.
platform::DisplayObject& addButton(platform::DisplayObject& parent,
                                   const platform::TextMetrics& metrics, std::string name,
                                   platform::Rect r, const std::string& caption,
                                   platform::Rgb top, platform::Rgb bottom,
                                   const TextStyle& captionStyle);

// The N results of make(0), make(1) ... make(N - 1), made in that order: the views of N controls
// drawn one after the other.
template <std::size_t N, class Make>
auto arrayOf(Make&& make) {
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<decltype(make(std::size_t{0})), N>{make(I)...};
  }(std::make_index_sequence<N>{});
}

}  // namespace qx::screens
