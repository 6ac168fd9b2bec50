/*
 * Paints the bar's band and edge lines, centres the title across the full width and sets a button
 * at either end. A button whose text changes calls back into arrange, because the right button's
 * position depends on its face width.
 */
#include "platform/ui/title_bar.h"

#include "platform/ui/theme.h"

namespace qx::platform::ui {

TitleBar::TitleBar(const TextMetrics& metrics, double w) : DisplayObject("titleBar"), width_(w) {
  auto& face = make<Shape>("face");
  Paint band;
  band.gradient = Gradient{theme::kBarTop, theme::kBarBottom};
  face.rect(0, 0, width_, theme::kBarHeight, band);
  face.rect(0, 0, width_, 1, Paint::solid(theme::kBarHighlight));
  face.rect(0, theme::kBarHeight - 1, width_, 1, Paint::solid(theme::kBarShadow));

  title_ = &make<TextField>(metrics, "title");
  title_->setSelectable(false);
  title_->setMouseEnabled(false);
  TextFormat f;
  f.size = theme::kTitleSize;
  f.color = theme::kTitleColour;
  f.align = Align::Center;
  title_->setDefaultTextFormat(f);
  double boxHeight = 28;
  title_->setBox(width_, boxHeight);
  title_->setY((theme::kBarHeight - boxHeight) / 2);

  back_ = &make<TitleButton>(metrics, "backButton");
  back_->setText("Back");
  back_->setVisible(false);
  right_ = &make<TitleButton>(metrics, "rightButton");
  right_->setVisible(false);
  // Set only once both buttons exist, since arrange reads both. The "Back" text above therefore
  // triggers no callback, and the call below does the first placing.
  back_->onResize([this] { arrange(); });
  right_->onResize([this] { arrange(); });
  arrange();
}

void TitleBar::setTitle(std::string text) { title_->setText(std::move(text)); }

void TitleBar::arrange() {
  double y = (theme::kBarHeight - theme::kButtonHeight) / 2;
  back_->setPosition(theme::kButtonMargin, y);
  // Measured from the right edge: a face 60 wide in a bar 320 wide starts at 320 - 7 - 60 = 253.
  right_->setPosition(width_ - theme::kButtonMargin - right_->faceWidth(), y);
}

}  // namespace qx::platform::ui
