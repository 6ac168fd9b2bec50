// A button of the title bar: a rounded face with a text, pressed look while held, and a touch
// area that takes the bar's whole height. Its release is the pointer's MouseUp on it.
#pragma once

#include <functional>
#include <string>

#include "platform/display/shape.h"
#include "platform/display/text_field.h"

namespace qx::platform::ui {

class TitleButton : public DisplayObject {
 public:
  TitleButton(const TextMetrics& metrics, std::string name);

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // The face's width, from its text.
  double faceWidth() const { return faceWidth_; }
  bool held() const { return held_; }
  // Called when the width changed, so that the bar can place the button again.
  void onResize(std::function<void()> fn) { onResize_ = std::move(fn); }

 private:
  void redraw();
  void onDown(Event&);
  void onRelease(Event&);

  const TextMetrics& metrics_;
  Shape* face_;
  RichText* label_;
  std::string text_;
  double faceWidth_ = 0;
  bool held_ = false;
  std::function<void()> onResize_;
};

}  // namespace qx::platform::ui
