// A vertically scrolling list of tappable rows, built from a list layout. A press paints the
// band on its row at once; a release reports the row as chosen unless the press became a
// drag, which scrolls the list with momentum and springs back at both ends. Animations run on
// the loop's frame ticks against its clock; the loop must outlive the list. Only the rows in
// the list's window, and a few beyond it, are drawn objects at any time: a list of any length
// costs the rows that show.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/display/shape.h"
#include "platform/display/text_metrics.h"
#include "platform/runtime/event_loop.h"
#include "platform/ui/layout.h"
#include "platform/ui/list_geometry.h"
#include "platform/ui/list_row.h"
#include "platform/ui/row_view.h"
#include "platform/ui/scroll_physics.h"

namespace qx::platform::ui {


class ListView : public DisplayObject {
 public:
  // Raised on the list when a tap chose a row; the row is then currentRow().
  static constexpr EventType kRowChosen = EventType::Change;

  ListView(const TextMetrics& metrics, EventLoop& loop, ListLayout layout, double w, double h,
           Rgb highlight);
  ~ListView() override;

  const ListLayout& description() const { return layout_; }
  double listWidth() const { return width_; }
  double listHeight() const { return height_; }
  Rgb highlightColour() const { return highlight_; }

  // Keeps the rows, lays them out and takes the band off; no row is current any more. The
  // scroll offset stays as it was where the new rows reach that far, else it is the largest
  // they allow. Rows of a shared store are not copied: lists given one store show one set.
  void setData(SharedRows rows);
  const std::vector<ListRow>& data() const { return *data_; }
  std::size_t rowCount() const { return data_->size(); }

  template <class T>
  void addTapListener(T* owner, void (T::*fn)(Event&)) {
    addEventListener(kRowChosen, owner, fn);
  }
  template <class T>
  void removeTapListener(T* owner, void (T::*fn)(Event&)) {
    removeEventListener(kRowChosen, owner, fn);
  }

  // The row last tapped or assigned, -1 when none.
  int currentRow() const { return current_; }
  // Makes row i current and, with showPressed, paints the band on it; no report, no scrolling.
  // An index that is not a row leaves no row current and paints nothing.
  void setCurrentRow(int i);
  // Takes the band off every row; the current row stays current.
  void clearBand();
  // The row that shows the band now (pressed or chosen), -1 when none.
  int bandRow() const;

  // Clips what the list shows, and where it takes the pointer, to width x height from its
  // top-left corner.
  void setVisibleWindow(double width, double height);

  // Puts offset y of the row area at the top of the list at once, within 0 .. maxScrollOffset().
  void setScrollOffset(double y);
  double scrollOffset() const { return physics_.offset(); }
  // The offset as drawn: whole units, so that rules and text stay sharp while scrolling.
  double shownOffset() const;
  double maxScrollOffset() const { return geometry_.maxOffset(height_); }
  // Scrolls by dy at once (positive toward the end), within 0 .. maxScrollOffset() like a drag
  // that has come to rest. The wheel and, while the pointer is over the list, the Up, Down,
  // Page Up, Page Down, Home and End keys scroll through it.
  void scrollBy(double dy);
  // True while a drag, momentum or the spring moves the list.
  bool scrolling() const { return dragging_ || physics_.moving(); }

  // Draws the rows, rules and fills again; the band stays.
  void relayout();

  // Row i's area in the list's own coordinates, as scrolled now.
  Rect rowRect(std::size_t i) const;
  const ListGeometry& geometry() const { return geometry_; }

 private:
  void layOutRows();
  void paintBand();
  void applyOffset();
  void showVisibleRows();
  // Makes the drawn rows those of [first, last), in order, before the last rule.
  void buildRows(std::pair<std::size_t, std::size_t> range);
  std::unique_ptr<RowView> makeRow(std::size_t i) const;
  RowLook lookOf(std::size_t i) const;
  void dropRows();
  void drawScrollBar();
  void startMotion();
  void stopMotion();
  void releaseStage();
  Rgb fillOf(int row) const;
  double visibleHeight() const;

  void onDown(Event& e);
  void onMove(Event& e);
  void onStageUp(Event& e);
  void onFrame(Event& e);
  void onRemoved(Event& e);
  void onWheel(Event& e);
  void onHoverKey(Event& e);

  const TextMetrics& metrics_;
  EventLoop& loop_;
  ListLayout layout_;
  double width_, height_;
  Rgb highlight_;

  SharedRows data_;
  ListGeometry geometry_;
  ScrollPhysics physics_;

  Shape* area_ = nullptr;
  DisplayObject* content_ = nullptr;
  Shape* lastRule_ = nullptr;
  Shape* scrollBar_ = nullptr;
  // The drawn rows: rows_[k] draws row builtFirst_ + k.
  std::deque<RowView*> rows_;
  std::size_t builtFirst_ = 0;

  int current_ = -1;  // last tapped or assigned
  int chosen_ = -1;   // the row that keeps the band between presses
  int pressed_ = -1;  // the row under a press that is not (yet) a drag
  bool pressing_ = false, dragging_ = false;
  double pressY_ = 0;
  EventDispatcher* upSource_ = nullptr;  // the stage, while a press waits for its release
};

}  // namespace qx::platform::ui
