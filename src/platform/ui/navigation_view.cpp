/*
 * Stacks list pages under a title bar and turns between them by hiding one page and showing
 * another. A chosen row moves forward and the Back key moves back, both through goToPage, which
 * keeps page_, the visible page and the back button in step. The key handler sits on the stage,
 * not on the view, so it is given up on removal, on destruction and before a new stage is taken.
 */
#include "platform/ui/navigation_view.h"

#include <algorithm>

#include "platform/display/stage.h"
#include "platform/ui/theme.h"

namespace qx::platform::ui {

NavigationView::NavigationView(const TextMetrics& metrics, EventLoop& loop,
                               const NavigationLayout& layout, double w, double h, Rgb highlight)
    : DisplayObject(layout.id), width_(w), height_(h) {
  if (layout.background) make<Shape>("background").rect(0, 0, w, h, Paint::solid(*layout.background));
  double pageHeight = std::max(0.0, h - theme::kBarHeight);
  for (const ListLayout& l : layout.pages) {
    auto& pageObject = make<DisplayObject>("page" + std::to_string(pages_.size()));
    pageObject.setY(theme::kBarHeight);
    // True for the first page alone, which matches page_ starting at 0.
    pageObject.setVisible(pages_.empty());
    auto& list = pageObject.make<ListView>(metrics, loop, l, w, pageHeight, highlight);
    list.addTapListener(this, &NavigationView::onRowChosen);
    pages_.push_back(&pageObject);
    lists_.push_back(&list);
  }
  // On top of the pages: rows scrolled up pass beneath it.
  bar_ = &make<TitleBar>(metrics, w);
  bar_->setTitle(layout.title);
  addEventListener(EventType::RemovedFromStage, this, &NavigationView::onRemoved);
}

NavigationView::~NavigationView() {
  releaseKeys();
  // The slot may name another view by now, so it is cleared only while it still points here.
  if (auto slot = slot_.lock(); slot && slot->view == this) slot->view = nullptr;
}

ListView* NavigationView::findList(std::string_view id) const {
  for (ListView* l : lists_) {
    if (l->name() == id) return l;
  }
  return nullptr;
}

void NavigationView::goToPage(int n) {
  // A row chosen on the last page asks for pages_.size() and is turned away here; with no pages
  // every n is, so page_ never indexes an empty vector.
  if (n < 0 || static_cast<std::size_t>(n) >= pages_.size() || n == page_) return;
  pages_[static_cast<std::size_t>(page_)]->setVisible(false);
  pages_[static_cast<std::size_t>(n)]->setVisible(true);
  page_ = n;
  backButton().setVisible(n > 0 && !backButton().text().empty());
}

void NavigationView::onRowChosen(Event&) {
  if (autoPaging_) goToPage(page_ + 1);
}

void NavigationView::onAddedToStage() {
  releaseKeys();
  keySource_ = stage();
  if (keySource_) keySource_->addHandler(EventType::KeyDown, this, [this](Event& e) { onKey(e); });
}

void NavigationView::onRemoved(Event&) { releaseKeys(); }

void NavigationView::releaseKeys() {
  if (keySource_) keySource_->removeHandler(EventType::KeyDown, this);
  keySource_ = nullptr;
}

bool NavigationView::shownOnStage() const {
  // A hidden ancestor hides this view too, so the whole parent chain is checked.
  for (const DisplayObject* o = this; o; o = o->parent()) {
    if (!o->visible()) return false;
  }
  return onStage();
}

void NavigationView::onKey(Event& e) {
  if (e.keyCode != keys::Back || !autoPaging_ || page_ == 0 || !shownOnStage()) return;
  goToPage(page_ - 1);
}

}  // namespace qx::platform::ui
