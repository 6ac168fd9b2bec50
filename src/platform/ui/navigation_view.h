// A navigation view: a title bar 46 units high over one or more pages, each a list view that
// fills it; one page is shown at a time. Built by the kit from a navigation layout.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/event_loop.h"
#include "platform/ui/layout.h"
#include "platform/ui/list_view.h"
#include "platform/ui/title_bar.h"

namespace qx::platform::ui {

class NavigationView;

// Which tree is the kit's current one; a tree that goes away clears it.
struct TreeSlot {
  NavigationView* view = nullptr;
};

class NavigationView : public DisplayObject {
 public:
  NavigationView(const TextMetrics& metrics, EventLoop& loop, const NavigationLayout& layout,
                 double w, double h, Rgb highlight);
  ~NavigationView() override;

  double viewWidth() const { return width_; }
  double viewHeight() const { return height_; }

  const std::string& title() const { return bar_->title(); }
  void setTitle(std::string text) { bar_->setTitle(std::move(text)); }

  // On (the default), a chosen row turns to the next page and the device's Back key to the
  // previous one. Off, only goToPage turns pages.
  void setAutoPaging(bool on) { autoPaging_ = on; }
  bool autoPaging() const { return autoPaging_; }

  // Shows page n at once and hides the page shown before; nothing when n is shown or is no
  // page. The back button then shows exactly when n > 0 and its text is not empty.
  void goToPage(int n);
  int page() const { return page_; }
  std::size_t pageCount() const { return lists_.size(); }

  TitleBar& titleBar() { return *bar_; }
  // Hidden while page 0 is shown; its default text is "Back".
  TitleButton& backButton() { return bar_->backButton(); }
  // Hidden unless made visible.
  TitleButton& rightButton() { return bar_->rightButton(); }

  ListView* list(std::size_t page) const { return page < lists_.size() ? lists_[page] : nullptr; }
  ListView* findList(std::string_view id) const;

  void attach(std::weak_ptr<TreeSlot> slot) { slot_ = std::move(slot); }

 protected:
  void onAddedToStage() override;

 private:
  void onRowChosen(Event& e);
  void onKey(Event& e);
  void onRemoved(Event& e);
  void releaseKeys();
  bool shownOnStage() const;

  double width_, height_;
  TitleBar* bar_ = nullptr;
  std::vector<DisplayObject*> pages_;
  std::vector<ListView*> lists_;
  int page_ = 0;
  bool autoPaging_ = true;
  EventDispatcher* keySource_ = nullptr;
  std::weak_ptr<TreeSlot> slot_;
};

}  // namespace qx::platform::ui
