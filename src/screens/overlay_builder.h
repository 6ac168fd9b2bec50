// The common way a selector overlay is built over the main object: a new container on top of
// the main object at 0, 0, the view tree of a layout in it, the navigation's title and its
// right button "X" wired to the closer, and every list given its rows, its tap handler and its
// window. What one overlay alone does (paging, the back button, a current row, a scroll
// offset) its own code does with the views returned, or in a page's prepare step.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/kit.h"

namespace qx::screens {

// The caption of every overlay's right button.
inline constexpr std::string_view kOverlayCloseText = "X";

struct OverlayWindow {
  double width = 0, height = 0;
};

template <class Owner>
struct OverlayPage {
  std::string_view listId;
  platform::ui::SharedRows rows;
  void (Owner::*onTap)(platform::Event&) = nullptr;
  std::optional<OverlayWindow> window;
  // This overlay's own steps for the list, after its rows and window, before it is laid out.
  std::function<void(platform::ui::ListView&)> prepare;
};

template <class Owner>
struct OverlayPlan {
  std::string_view layout{};  // a navigation layout text
  std::string_view navigationId{};
  double width = 0, height = 0;
  std::string_view title{};
  Owner* owner = nullptr;
  void (Owner::*onClose)(platform::Event&) = nullptr;  // release of the right button
  std::vector<OverlayPage<Owner>> pages{};
  std::string containerName{};
};

struct BuiltOverlay {
  platform::DisplayObject* container = nullptr;  // always made
  platform::ui::NavigationView* navigation = nullptr;
  std::vector<platform::ui::ListView*> lists;  // one per page of the plan, null if not found
  std::string error;                            // what could not be built, for the debug log

  bool complete() const;
};

// A new empty container, the topmost child of the main object, at 0, 0, shown.
platform::DisplayObject& addOverlayContainer(platform::DisplayObject& mainObject,
                                             std::string name = {});

// Builds the layout in the container (the previous overlay's tree goes), finds the navigation
// view by id, sets its title and shows its right button with "X". Null, with the reason in
// error, when the tree or the view is missing.
platform::ui::NavigationView* buildOverlayTree(platform::ui::Kit& kit,
                                               platform::DisplayObject& container,
                                               std::string_view layout, double width,
                                               double height, std::string_view navigationId,
                                               std::string_view title, std::string& error);

template <class Owner>
BuiltOverlay buildOverlay(platform::ui::Kit& kit, platform::DisplayObject& mainObject,
                          OverlayPlan<Owner> plan) {
  BuiltOverlay out;
  out.container = &addOverlayContainer(mainObject, std::move(plan.containerName));
  out.navigation = buildOverlayTree(kit, *out.container, plan.layout, plan.width, plan.height,
                                    plan.navigationId, plan.title, out.error);
  if (out.navigation && plan.owner && plan.onClose) {
    out.navigation->rightButton().addEventListener(platform::EventType::MouseUp, plan.owner,
                                                   plan.onClose);
  }
  for (OverlayPage<Owner>& page : plan.pages) {
    auto* list = out.navigation ? kit.findAs<platform::ui::ListView>(page.listId) : nullptr;
    out.lists.push_back(list);
    if (!list) {
      if (out.error.empty()) out.error = "no list view " + std::string(page.listId);
      continue;
    }
    list->setData(std::move(page.rows));
    if (plan.owner && page.onTap) list->addTapListener(plan.owner, page.onTap);
    if (page.window) list->setVisibleWindow(page.window->width, page.window->height);
    if (page.prepare) page.prepare(*list);
    list->relayout();
  }
  return out;
}

// Closing hides the container; the tree in it stays as it was left (page, offset, band).
void hideOverlay(platform::DisplayObject* container);
void showOverlay(platform::DisplayObject* container);

}  // namespace qx::screens
