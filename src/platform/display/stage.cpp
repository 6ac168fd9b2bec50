/*
 * Turns pointer and key input into events, and keeps the hovered, pressed and focused objects and
 * the areas to redraw. Each pointer call with a position finds the topmost object there, brings
 * the hover state up to date and then dispatches, so out and over events come before the move,
 * down or up event. Key events start at the focused field, or at the stage when there is none.
 */
#include "platform/display/stage.h"

#include "platform/display/text_field.h"

namespace qx::platform {

Stage::Stage() : DisplayObject("stage") {}
Stage::~Stage() {
  focus_ = nullptr;
  hovered_ = nullptr;
  pressed_ = nullptr;
}

void Stage::setQuality(Quality q) {
  if (quality_ == q) return;
  quality_ = q;
  markDirty();
}

void Stage::setPixelScale(double scale) {
  // Written as a negation so that NaN is rejected too; scale <= 0 would let it through.
  if (!(scale > 0) || scale == pixelScale_) return;
  pixelScale_ = scale;
  markDirty();
}

void Stage::markArea(const Rect& changed) {
  // Once the whole stage is marked, single parts add nothing until clearDirty().
  if (dirty_ || changed.empty()) return;
  auto overlaps = [](const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
  };
  Rect grown = changed;
  // Join what overlaps; keep the rest apart, up to a few parts.
  for (auto it = areas_.begin(); it != areas_.end();) {
    if (overlaps(*it, grown)) {
      grown = grown.united(*it);
      it = areas_.erase(it);
    } else {
      ++it;
    }
  }
  areas_.push_back(grown);
  // A fifth separate part collapses the list into one box around them all, which keeps the list
  // short.
  if (areas_.size() > 4) {
    Rect all = areas_.front();
    for (const Rect& r : areas_) all = all.united(r);
    areas_.assign(1, all);
  }
}

void Stage::setFocus(TextField* field) {
  if (focus_ == field) return;
  // Set before the event, so a FocusIn listener already sees the new focus. A null field drops the
  // focus and raises nothing here.
  focus_ = field;
  markDirty();
  if (field) {
    Event e(EventType::FocusIn, true);
    field->dispatchEvent(e);
  }
}

// Counts the object itself as within root, and gives false for a null object, so forget() can pass
// unset pointers.
static bool within(const DisplayObject* o, const DisplayObject* root) {
  for (; o; o = o->parent()) {
    if (o == root) return true;
  }
  return false;
}

// Removing a parent also clears pointers to objects deep inside it. The parent links below the
// removed object must still stand when this is called.
void Stage::forget(const DisplayObject* gone) {
  if (within(focus_, gone)) focus_ = nullptr;
  if (within(hovered_, gone)) hovered_ = nullptr;
  if (within(pressed_, gone)) pressed_ = nullptr;
}

void Stage::dispatchPointer(DisplayObject* target, EventType type, double x, double y) {
  Event e(type, true);
  e.stageX = x;
  e.stageY = y;
  (target ? target : this)->dispatchEvent(e);
}

void Stage::updateHover(DisplayObject* now, double x, double y) {
  if (now == hovered_) return;
  DisplayObject* before = hovered_;
  // Stored before the events go out, so that a listener that asks for hovered() gets the new
  // object.
  hovered_ = now;
  if (before) dispatchPointer(before, EventType::MouseOut, x, y);
  // A listener of the out event may have removed the new object.
  if (hovered_ == now && now) dispatchPointer(now, EventType::MouseOver, x, y);
}

static DisplayObject* topAt(Stage& s, double x, double y) {
  // The stage has no transform of its own: test its children from the top.
  const auto& kids = s.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (DisplayObject* hit = (*it)->hitTest({x, y})) return hit;
  }
  return nullptr;
}

void Stage::pointerMove(double x, double y) {
  lastX_ = x;
  lastY_ = y;
  DisplayObject* hit = topAt(*this, x, y);
  updateHover(hit, x, y);
  // While an object is pressed it gets the moves even when the pointer has left it, so a drag is
  // not lost; hover still follows the pointer.
  DisplayObject* to = pressed_ ? pressed_ : hovered_;
  dispatchPointer(to, EventType::MouseMove, x, y);
}

void Stage::pointerDown(double x, double y) {
  DisplayObject* hit = topAt(*this, x, y);
  updateHover(hit, x, y);
  pressed_ = hit;
  dispatchPointer(hit, EventType::MouseDown, x, y);
  auto* field = dynamic_cast<TextField*>(hit);
  // A MouseDown listener may have taken the field off the stage; forget() then cleared pressed_,
  // and the field gets no focus.
  if (field && pressed_ == field && (field->editable() || field->selectable())) {
    if (field->editable()) {
      Event activating(EventType::SoftKeyboardActivating, true, true);
      field->dispatchEvent(activating);
    }
    setFocus(field);
    field->setCaret(field->indexAtPoint(field->globalToLocal({x, y})));
  }
}

void Stage::pointerUp(double x, double y) {
  DisplayObject* hit = topAt(*this, x, y);
  updateHover(hit, x, y);
  dispatchPointer(hit, EventType::MouseUp, x, y);
  // Cleared only after MouseUp, so its listeners can still ask what was pressed.
  pressed_ = nullptr;
}

void Stage::pointerLeave() {
  // Leaving brings no position of its own, so the out event carries that of the last
  // pointerMove().
  if (hovered_) updateHover(nullptr, lastX_, lastY_);
}

bool Stage::keyDown(int keyCode) {
  Event e(EventType::KeyDown, true, true);
  e.keyCode = keyCode;
  DisplayObject* target = focus_ ? static_cast<DisplayObject*>(focus_) : this;
  target->dispatchEvent(e);
  if (e.isDefaultPrevented()) return false;
  // The focus is read again because a KeyDown listener may have moved or dropped it; the key then
  // edits the field focused now.
  if (focus_ && focus_->editable()) {
    switch (keyCode) {
      case keys::Backspace: focus_->userBackspace(); break;
      case keys::Delete: focus_->userDelete(); break;
      case keys::Left: focus_->userMoveCaret(-1); break;
      case keys::Right: focus_->userMoveCaret(1); break;
      case keys::Home: focus_->userCaretHome(); break;
      case keys::End: focus_->userCaretEnd(); break;
      default: break;
    }
  }
  return true;
}

void Stage::textInput(const std::string& utf8) {
  if (focus_ && focus_->editable()) focus_->userInsert(utf8);
}

}  // namespace qx::platform
