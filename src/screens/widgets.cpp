/*
 * Builds the text boxes, panels and buttons that screens are put together from. addLine works out
 * a box and goes through addText to makeText, so both share one read-only set-up; addButton
 * combines a rounded panel and a line in one container. The parent takes ownership of what is
 * added, and the returned reference lets the caller adjust it.
 */
#include "screens/widgets.h"

#include "screens/look.h"

namespace qx::screens {

using namespace platform;

namespace {

TextFormat formatOf(const TextStyle& s) {
  TextFormat f;
  f.face = kDefaultFace;
  f.size = s.size;
  f.color = s.color;
  f.bold = s.bold;
  f.align = s.align;
  return f;
}

}  // namespace

std::unique_ptr<TextField> makeText(const TextMetrics& metrics, std::string name,
                                    const TextStyle& style, Rect box, std::string text) {
  auto t = std::make_unique<TextField>(metrics, std::move(name));
  t->setType(TextFieldType::Dynamic);
  t->setSelectable(false);
  t->setPosition(box.x, box.y);
  t->setBox(box.w, box.h);
  t->setDefaultTextFormat(formatOf(style));
  t->setWordWrap(style.wrap);
  t->setText(std::move(text));
  return t;
}

TextField& addText(DisplayObject& parent, const TextMetrics& metrics, std::string name,
                   const TextStyle& style, Rect box, std::string text) {
  return parent.addChild(makeText(metrics, std::move(name), style, box, std::move(text)));
}

// Measures a sample with a tall letter and a descender, so the height suits any caption of that
// size and weight, then adds the gutter above and below.
double lineHeight(const TextMetrics& metrics, const TextStyle& style) {
  TextLayoutRequest req;
  RunStyle rs;
  rs.size = style.size;
  rs.bold = style.bold;
  req.runs.push_back({"Hg", rs});
  return metrics.measure(req).height + 2 * TextField::kGutter;
}

TextField& addLine(DisplayObject& parent, const TextMetrics& metrics, std::string name,
                   const TextStyle& style, double x, double centreY, double width,
                   std::string text) {
  double h = lineHeight(metrics, style);
  // The box starts half its height above the centre: with centreY 30 and a height of 34 its top is
  // at 13.
  return addText(parent, metrics, std::move(name), style, {x, centreY - h / 2, width, h},
                 std::move(text));
}

Shape& addRoundRect(DisplayObject& parent, std::string name, Rect r, double radius,
                    const Paint& paint) {
  auto& s = parent.make<Shape>(std::move(name));
  s.roundRect(r.x, r.y, r.w, r.h, radius, paint);
  return s;
}

Paint gradientPaint(Rgb top, Rgb bottom) {
  Paint p;
  p.gradient = Gradient{top, bottom};
  return p;
}

DisplayObject& addButton(DisplayObject& parent, const TextMetrics& metrics, std::string name,
                         Rect r, const std::string& caption, Rgb top, Rgb bottom,
                         const TextStyle& captionStyle) {
  auto& b = parent.make<DisplayObject>(std::move(name));
  b.setPosition(r.x, r.y);
  b.setMouseChildren(false);
  // The container already stands at the rectangle's corner, so its parts are placed from 0, 0;
  // adding r.x or r.y here would shift them twice.
  addRoundRect(b, "fond", {0, 0, r.w, r.h}, look::kRadius,
               gradientPaint(top, bottom).withStroke(look::kWhite, 1, 0.12));
  if (!caption.empty()) {
    // A copy, so that centring the caption leaves the caller's style as it was.
    TextStyle s = captionStyle;
    s.align = Align::Center;
    addLine(b, metrics, "texte", s, 0, r.h / 2, r.w, caption);
  }
  return b;
}

}  // namespace qx::screens
