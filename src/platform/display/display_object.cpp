/*
 * Keeps the display tree: an object owns its children and points back to its parent, and the stage
 * is found by climbing to the root. Setters store a value, then climb through invalidate, which
 * marks the stage only if every object on the way is shown. Pointer tests go down the tree,
 * converting the point at each level, while bubbling events go up it. Adding or removing a child
 * tells its whole subtree when the parent is on a stage.
 */
#include "platform/display/display_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/display/clip.h"
#include "platform/display/stage.h"

namespace qx::platform {

// Null when the current target is not a display object.
DisplayObject* Event::currentObject() const { return dynamic_cast<DisplayObject*>(currentTarget); }

DisplayObject::DisplayObject(std::string name) : name_(std::move(name)) {}

DisplayObject::~DisplayObject() {
  // Children go first so that they can still tell the stage to forget them.
  children_.clear();
}

void DisplayObject::setX(double v) {
  // An unchanged value returns early, so placing an object where it already stands causes no
  // redraw.
  if (x_ == v) return;
  x_ = v;
  invalidate();
}
void DisplayObject::setY(double v) {
  if (y_ == v) return;
  y_ = v;
  invalidate();
}
void DisplayObject::setPosition(double px, double py) {
  setX(px);
  setY(py);
}
void DisplayObject::setRotation(double degrees) {
  rotation_ = degrees;
  invalidate();
}
void DisplayObject::setScale(double sx, double sy) {
  scaleX_ = sx;
  scaleY_ = sy;
  invalidate();
}
void DisplayObject::setAlpha(double a) {
  alpha_ = std::clamp(a, 0.0, 1.0);
  invalidate();
}

Matrix DisplayObject::transform() const {
  // Read from the end: a point is scaled first, then rotated, then moved, so the position is not
  // affected by the object's own scale or rotation.
  return Matrix::translate(x_, y_)
      .after(Matrix::rotate(rotation_ * std::numbers::pi / 180.0))
      .after(Matrix::scale(scaleX_, scaleY_));
}

void DisplayObject::setTransform(const Matrix& m) {
  x_ = m.tx;
  y_ = m.ty;
  scaleX_ = std::hypot(m.a, m.b);
  rotation_ = std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
  // A negative determinant means a mirror image, which is stored as a negative scaleY. For a = -1,
  // d = 1 and b = c = 0, this gives scaleX 1, rotation 180 and scaleY -1, which transform() turns
  // back into the same matrix.
  double det = m.a * m.d - m.b * m.c;
  scaleY_ = (det < 0 ? -1 : 1) * std::hypot(m.c, m.d);
  invalidate();
}

void DisplayObject::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  // invalidate() on an object just hidden would stop at once, leaving its old pixels on the stage,
  // so the parent is asked instead.
  invalidateParent();
}

Rect DisplayObject::localBounds() const {
  Rect r = contentBounds();
  for (const auto& c : children_) {
    // Hidden children and those absent on the current frame add nothing to the size.
    if (!c->visible_ || !c->presentInParent()) continue;
    r = r.united(c->transform().mapRect(c->localBounds()));
  }
  if (clipRect_ && !r.empty()) {
    double l = std::max(r.x, clipRect_->x), t = std::max(r.y, clipRect_->y);
    double rr = std::min(r.right(), clipRect_->right()), b = std::min(r.bottom(), clipRect_->bottom());
    // Content from 0 to 100 under a clip from 20 to 50 leaves x 20 and width 30; with no overlap
    // the result is an empty rectangle.
    r = rr > l && b > t ? Rect{l, t, rr - l, b - t} : Rect{};
  }
  return r;
}

double DisplayObject::width() const {
  return transform().mapRect(localBounds()).w;
}
double DisplayObject::height() const {
  return transform().mapRect(localBounds()).h;
}
void DisplayObject::setWidth(double w) {
  // Measured before scaling, so the result does not build on the old scale: 50 units set to 100
  // give a scaleX of 2. An object without width keeps its scale, which avoids a division by zero.
  double own = localBounds().w;
  if (own > 0) setScale(w / own, scaleY_);
}
void DisplayObject::setHeight(double h) {
  double own = localBounds().h;
  if (own > 0) setScale(scaleX_, h / own);
}

