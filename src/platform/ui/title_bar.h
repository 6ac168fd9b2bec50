// The title bar across the top of a navigation view: a dark band with the title centred in
// white, a back button at the left and a right button at the right.
#pragma once

#include <string>

#include "platform/display/text_field.h"
#include "platform/ui/title_button.h"

namespace qx::platform::ui {

class TitleBar : public DisplayObject {
 public:
  TitleBar(const TextMetrics& metrics, double w);

  const std::string& title() const { return title_->text(); }
  void setTitle(std::string text);
  const TextField& titleField() const { return *title_; }

  TitleButton& backButton() { return *back_; }
  TitleButton& rightButton() { return *right_; }
  double barWidth() const { return width_; }

 private:
  void arrange();

  double width_;
  TextField* title_;
  TitleButton* back_;
  TitleButton* right_;
};

}  // namespace qx::platform::ui
