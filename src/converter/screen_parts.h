// The drawing steps that the converter screen and its user-unit dialog share: plain labels,
// button clips, gradients and the rounded top of a tab.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/geometry.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/display/text_metrics.h"
#include "screens/widgets.h"

namespace qx::converter::parts {

std::string textOf(std::string_view t);

// A vertical gradient from `top` to `bottom`.
platform::Paint gradient(platform::Rgb top, platform::Rgb bottom, double topAlpha = 1,
                         double bottomAlpha = 1);

// A rectangle whose top corners are rounded: the gloss over a button's upper half.
std::vector<platform::PathStep> topRounded(double x, double y, double w, double h, double r);

// A text that only shows: it neither takes the pointer nor the focus.
platform::TextField& label(platform::DisplayObject& parent, const platform::TextMetrics& metrics,
                           std::string name, const platform::Rect& box,
                           const screens::TextStyle& style, std::string text = {});

// Texts are painted from the top of their box: a caption whose text is fixed is moved so
// that it stands in the middle of the box it was given.
void centreVertically(platform::TextField& f, const platform::Rect& box);

// A button clip that takes the pointer as a whole, so that its children never stand in for it.
platform::Clip& buttonClip(platform::DisplayObject& parent, std::string name, double x, double y,
                           int frames = 1);

}  // namespace qx::converter::parts
