#include "platform/ui/list_view.h"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.h"
#include "platform/ui/label_markup.h"
#include "platform/ui/row_view.h"
#include "platform/ui/theme.h"

namespace qx::platform::ui {

ListView::ListView(const TextMetrics& metrics, EventLoop& loop, ListLayout layout, double w,
                   double h, Rgb highlight)
    : DisplayObject(layout.id),
      metrics_(metrics),
      loop_(loop),
      layout_(std::move(layout)),
      width_(w),
      height_(h),
      highlight_(highlight) {
  area_ = &make<Shape>("area");
  area_->rect(0, 0, width_, height_, Paint::solid(layout_.areaColour));
  content_ = &make<DisplayObject>("rows");
  lastRule_ = &content_->make<Shape>();
  scrollBar_ = &make<Shape>("scrollBar");
  scrollBar_->setMouseEnabled(false);
  scrollBar_->setVisible(false);
  addEventListener(EventType::MouseDown, this, &ListView::onDown);
  addEventListener(EventType::MouseMove, this, &ListView::onMove);
  addEventListener(EventType::RemovedFromStage, this, &ListView::onRemoved);
  addEventListener(EventType::MouseWheel, this, &ListView::onWheel);
  addEventListener(EventType::HoverKeyDown, this, &ListView::onHoverKey);
  relayout();
}

ListView::~ListView() {
  releaseStage();
  loop_.frames().removeEventListener(EventType::EnterFrame, this, &ListView::onFrame);
}

namespace {

// Rows drawn beyond each edge of the window, so that a row scrolled in is already there.
constexpr std::size_t kRowsBeyond = 4;

std::vector<StyledRun> labelRuns(const ListRow& record, std::string_view field) {
  LabelText label = parseLabelMarkup(record.field(field));
  RunStyle style;
  style.size = label.size.value_or(theme::kRowTextSize);
  style.color = theme::kRowText;
  std::vector<StyledRun> runs;
  runs.push_back({std::move(label.text), style});
  return runs;
}

}  // namespace

void ListView::setData(SharedRows rows) {
  data_ = std::move(rows);
  current_ = chosen_ = pressed_ = -1;
  dragging_ = false;
  layOutRows();
}

void ListView::layOutRows() {
  dropRows();
  std::vector<double> contents;
  contents.reserve(data_->size());
  LabelSizes sizes;
  for (const ListRow& record : *data_) {
    const double size = sizes.of(record.field(layout_.labelField)).value_or(theme::kRowTextSize);
    contents.push_back(ListGeometry::contentHeight(size));
  }
  geometry_.layout(contents, layout_.gapV);
  // Rows that no longer reach the offset the list stood at: it stands at their end instead.
  physics_.setRange(maxScrollOffset(), visibleHeight());
  if (physics_.offset() > maxScrollOffset()) setScrollOffset(maxScrollOffset());
  relayout();
}

void ListView::dropRows() {
  for (RowView* row : rows_) content_->removeChild(row);
  rows_.clear();
  builtFirst_ = 0;
}

std::unique_ptr<RowView> ListView::makeRow(std::size_t i) const {
  auto row = std::make_unique<RowView>(metrics_, labelRuns((*data_)[i], layout_.labelField));
  row->setY(geometry_.ruleTop(i));
  row->draw(lookOf(i));
  return row;
}

RowLook ListView::lookOf(std::size_t i) const {
  RowLook look;
  look.left = layout_.gapH;
  look.width = std::max(0.0, width_ - 2 * layout_.gapH);
  look.fillHeight = geometry_.fillHeight(i);
  look.contentTop = layout_.gapV;
  look.contentHeight = geometry_.contentHeightOf(i);
  look.rule = layout_.ruleColour;
  look.fill = fillOf(static_cast<int>(i));
  if (layout_.lines) look.divider = layout_.areaColour;
  if (layout_.arrow) look.arrow = layout_.arrow->colour;
  look.gapH = layout_.gapH;
  return look;
}

void ListView::buildRows(std::pair<std::size_t, std::size_t> range) {
  const auto [first, last] = range;
  std::size_t end = builtFirst_ + rows_.size();
  if (rows_.empty() || last <= builtFirst_ || first >= end) {
    dropRows();
    builtFirst_ = end = first;
  }
  while (!rows_.empty() && builtFirst_ < first) {
    content_->removeChild(rows_.front());
    rows_.pop_front();
    ++builtFirst_;
  }
  while (!rows_.empty() && end > last) {
    content_->removeChild(rows_.back());
    rows_.pop_back();
    --end;
  }
  if (rows_.empty()) builtFirst_ = end = first;
  if (first == builtFirst_ && last == end) return;
  // The rows stay children in their order, the last rule after them: whoever walks the
  // children meets the rows as the list shows them.
  std::vector<std::unique_ptr<DisplayObject>> kept;
  for (RowView* row : rows_) kept.push_back(content_->removeChild(row));
  std::unique_ptr<DisplayObject> rule = content_->removeChild(lastRule_);
  rows_.clear();
  for (std::size_t i = first; i < builtFirst_; ++i) rows_.push_back(&content_->addChild(makeRow(i)));
  for (auto& row : kept) rows_.push_back(static_cast<RowView*>(&content_->addChild(std::move(row))));
  for (std::size_t i = end; i < last; ++i) rows_.push_back(&content_->addChild(makeRow(i)));
  builtFirst_ = first;
  lastRule_ = static_cast<Shape*>(&content_->addChild(std::move(rule)));
}

double ListView::visibleHeight() const { return clipRect() ? clipRect()->h : height_; }

void ListView::relayout() {
  std::vector<double> contents;
  contents.reserve(geometry_.size());
  for (std::size_t i = 0; i < geometry_.size(); ++i) contents.push_back(geometry_.contentHeightOf(i));
  geometry_.layout(contents, layout_.gapV);
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    rows_[k]->setY(geometry_.ruleTop(builtFirst_ + k));
    rows_[k]->draw(lookOf(builtFirst_ + k));
  }
  lastRule_->clear();
  if (!data_->empty()) {
    lastRule_->rect(layout_.gapH, geometry_.ruleTop(data_->size()),
                    std::max(0.0, width_ - 2 * layout_.gapH), ListGeometry::kRule,
                    Paint::solid(layout_.ruleColour));
  }
  physics_.setRange(maxScrollOffset(), visibleHeight());
  applyOffset();
}