DisplayObject* DisplayObject::childAt(std::size_t i) const {
  return i < children_.size() ? children_[i].get() : nullptr;
}

void DisplayObject::adopt(std::unique_ptr<DisplayObject> child, std::size_t index) {
  child->parent_ = this;
  DisplayObject* raw = child.get();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  invalidate();
  // Comes after the insertion, so that handlers find the child in its place; `raw` is needed
  // because `child` has been moved from.
  if (onStage()) raw->notifyStage(true);
}

std::unique_ptr<DisplayObject> DisplayObject::removeChild(DisplayObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  // Both are read while the child is still linked; they decide below who is told of the removal.
  bool wasOnStage = onStage();
  Stage* st = stage();
  std::unique_ptr<DisplayObject> out = std::move(*it);
  children_.erase(it);
  if (st) {
    // The stage drops its references to the child before ownership passes to the caller, who may
    // destroy it at once.
    st->forget(out.get());
    st->markDirty();
  }
  out->parent_ = nullptr;
  if (hitArea_ == child) hitArea_ = nullptr;
  // Sent once the parent link is cut, so a handler that asks the removed child for its stage gets
  // null.
  if (wasOnStage) out->notifyStage(false);
  return out;
}

// The returned owners are dropped, so children are destroyed one by one, topmost first, unlike
// with removeChild, where the caller may keep the child.
void DisplayObject::removeChildren() {
  while (!children_.empty()) removeChild(children_.back().get());
}

std::size_t DisplayObject::childIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == child) return i;
  }
  // The number of children, one past the last index, means not found.
  return children_.size();
}

DisplayObject* DisplayObject::childByName(std::string_view n) const {
  for (const auto& c : children_) {
    if (c->name_ == n) return c.get();
  }
  return nullptr;
}

DisplayObject* DisplayObject::find(std::string_view path) const {
  const DisplayObject* at = this;
  // For "b_length.fond" the first turn moves to b_length and leaves "fond"; the second finds no
  // dot and ends there. An empty path gives the object itself, and among children of the same name
  // the first is taken.
  while (!path.empty()) {
    std::size_t dot = path.find('.');
    std::string_view part = path.substr(0, dot);
    at = at->childByName(part);
    if (!at) return nullptr;
    if (dot == std::string_view::npos) break;
    path.remove_prefix(dot + 1);
  }
  return const_cast<DisplayObject*>(at);
}

std::string DisplayObject::path() const {
  std::string p;
  // Stops before the root, so the root's own path is empty.
  for (const DisplayObject* o = this; o && o->parent_; o = o->parent_) {
    p = p.empty() ? o->name_ : o->name_ + "." + p;
  }
  return p;
}

Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  // A tree whose root is not a Stage gives null, which is how onStage() tells a detached object.
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

void DisplayObject::setHitArea(DisplayObject* area) {
  hitArea_ = area;
  invalidate();
}

void DisplayObject::setTint(std::optional<Rgb> color) {
  if (tint_ == color) return;
  tint_ = color;
  invalidate();
}

double glowReach(const std::vector<GlowFilter>& filters) {
  double reach = 0;
  // Each pass spreads the glow by up to the blur size again: a blur of 6 with quality 2 reaches
  // 12.
  for (const GlowFilter& g : filters) reach = std::max(reach, std::max(g.blurX, g.blurY) * g.quality);
  return reach;
}

int glowBlurRadius(double blur, double pixelScale) {
  // At scale 1 a size of 6 gives 2.5, rounded away from zero to radius 3; a size of 0 gives -0.5,
  // rounded to -1 and raised to 0.
  return std::max(0, static_cast<int>(std::lround((blur * pixelScale - 1) / 2)));
}

