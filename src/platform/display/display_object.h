// A node of the display tree: named, placed in its parent, with children in paint order.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/runtime/events.h"

namespace qx::platform {

class Stage;
class Clip;

using Rgb = std::uint32_t;  // 0xRRGGBB

// A glow drawn around (or inside) what an object paints. quality is the number of box-blur
// passes.
struct GlowFilter {
  Rgb color = 0xFF0000;
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
  bool operator==(const GlowFilter&) const = default;
};

// How far a list of glows reaches beyond what the object paints, in its own units.
double glowReach(const std::vector<GlowFilter>& filters);
// A blur is drawn as box blurs a whole number of pixels wide: the radius in pixels of a blur
// size at a pixel scale (device pixels per unit). A box blur of radius r spreads a pixel over
// 2r + 1 pixels, so the radius is the one whose width comes nearest the size.
int glowBlurRadius(double blur, double pixelScale);
// Blur sizes draw alike between two multiples of this step, from one up to the next.
double glowBlurStep(double pixelScale);
// True when the two lists of glows draw the same pixels at that scale.
bool glowsDrawAlike(const std::vector<GlowFilter>& a, const std::vector<GlowFilter>& b,
                    double pixelScale);

class DisplayObject : public EventDispatcher {
 public:
  explicit DisplayObject(std::string name = {});
  ~DisplayObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // Placement in the parent.
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double px, double py);
  double rotation() const { return rotation_; }  // degrees
  void setRotation(double degrees);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScale(double sx, double sy);
  double alpha() const { return alpha_; }
  void setAlpha(double a);
  Matrix transform() const;
  // Sets position, rotation and scale from a matrix without skew.
  void setTransform(const Matrix& m);

  bool visible() const { return visible_; }
  void setVisible(bool v);

  // Size in the parent's coordinates; setting a height scales the object vertically.
  Rect localBounds() const;  // own content and children, in own coordinates
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  // Tree.
  DisplayObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
  std::size_t numChildren() const { return children_.size(); }
  DisplayObject* childAt(std::size_t i) const;
  // Adds on top of the other children and returns the child.
  template <class T>
  T& addChild(std::unique_ptr<T> child) {
    T& ref = *child;
    adopt(std::move(child), children_.size());
    return ref;
  }
  template <class T, class... Args>
  T& make(Args&&... args) {
    return addChild(std::make_unique<T>(std::forward<Args>(args)...));
  }
  std::unique_ptr<DisplayObject> removeChild(DisplayObject* child);
  void removeChildren();
  std::size_t childIndex(const DisplayObject* child) const;
  DisplayObject* childByName(std::string_view n) const;
  // A descendant by dotted path of names, e.g. "mc_converter.b_length.fond".
  DisplayObject* find(std::string_view path) const;
  template <class T>
  T* findAs(std::string_view path) const {
    return dynamic_cast<T*>(find(path));
  }
  // The dotted path of names from the root (the root's own name left out).
  std::string path() const;

  Stage* stage() const;
  bool onStage() const { return stage() != nullptr; }

  // Pointer.
  // An object whose bounds stand in for this object's when the pointer is tested (it may be an
  // invisible child; it draws nothing while invisible).
  void setHitArea(DisplayObject* area);
  DisplayObject* hitArea() const { return hitArea_; }
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool on) { mouseEnabled_ = on; }
  // False: a hit on any child counts as a hit on this object.
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool on) { mouseChildren_ = on; }
  // The topmost object at a point given in this object's parent's coordinates, or null.
  DisplayObject* hitTest(Point inParent);

  // Tint: one solid colour at full strength over everything the object paints, keeping its
  // transparency.
  const std::optional<Rgb>& tint() const { return tint_; }
  void setTint(std::optional<Rgb> color);
  const std::vector<GlowFilter>& filters() const { return filters_; }
  void setFilters(std::vector<GlowFilter> f);

  // Frames of the parent clip on which this object is present (1-based, inclusive); by default
  // all. An absent object is neither drawn nor hit, but it is still found by name.
  void setFrames(int from, int to);
  bool presentInParent() const;

  // A rectangle in own coordinates outside which neither the object nor its children paint or
  // take the pointer (a scrolling list's window); none by default.
  const std::optional<Rect>& clipRect() const { return clipRect_; }
  void setClipRect(std::optional<Rect> r);

  // The transform from this object's coordinates to the stage's.
  Matrix concatenatedTransform() const;
  Point globalToLocal(Point stagePoint) const;
  Point localToGlobal(Point local) const;

  // Dispatches; bubbling events travel up the parents (the target first).
  bool dispatchEvent(Event& e) override;

  // Marks the stage as needing a redraw, when the object is shown.
  void invalidate() const;
  // The same for a change that decides whether the object is shown at all.
  void invalidateParent() const;

  // Free-form number that animations read and write (the arrows' `glow`).
  double number(std::string_view key, double fallback = 0) const;
  void setNumber(std::string_view key, double v);

 protected:
  // Bounds of what this object itself paints, without children.
  virtual Rect contentBounds() const { return {}; }
  virtual bool hitContent(Point local) const { return contentBounds().contains(local.x, local.y); }
  virtual void onAddedToStage() {}

 private:
  void adopt(std::unique_ptr<DisplayObject> child, std::size_t index);
  void notifyStage(bool added);

  std::string name_;
  double x_ = 0, y_ = 0, rotation_ = 0, scaleX_ = 1, scaleY_ = 1, alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true, mouseChildren_ = true;
  DisplayObject* parent_ = nullptr;
  DisplayObject* hitArea_ = nullptr;
  std::vector<std::unique_ptr<DisplayObject>> children_;
  std::optional<Rgb> tint_;
  std::vector<GlowFilter> filters_;
  int frameFrom_ = 0, frameTo_ = 0;
  std::optional<Rect> clipRect_;
  std::vector<std::pair<std::string, double>> numbers_;
};

}  // namespace qx::platform
