// The UI-controls kit: builds navigation views with list pages from XML layouts, one tree at
// a time, and finds their views by id. It also holds the highlight colour that every list
// view takes when it is created.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/event_loop.h"
#include "platform/ui/navigation_view.h"

namespace qx::platform::ui {

class Kit {
 public:
  // The metrics and the loop must outlive every tree the kit builds.
  Kit(const TextMetrics& metrics, EventLoop& loop);
  ~Kit();
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  // Builds the navigation view of a layout in a container, its top-left corner at the
  // container's origin, width x height screen units, page 0 shown. The tree built before is
  // taken apart and removed from its container, wherever that is; the container stays. A layout
  // that cannot be read builds nothing, changes nothing and returns null (see lastError()).
  NavigationView* build(DisplayObject& container, std::string_view layoutXml, double width,
                        double height);
  // The navigation view or a list view of the current tree with that id, or null.
  DisplayObject* find(std::string_view id) const;
  template <class T>
  T* findAs(std::string_view id) const {
    return dynamic_cast<T*>(find(id));
  }
  // The current tree, or null.
  NavigationView* tree() const { return slot_->view; }

  // The band colour of the pressed or chosen row; list views take it when they are created.
  Rgb highlightColour() const { return highlight_; }
  void setHighlightColour(Rgb c) { highlight_ = c; }

  // Display pixels per screen unit, for layouts with autoScale on.
  double densityScale() const { return density_; }
  void setDensityScale(double s) { density_ = s > 0 ? s : 1; }

  const std::string& lastError() const { return lastError_; }

 private:
  void discard();

  const TextMetrics& metrics_;
  EventLoop& loop_;
  std::shared_ptr<TreeSlot> slot_ = std::make_shared<TreeSlot>();
  Rgb highlight_ = 0x0099FF;
  double density_ = 1;
  std::string lastError_;
};

}  // namespace qx::platform::ui