double glowBlurStep(double pixelScale) {
  // The radius steps up where (size - 1) / 2 reaches a half: at sizes 2, 4, 6, ... pixels.
  return 2 / pixelScale;
}

bool glowsDrawAlike(const std::vector<GlowFilter>& a, const std::vector<GlowFilter>& b,
                    double pixelScale) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    GlowFilter x = a[i], y = b[i];
    if (glowBlurRadius(x.blurX, pixelScale) != glowBlurRadius(y.blurX, pixelScale) ||
        glowBlurRadius(x.blurY, pixelScale) != glowBlurRadius(y.blurY, pixelScale)) {
      return false;
    }
    // With the radii known to be equal, the blur sizes are levelled out so that == compares only
    // the other settings. At scale 1, blurs of 6 and 7.5 both have radius 3 and count as alike.
    x.blurX = y.blurX;
    x.blurY = y.blurY;
    if (!(x == y)) return false;
  }
  return true;
}

void DisplayObject::setFilters(std::vector<GlowFilter> f) {
  if (filters_ == f) return;
  // A new glow changes the pixels around the object only: that part of the stage is drawn
  // again (the glow pulse of the arrows runs for the whole run). Where a parent is drawn through
  // a group of its own, the whole stage is.
  bool grouped = false;
  for (const DisplayObject* p = parent_; p; p = p->parent_) {
    if (!p->filters_.empty() || p->alpha_ < 1 || p->tint_) grouped = true;
  }
  // The larger of the old and new reach, so that the area also covers the pixels a shrinking glow
  // leaves behind; 2 units are added as a margin.
  double reach = std::max(glowReach(filters_), glowReach(f)) + 2;
  std::vector<GlowFilter> old = std::exchange(filters_, std::move(f));
  Stage* s = stage();
  if (!s || grouped || rotation_ != 0) {
    invalidate();
    return;
  }
  for (const DisplayObject* o = this; o->parent_; o = o->parent_) {
    // Nothing is drawn for a hidden object, but the new filters are already stored for when it
    // shows.
    if (!o->visible_ || !o->presentInParent()) return;
  }
  Matrix toStage = concatenatedTransform();
  // The square root of the area factor, a single mean scale: 2 across and 8 down give 4.
  const double scale = std::sqrt(std::abs(toStage.a * toStage.d - toStage.b * toStage.c));
  // A blur that moved within its step draws the very same pixels: nothing to draw again.
  if (glowsDrawAlike(old, filters_, scale * s->pixelScale())) return;
  reach *= scale;
  Rect box = toStage.mapRect(localBounds());
  s->markArea({box.x - reach, box.y - reach, box.w + 2 * reach, box.h + 2 * reach});
}

void DisplayObject::setFrames(int from, int to) {
  frameFrom_ = from;
  frameTo_ = to;
  invalidateParent();
}

void DisplayObject::setClipRect(std::optional<Rect> r) {
  if (clipRect_ == r) return;
  clipRect_ = r;
  invalidate();
}

bool DisplayObject::presentInParent() const {
  // A frameFrom_ of 0 is the default, present on all frames; under a parent that is not a clip the
  // range has no effect.
  if (frameFrom_ == 0) return true;
  auto* clip = dynamic_cast<const Clip*>(parent_);
  if (!clip) return true;
  int f = clip->currentFrame();
  return f >= frameFrom_ && f <= frameTo_;
}

Matrix DisplayObject::concatenatedTransform() const {
  Matrix m;
  // Each parent's transform is applied after those below it. The root's own is left out, so the
  // result is in the root's coordinates.
  for (const DisplayObject* o = this; o && o->parent_; o = o->parent_) m = o->transform().after(m);
  return m;
}

Point DisplayObject::globalToLocal(Point p) const {
  return concatenatedTransform().inverted().apply(p);
}
Point DisplayObject::localToGlobal(Point p) const { return concatenatedTransform().apply(p); }