Rgb ListView::fillOf(int row) const { return row == bandRow() ? highlight_ : layout_.rowColour; }

int ListView::bandRow() const {
  if (pressing_ && !dragging_ && pressed_ >= 0 && layout_.highlightPressed) return pressed_;
  return chosen_;
}

void ListView::paintBand() {
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    rows_[k]->setFill(fillOf(static_cast<int>(builtFirst_ + k)));
  }
}

void ListView::setCurrentRow(int i) {
  bool isRow = i >= 0 && static_cast<std::size_t>(i) < data_->size();
  current_ = isRow ? i : -1;
  chosen_ = isRow && layout_.showPressed ? i : -1;
  paintBand();
}

void ListView::clearBand() {
  chosen_ = -1;
  pressed_ = -1;
  paintBand();
}

void ListView::setVisibleWindow(double w, double h) {
  setClipRect(Rect{0, 0, std::max(0.0, w), std::max(0.0, h)});
  physics_.setRange(maxScrollOffset(), visibleHeight());
  applyOffset();
}

void ListView::setScrollOffset(double y) {
  stopMotion();
  physics_.setRange(maxScrollOffset(), visibleHeight());
  physics_.setOffset(y);
  applyOffset();
}

double ListView::shownOffset() const { return std::round(physics_.offset()); }

Rect ListView::rowRect(std::size_t i) const {
  if (i >= geometry_.size()) return {};
  return {0, geometry_.ruleTop(i) - shownOffset(), width_, geometry_.pitch(i)};
}

void ListView::applyOffset() {
  content_->setY(-shownOffset());
  showVisibleRows();
  drawScrollBar();
}

void ListView::showVisibleRows() {
  // Without a window nothing clips the list but the stage's edge: a list whose top stands on
  // the stage shows at most a stage's height of rows above and below it.
  double top = clipRect() ? clipRect()->y : -Stage::kHeight;
  double bottom = clipRect() ? clipRect()->bottom() : Stage::kHeight;
  auto now = geometry_.rowsWithin(top + shownOffset(), bottom + shownOffset());
  const std::size_t n = data_->size();
  buildRows({now.first > kRowsBeyond ? now.first - kRowsBeyond : 0,
             std::min(n, now.second + kRowsBeyond)});
  // The rows beyond the window wait unseen.
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    const std::size_t i = builtFirst_ + k;
    rows_[k]->setVisible(i >= now.first && i < now.second);
  }
}

void ListView::drawScrollBar() {
  double area = geometry_.areaHeight();
  bool show = scrolling() && area > height_;
  scrollBar_->setVisible(show);
  if (!show) return;
  double track = visibleHeight();
  double maxOff = maxScrollOffset();
  double off = scrollOffset();
  double length = std::clamp(track * height_ / area, theme::kScrollBarMinLength, track);
  double travel = track - length;
  double pos = maxOff > 0 ? std::clamp(off / maxOff, 0.0, 1.0) * travel : 0;
  // Past an end the bar shrinks against that end.
  double over = off < 0 ? -off : (off > maxOff ? off - maxOff : 0);
  length = std::max(theme::kScrollBarWidth * 2, length - over);
  if (off > maxOff) pos = track - length;
  double x = (clipRect() ? clipRect()->w : width_) - theme::kScrollBarInset - theme::kScrollBarWidth;
  scrollBar_->clear();
  scrollBar_->roundRect(x, pos, theme::kScrollBarWidth, length, theme::kScrollBarWidth / 2,
                        Paint::solid(theme::kScrollBar));
}

