/*
 * Draws a button from two pieces of state, its text and whether it is held. Each change to either
 * is followed by redraw, which rebuilds label and face and works out the width the bar needs to
 * place the button.
 */
#include "platform/ui/title_button.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/theme.h"

namespace qx::platform::ui {

namespace {

RunStyle buttonStyle() {
  RunStyle s;
  s.size = theme::kButtonTextSize;
  s.color = theme::kButtonText;
  s.bold = true;
  return s;
}

}  // namespace

TitleButton::TitleButton(const TextMetrics& metrics, std::string name)
    : DisplayObject(std::move(name)), metrics_(metrics) {
  face_ = &make<Shape>("face");
  label_ = &make<RichText>(metrics_, "label");
  label_->setMouseEnabled(false);
  setMouseChildren(false);
  addEventListener(EventType::MouseDown, this, &TitleButton::onDown);
  addEventListener(EventType::MouseUp, this, &TitleButton::onRelease);
  addEventListener(EventType::MouseOut, this, &TitleButton::onRelease);
  redraw();
}

void TitleButton::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  redraw();
  // Must follow redraw, which updates faceWidth_. It runs for each new text, even one that leaves
  // the width as it was.
  if (onResize_) onResize_();
}

void TitleButton::onDown(Event&) {
  held_ = true;
  redraw();
}

void TitleButton::onRelease(Event&) {
  // MouseOut also arrives when the pointer crosses the button without a press; nothing has changed
  // then, so no repaint is needed.
  if (!held_) return;
  held_ = false;
  redraw();
}

void TitleButton::redraw() {
  label_->setRuns({{text_, buttonStyle()}});
  TextExtent e = text_.empty() ? TextExtent{} : label_->extent();
  // A text 50.3 wide gives 51 + 20 = 71; one 12 wide would give 32 and is raised to the minimum of
  // 44.
  faceWidth_ = std::max(theme::kButtonMinWidth, std::ceil(e.width) + 2 * theme::kButtonPadding);
  label_->setPosition(std::round((faceWidth_ - e.width) / 2),
                      std::round((theme::kButtonHeight - e.height) / 2));
  face_->clear();
  // The touch area: the bar's whole height and a margin's width either side, drawn clear.
  double top = (theme::kBarHeight - theme::kButtonHeight) / 2;
  face_->rect(-theme::kButtonMargin, -top, faceWidth_ + 2 * theme::kButtonMargin, theme::kBarHeight,
              Paint::solid(0, 0));
  Paint p;
  p.gradient = held_ ? Gradient{theme::kButtonPressedTop, theme::kButtonPressedBottom}
                     : Gradient{theme::kButtonTop, theme::kButtonBottom};
  p.withStroke(theme::kButtonEdge, 1);
  // The half-unit inset keeps the one-unit stroke within the face's own width and height.
  face_->roundRect(0.5, 0.5, faceWidth_ - 1, theme::kButtonHeight - 1, theme::kButtonRadius, p);
  // A faint light line under the top edge gives the face some depth.
  if (!held_) {
    face_->roundRect(1.5, 1.5, faceWidth_ - 3, theme::kButtonHeight - 3, theme::kButtonRadius - 1,
                     Paint::outline(0xFFFFFF, 1, 0.12));
  }
}

}  // namespace qx::platform::ui