DisplayObject* DisplayObject::hitTest(Point inParent) {
  if (!visible_ || !presentInParent()) return nullptr;
  Point local = transform().inverted().apply(inParent);
  if (clipRect_ && !clipRect_->contains(local.x, local.y)) return nullptr;
  // A hit in the area answers for the whole object before any child is tried; a miss falls through
  // to the children and the object's own content.
  if (hitArea_) {
    Matrix areaToStage = hitArea_->concatenatedTransform();
    Matrix meToStage = concatenatedTransform();
    // The hit area may sit anywhere in the tree: compare in stage coordinates.
    Point stagePt = meToStage.apply(local);
    Point inArea = areaToStage.inverted().apply(stagePt);
    if (hitArea_->localBounds().contains(inArea.x, inArea.y)) {
      return mouseEnabled_ ? this : nullptr;
    }
  }
  // Children are painted first to last, so the search runs backwards to meet the topmost first.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    DisplayObject* c = it->get();
    if (c == hitArea_) continue;
    if (DisplayObject* hit = c->hitTest(local)) {
      // A child was hit but may not answer itself: the object takes the hit, or nobody in this
      // subtree does if its mouse is off.
      if (!mouseChildren_) return mouseEnabled_ ? this : nullptr;
      return hit;
    }
  }
  if (mouseEnabled_ && hitContent(local)) return this;
  return nullptr;
}

bool DisplayObject::dispatchEvent(Event& e) {
  e.target = this;
  // The path is fixed before any handler runs; a handler may take objects of it out of the tree
  // or destroy them, and those destroyed are skipped.
  std::vector<std::pair<DisplayObject*, std::weak_ptr<const bool>>> path;
  // The weak token tells later whether the object still exists without keeping it alive.
  path.emplace_back(this, lifeToken());
  if (e.bubbles) {
    for (DisplayObject* p = parent_; p; p = p->parent_) path.emplace_back(p, p->lifeToken());
  }
  for (auto& [object, life] : path) {
    if (e.propagationStopped()) break;
    if (life.expired()) continue;
    object->dispatchHere(e);
  }
  // Uses only the event, since a handler may have destroyed this object by now. False means that a
  // handler prevented the default action.
  return !e.isDefaultPrevented();
}

void DisplayObject::invalidate() const {
  // A change to something that is not shown changes no pixel: an animation of a hidden object
  // does not make the window draw.
  const DisplayObject* o = this;
  for (; o->parent_; o = o->parent_) {
    if (!o->visible_ || !o->presentInParent()) return;
  }
  // The loop stops at the root without testing it, so its visibility is checked here.
  if (!o->visible_) return;
  if (auto* s = dynamic_cast<const Stage*>(o)) const_cast<Stage*>(s)->markDirty();
}

void DisplayObject::invalidateParent() const {
  if (parent_) {
    parent_->invalidate();
  } else if (auto* s = dynamic_cast<const Stage*>(this)) {
    const_cast<Stage*>(s)->markDirty();
  }
}

void DisplayObject::notifyStage(bool added) {
  // The object hears of it first, then its children in paint order.
  if (added) onAddedToStage();
  Event e(added ? EventType::AddedToStage : EventType::RemovedFromStage);
  // Reaches this object's listeners only, without bubbling; the descendants get events of their
  // own below.
  dispatchHere(e);
  // A listener may change the children: walk a copy of the list.
  std::vector<DisplayObject*> kids;
  for (auto& c : children_) kids.push_back(c.get());
  for (DisplayObject* k : kids) {
    if (k->parent_ == this) k->notifyStage(added);
  }
}

double DisplayObject::number(std::string_view key, double fallback) const {
  for (const auto& [k, v] : numbers_) {
    if (k == key) return v;
  }
  return fallback;
}

void DisplayObject::setNumber(std::string_view key, double v) {
  for (auto& [k, val] : numbers_) {
    if (k == key) {
      val = v;
      return;
    }
  }
  // A key seen for the first time is added. Setting a number marks no redraw, so whoever turns it
  // into a visible change must do that through a setter.
  numbers_.emplace_back(std::string(key), v);
}

}  // namespace qx::platform
