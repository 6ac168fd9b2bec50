/*
 * Puts a selector overlay together in two steps: an empty container over the main object, then the
 * layout built into it, with its navigation view found by id and given title and close caption. A
 * failed step returns null and leaves the reason in the caller's string. Afterwards the container
 * is only hidden and shown.
 */
#include "screens/overlay_builder.h"

namespace qx::screens {

using platform::DisplayObject;
using platform::ui::Kit;
using platform::ui::NavigationView;

bool BuiltOverlay::complete() const {
  if (!container || !navigation) return false;
  // With no pages the loop is skipped, so container and navigation alone make the overlay
  // complete.
  for (auto* l : lists) {
    if (!l) return false;
  }
  return true;
}

DisplayObject& addOverlayContainer(DisplayObject& mainObject, std::string name) {
  auto& container = mainObject.make<DisplayObject>(std::move(name));
  container.setPosition(0, 0);
  return container;
}

NavigationView* buildOverlayTree(Kit& kit, DisplayObject& container, std::string_view layout,
                                 double width, double height, std::string_view navigationId,
                                 std::string_view title, std::string& error) {
  if (!kit.build(container, layout, width, height)) {
    error = "layout not built: " + kit.lastError();
    return nullptr;
  }
  auto* navigation = kit.findAs<NavigationView>(navigationId);
  if (!navigation) {
    error = "no navigation view " + std::string(navigationId);
    return nullptr;
  }
  navigation->setTitle(std::string(title));
  navigation->rightButton().setVisible(true);
  navigation->rightButton().setText(std::string(kOverlayCloseText));
  return navigation;
}

void hideOverlay(DisplayObject* container) {
  if (container) container->setVisible(false);
}

void showOverlay(DisplayObject* container) {
  if (container) container->setVisible(true);
}

}  // namespace qx::screens
