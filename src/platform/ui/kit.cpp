/*
 * Parses a layout, builds one navigation view from it and hands the view to the container, which
 * owns it. The kit reaches the tree only through the shared slot. Both refusals in build come
 * before discard, so a failed build leaves the old tree standing.
 */
#include "platform/ui/kit.h"

namespace qx::platform::ui {

Kit::Kit(const TextMetrics& metrics, EventLoop& loop) : metrics_(metrics), loop_(loop) {}

// The tree stays in the display tree; it only stops being current.
Kit::~Kit() = default;

void Kit::discard() {
  NavigationView* old = slot_->view;
  // Emptied first, so tree() and find() give null while the old view is destroyed.
  slot_->view = nullptr;
  if (old && old->parent()) old->parent()->removeChild(old);  // destroyed here
}

NavigationView* Kit::build(DisplayObject& container, std::string_view layoutXml, double width,
                           double height) {
  LayoutResult parsed = parseNavigationLayout(layoutXml);
  if (!parsed.layout) {
    lastError_ = parsed.error;
    return nullptr;
  }
  for (const DisplayObject* o = &container; o; o = o->parent()) {
    if (o == slot_->view) {
      // Taking the old tree apart would destroy the container with it.
      lastError_ = "the container lies inside the tree it would replace";
      return nullptr;
    }
  }
  lastError_.clear();
  discard();
  const NavigationLayout& layout = *parsed.layout;
  // At density 2, a width of 800 is laid out as 400 and scaled back up to 800.
  double scale = layout.autoScale ? density_ : 1;
  auto view = std::make_unique<NavigationView>(metrics_, loop_, layout, width / scale,
                                               height / scale, highlight_);
  view->setScale(scale, scale);
  view->attach(slot_);
  slot_->view = view.get();
  return &container.addChild(std::move(view));
}

DisplayObject* Kit::find(std::string_view id) const {
  NavigationView* view = slot_->view;
  if (!view) return nullptr;
  // The view's own name wins over a list with the same id.
  if (view->name() == id) return view;
  return view->findList(id);
}

}  // namespace qx::platform::ui
