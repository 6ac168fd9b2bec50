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

  // Keyboard focus: a text field, or nothing. A field that stops being shown (it or one of its
  // parents hidden, absent on its parent's frame, taken off the stage) loses the focus.
  TextField* focus() const { return focus_; }
  // Gives the focus (raises FocusIn on the field when it did not have it).
  void setFocus(TextField* field);
  // Takes the focus from a field that is not shown any more.
  void checkFocus();
  // True when the object and all its parents up to the stage are shown.
  static bool shown(const DisplayObject* o);

  // Pointer input in stage coordinates. A press on a text field that takes the focus places
  // the caret; a second click of a double-click selects the word, a third the whole text, and
  // a move with the button held selects from where it was pressed.
  void pointerMove(double x, double y);
  void pointerDown(double x, double y, int clicks = 1);
  void pointerUp(double x, double y);
  void pointerLeave();
  // A turn of the wheel (or a touchpad's two-finger scroll) at a point: MouseWheel travels up
  // from the object there, in notches, positive up and to the right.
  void wheel(double x, double y, double deltaX, double deltaY);
  DisplayObject* hovered() const { return hovered_; }
  DisplayObject* pressed() const { return pressed_; }

  // Key input. HoverKeyDown first travels up from the object under the pointer (where it last
  // was, over what is there now); a listener that prevents its default takes the key. Then
  // KeyDown travels from the focused field (or the stage) up to the stage, once per press: a
  // key held down (`repeat`) is not heard again, only its editing action repeats. Unless a
  // listener prevents the default, the key then acts on the focused field (caret keys, Shift
  // to select, Backspace and Delete), and Tab moves the focus. Returns false when the default
  // action was prevented. A focused field covered at its middle by something drawn above it
  // (a veil, an overlay) is not edited, by keys or by text.
  bool keyDown(int keyCode, Modifiers mods = {}, bool repeat = false);
  // Typed text goes to the focused editable field at its caret, replacing the selection;
  // nowhere while the field is covered.
  void textInput(const std::string& utf8);

  // The clipboard shortcuts and Select all, on the focused field. A cut and a paste are user
  // edits (they raise TextInput); copy and cut give nothing without a selection.
  std::optional<std::string> copySelection();
  std::optional<std::string> cutSelection();
  void paste(const std::string& utf8);
  void selectAll();
  // Tab and Shift+Tab: the next (or previous) editable field of the screen in view, in the
  // order of the display tree, with its text selected. False when there is none.
  bool focusNext(bool backwards);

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
  bool pointerIn_ = false;  // the pointer is over the stage at (lastX_, lastY_)
};

}  // namespace qx::platform
