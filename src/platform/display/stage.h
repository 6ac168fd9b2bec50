// The stage: the 800 x 480 design area at the root of the display tree. It turns pointer and
// key input into events, keeps the keyboard focus and knows when it must be drawn again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"

namespace qx::platform {

class TextField;

enum class Quality { Low, High };

class Stage : public DisplayObject {
 public:
  static constexpr double kWidth = 800;
  static constexpr double kHeight = 480;

  Stage();
  ~Stage() override;

  Quality quality() const { return quality_; }
  void setQuality(Quality q);

  // Device pixels per design unit where the stage is shown (the window sets it as it fits the
  // stage in); a change that draws the same pixels at that scale needs no redraw.
  double pixelScale() const { return pixelScale_; }
  void setPixelScale(double scale);

  // Keyboard focus: a text field, or nothing.
  TextField* focus() const { return focus_; }
  // Gives the focus (raises FocusIn on the field when it did not have it).
  void setFocus(TextField* field);

  // Pointer input in stage coordinates.
  void pointerMove(double x, double y);
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  void pointerLeave();
  DisplayObject* hovered() const { return hovered_; }
  DisplayObject* pressed() const { return pressed_; }

  // Key input: KeyDown travels from the focused field (or the stage) up to the stage; unless
  // its default action is prevented, editing keys then act on the focused editable field.
  // Returns false when the default action was prevented.
  bool keyDown(int keyCode);
  // Typed text goes to the focused editable field at its caret.
  void textInput(const std::string& utf8);

  // True when something changed since the last draw.
  bool dirty() const { return dirty_ || !areas_.empty(); }
  // The whole stage must be drawn again.
  void markDirty() { dirty_ = true; }
  // Only this part of the stage (in stage coordinates) changed.
  void markArea(const Rect& changed);
  // What must be drawn again: some parts of the stage, or nothing for all of it.
  std::optional<std::vector<Rect>> dirtyAreas() const {
    if (dirty_ || areas_.empty()) return std::nullopt;
    return areas_;
  }
  void clearDirty() {
    dirty_ = false;
    areas_.clear();
  }

  // Called when an object leaves the tree, so the stage forgets it.
  void forget(const DisplayObject* gone);

 private:
  void dispatchPointer(DisplayObject* target, EventType type, double x, double y);
  void updateHover(DisplayObject* now, double x, double y);

  Quality quality_ = Quality::High;
  double pixelScale_ = 1;
  TextField* focus_ = nullptr;
  DisplayObject* hovered_ = nullptr;
  DisplayObject* pressed_ = nullptr;
  bool dirty_ = true;
  std::vector<Rect> areas_;  // apart, so that two far corners do not make one wide band
  double lastX_ = -1, lastY_ = -1;
};

}  // namespace qx::platform