void ListView::startMotion() {
  loop_.frames().addEventListener(EventType::EnterFrame, this, &ListView::onFrame);
}

void ListView::stopMotion() {
  physics_.stop();
  loop_.frames().removeEventListener(EventType::EnterFrame, this, &ListView::onFrame);
}

void ListView::releaseStage() {
  if (upSource_) upSource_->removeHandler(EventType::MouseUp, this);
  upSource_ = nullptr;
}

void ListView::onDown(Event& e) {
  Stage* st = stage();
  if (!st) return;
  // A press whose release never came (the pointer left the window) gives way to this one.
  releaseStage();
  Point p = globalToLocal({e.stageX, e.stageY});
  stopMotion();
  physics_.press(p.y, loop_.clock().nowMs());
  pressing_ = true;
  dragging_ = false;
  pressY_ = p.y;
  pressed_ = geometry_.rowAt(p.y + shownOffset());
  // The release may land anywhere, or nowhere in particular: the stage hears every one.
  upSource_ = st;
  st->addHandler(EventType::MouseUp, this, [this](Event& up) { onStageUp(up); });
  paintBand();
}

void ListView::onMove(Event& e) {
  if (!pressing_) return;
  Point p = globalToLocal({e.stageX, e.stageY});
  double now = loop_.clock().nowMs();
  if (!dragging_) {
    if (std::abs(p.y - pressY_) < theme::kDragThreshold) return;
    // Now a drag: the pressed row gives the band back to the row chosen before, and the list
    // follows the finger from here without a jump.
    dragging_ = true;
    pressed_ = -1;
    physics_.press(p.y, now);
    paintBand();
  }
  physics_.drag(p.y, now);
  applyOffset();
}

void ListView::onStageUp(Event& e) {
  releaseStage();
  if (!pressing_) return;
  bool wasDrag = dragging_;
  int row = pressed_;
  pressing_ = dragging_ = false;
  pressed_ = -1;
  physics_.release(loop_.clock().nowMs());
  if (physics_.moving()) startMotion();
  bool over = false;
  for (auto* o = dynamic_cast<DisplayObject*>(e.target); o; o = o->parent()) {
    if (o == this) over = true;
  }
  bool chose = !wasDrag && over && row >= 0 && static_cast<std::size_t>(row) < data_->size();
  if (chose) {
    current_ = row;
    chosen_ = layout_.showPressed ? row : -1;
  }
  paintBand();
  applyOffset();
  if (!chose) return;
  // The handler may take this list apart (it may build another overlay): nothing of the list
  // is touched after the report.
  Event report(kRowChosen);
  dispatchEvent(report);
}

void ListView::onFrame(Event&) {
  physics_.step(loop_.clock().nowMs());
  if (!physics_.moving()) stopMotion();
  applyOffset();
}

void ListView::scrollBy(double dy) {
  // Nothing to scroll: leave a list that springs back from a drag as it is.
  if (dy == 0) return;
  setScrollOffset(scrollOffset() + dy);
}

void ListView::onWheel(Event& e) {
  // A finger on the list moves it; the wheel waits.
  if (pressing_ || e.deltaY == 0) return;
  scrollBy(-e.deltaY * theme::kWheelStep);
  e.stopPropagation();
}

void ListView::onHoverKey(Event& e) {
  if (pressing_) return;
  const double now = scrollOffset();
  const int top = std::max(0, geometry_.rowAt(now));
  const auto rows = static_cast<int>(geometry_.size());
  auto rowTop = [&](int i) {
    return i < rows ? geometry_.ruleTop(static_cast<std::size_t>(i)) : maxScrollOffset();
  };
  double to;
  switch (e.keyCode) {
    case keys::Down: to = rowTop(top + 1); break;
    case keys::Up: to = rowTop(top) < now ? rowTop(top) : rowTop(std::max(0, top - 1)); break;
    case keys::PageDown: to = now + visibleHeight(); break;
    case keys::PageUp: to = now - visibleHeight(); break;
    case keys::Home: to = 0; break;
    case keys::End: to = maxScrollOffset(); break;
    default: return;
  }
  // The key is the list's: it neither moves a caret nor reaches the key handlers.
  e.preventDefault();
  if (rows > 0) setScrollOffset(to);
}

void ListView::onRemoved(Event&) {
  releaseStage();
  pressing_ = dragging_ = false;
  pressed_ = -1;
  stopMotion();
  paintBand();
}

}  // namespace qx::platform::ui
