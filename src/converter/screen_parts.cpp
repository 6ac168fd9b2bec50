#include "converter/screen_parts.h"

#include <cmath>

namespace qx::converter::parts {

using namespace platform;
using screens::TextStyle;

std::string textOf(std::string_view t) { return std::string(t); }

Paint gradient(Rgb top, Rgb bottom, double topAlpha, double bottomAlpha) {
  Paint p;
  p.gradient = Gradient{top, bottom, topAlpha, bottomAlpha};
  return p;
}

std::vector<PathStep> topRounded(double x, double y, double w, double h, double r) {
  return PathBuilder()
      .moveTo(x, y + h)
      .lineTo(x, y + r)
      .quadTo(x, y, x + r, y)
      .lineTo(x + w - r, y)
      .quadTo(x + w, y, x + w, y + r)
      .lineTo(x + w, y + h)
      .close()
      .steps();
}

TextField& label(DisplayObject& parent, const TextMetrics& metrics, std::string name,
                 const Rect& box, const TextStyle& style, std::string text) {
  auto& f = addText(parent, metrics, std::move(name), style, box, std::move(text));
  f.setMouseEnabled(false);
  return f;
}

// Whole units: a text is clipped to its box, and a box on whole pixels clips fastest.
void centreVertically(TextField& f, const Rect& box) {
  const double h = std::ceil(f.textHeight() + 2 * TextField::kGutter);
  f.setBox(box.w, h);
  f.setY(box.y + std::floor((box.h - h) / 2));
}

Clip& buttonClip(DisplayObject& parent, std::string name, double x, double y, int frames) {
  auto& b = parent.make<Clip>(std::move(name), frames);
  b.setPosition(x, y);
  b.setMouseChildren(false);
  return b;
}

}  // namespace qx::converter::parts
