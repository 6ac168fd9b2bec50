#include "platform/display/stage.h"

#include <algorithm>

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

bool Stage::shown(const DisplayObject* o) {
  if (!o) return false;
  for (; o; o = o->parent()) {
    if (!o->visible() || !o->presentInParent()) return false;
    if (dynamic_cast<const Stage*>(o)) return true;
  }
  return false;  // not on a stage
}

void Stage::checkFocus() {
  if (focus_ && !shown(focus_)) {
    focus_ = nullptr;
    markDirty();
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

// True when nothing drawn above the field covers its middle. A field under a veil or an
// overlay is out of the user's reach: it takes no typed text and no editing key.
static bool uncovered(Stage& s, const TextField& field) {
  Point middle = field.localToGlobal({field.boxWidth() / 2, field.boxHeight() / 2});
  for (DisplayObject* top = topAt(s, middle.x, middle.y); top; top = top->parent()) {
    if (top == &field) return true;
  }
  return false;
}

void Stage::pointerMove(double x, double y) {
  lastX_ = x;
  lastY_ = y;
  pointerIn_ = true;
  DisplayObject* hit = topAt(*this, x, y);
  updateHover(hit, x, y);
  DisplayObject* to = pressed_ ? pressed_ : hovered_;
  dispatchPointer(to, EventType::MouseMove, x, y);
  // A drag that began on the focused field selects from where it was pressed.
  if (pressed_ && pressed_ == focus_ && shown(focus_)) {
    focus_->extendSelection(focus_->indexAtPoint(focus_->globalToLocal({x, y})));
  }
}

void Stage::pointerDown(double x, double y, int clicks) {
  lastX_ = x;
  lastY_ = y;
  pointerIn_ = true;
  DisplayObject* hit = topAt(*this, x, y);
  updateHover(hit, x, y);
  pressed_ = hit;
  dispatchPointer(hit, EventType::MouseDown, x, y);
  auto* field = dynamic_cast<TextField*>(hit);
  if (field && pressed_ == field && (field->editable() || field->selectable())) {
    if (field->editable()) {
      Event activating(EventType::SoftKeyboardActivating, true, true);
      field->dispatchEvent(activating);
    }
    setFocus(field);
    int index = field->indexAtPoint(field->globalToLocal({x, y}));
    if (clicks >= 3) {
      field->selectAll();
    } else if (clicks == 2) {
      field->selectWordAt(index);
    } else {
      field->setCaret(index);
    }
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
  pointerIn_ = false;
  if (hovered_) updateHover(nullptr, lastX_, lastY_);
}

void Stage::wheel(double x, double y, double deltaX, double deltaY) {
  Event e(EventType::MouseWheel, true);
  e.stageX = x;
  e.stageY = y;
  e.deltaX = deltaX;
  e.deltaY = deltaY;
  lastX_ = x;
  lastY_ = y;
  pointerIn_ = true;
  DisplayObject* hit = topAt(*this, x, y);
  (hit ? hit : this)->dispatchEvent(e);
}

bool Stage::keyDown(int keyCode, Modifiers mods, bool repeat) {
  checkFocus();
  auto event = [&](EventType type) {
    Event e(type, true, true);
    e.keyCode = keyCode;
    e.shiftKey = mods.shift;
    e.ctrlKey = mods.ctrl;
    return e;
  };
  // What is under the pointer now: a list may have scrolled other rows under it since it
  // last moved.
  if (DisplayObject* under = pointerIn_ ? topAt(*this, lastX_, lastY_) : nullptr) {
    Event over = event(EventType::HoverKeyDown);
    under->dispatchEvent(over);
    if (over.isDefaultPrevented()) return false;
  }
  if (!repeat) {
    Event e = event(EventType::KeyDown);
    DisplayObject* target = focus_ ? static_cast<DisplayObject*>(focus_) : this;
    target->dispatchEvent(e);
    if (e.isDefaultPrevented()) return false;
    // A listener may have hidden the field or moved the focus.
    checkFocus();
  }
  if (keyCode == keys::Tab) {
    focusNext(mods.shift);
    return true;
  }
  if (!focus_ || !(focus_->editable() || focus_->selectable())) return true;
  if (!uncovered(*this, *focus_)) return true;
  switch (keyCode) {
    case keys::Backspace: focus_->userBackspace(); break;
    case keys::Delete: focus_->userDelete(); break;
    case keys::Left: focus_->userMoveCaret(-1, mods.shift); break;
    case keys::Right: focus_->userMoveCaret(1, mods.shift); break;
    case keys::Home: focus_->userCaretHome(mods.shift); break;
    case keys::End: focus_->userCaretEnd(mods.shift); break;
    default: break;
  }
  return true;
}

void Stage::textInput(const std::string& utf8) {
  checkFocus();
  if (focus_ && focus_->editable() && uncovered(*this, *focus_)) focus_->userInsert(utf8);
}

std::optional<std::string> Stage::copySelection() {
  checkFocus();
  if (!focus_ || !focus_->hasSelection()) return std::nullopt;
  return focus_->selectedText();
}

std::optional<std::string> Stage::cutSelection() {
  std::optional<std::string> text = copySelection();
  if (!text) return std::nullopt;
  // A read-only field gives its selection but keeps its text, and so does a covered one.
  if (uncovered(*this, *focus_)) focus_->userDeleteSelection();
  return text;
}

void Stage::paste(const std::string& utf8) { textInput(utf8); }

void Stage::selectAll() {
  checkFocus();
  if (focus_) focus_->selectAll();
}

namespace {

// The editable fields of the screen in view, in the order of the display tree: shown, and not
// covered at their middle by something drawn above them.
void collectTabStops(Stage& stage, DisplayObject& o, std::vector<TextField*>& out) {
  if (!o.visible() || !o.presentInParent()) return;
  if (auto* field = dynamic_cast<TextField*>(&o); field && field->editable()) {
    if (uncovered(stage, *field)) out.push_back(field);
  }
  for (const auto& c : o.children()) collectTabStops(stage, *c, out);
}

}  // namespace

bool Stage::focusNext(bool backwards) {
  checkFocus();
  std::vector<TextField*> stops;
  collectTabStops(*this, *this, stops);
  if (stops.empty()) return false;
  auto at = std::find(stops.begin(), stops.end(), focus_);
  std::size_t n = stops.size(), i;
  if (at == stops.end()) {
    i = backwards ? n - 1 : 0;
  } else {
    std::size_t k = static_cast<std::size_t>(at - stops.begin());
    i = backwards ? (k + n - 1) % n : (k + 1) % n;
  }
  TextField* next = stops[i];
  setFocus(next);
  // The focus handlers may have changed the screen; the field is selected only if it stayed.
  if (focus_ == next) next->selectAll();
  return true;
}

}  // namespace qx::platform
