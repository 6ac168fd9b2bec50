#include "platform/display/text_field.h"

#include <algorithm>

#include "platform/display/stage.h"

namespace qx::platform {

std::size_t utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

std::size_t utf8Offset(std::string_view s, std::size_t i) {
  std::size_t count = 0;
  for (std::size_t b = 0; b < s.size(); ++b) {
    if ((static_cast<unsigned char>(s[b]) & 0xC0) != 0x80) {
      if (count == i) return b;
      ++count;
    }
  }
  return s.size();
}

TextField::TextField(const TextMetrics& metrics, std::string name)
    : DisplayObject(std::move(name)), metrics_(metrics) {}

void TextField::setText(std::string t) {
  text_ = std::move(t);
  length_ = utf8Length(text_);
  ranges_.clear();
  int n = static_cast<int>(length_);
  caret_ = std::min(caret_, n);
  selBegin_ = std::min(selBegin_, n);
  selEnd_ = std::min(selEnd_, n);
  invalidate();
}

void TextField::setBox(double w, double h) {
  boxW_ = std::max(0.0, w);
  boxH_ = std::max(0.0, h);
  invalidate();
}

void TextField::setBackground(bool on, Rgb color) {
  background_ = on;
  backgroundColor_ = color;
  invalidate();
}

void TextField::setBorder(std::optional<Rgb> color) {
  border_ = color;
  invalidate();
}

void TextField::setWordWrap(bool on) {
  wordWrap_ = on;
  invalidate();
}

void TextField::setDefaultTextFormat(const TextFormat& f) { defaultFormat_ = f; }

void TextField::setTextFormat(const TextFormat& f, int begin, int end) {
  std::size_t b = begin < 0 ? 0 : static_cast<std::size_t>(begin);
  std::size_t e = end < 0 ? length_ : std::min(static_cast<std::size_t>(end), length_);
  if (begin < 0 && end < 0 && length_ == 0) {
    // An empty field keeps the format for what is typed next.
    TextFormat merged = defaultFormat_;
    if (f.face) merged.face = f.face;
    if (f.size) merged.size = f.size;
    if (f.color) merged.color = f.color;
    if (f.bold) merged.bold = f.bold;
    if (f.align) merged.align = f.align;
    defaultFormat_ = merged;
  }
  if (b >= e) return;
  ranges_.push_back({b, e, f});
  invalidate();
}

void TextField::merge(RunStyle& style, const TextFormat& f) {
  if (f.face) style.face = *f.face;
  if (f.size) style.size = *f.size;
  if (f.color) style.color = *f.color;
  if (f.bold) style.bold = *f.bold;
}

RunStyle TextField::styleAt(std::size_t i) const {
  RunStyle s;
  merge(s, defaultFormat_);
  for (const Range& r : ranges_) {
    if (i >= r.begin && i < r.end) merge(s, r.format);
  }
  return s;
}

void TextField::setCaret(int index) {
  caret_ = std::clamp(index, 0, static_cast<int>(length_));
  selBegin_ = selEnd_ = caret_;
  invalidate();
}

void TextField::setSelection(int begin, int end) {
  int n = static_cast<int>(length_);
  selBegin_ = std::clamp(std::min(begin, end), 0, n);
  selEnd_ = std::clamp(std::max(begin, end), 0, n);
  caret_ = std::clamp(end, 0, n);
  invalidate();
}

bool TextField::hasFocus() const {
  Stage* s = stage();
  return s && s->focus() == this;
}

TextLayoutRequest TextField::layoutRequest() const {
  TextLayoutRequest req;
  req.wrap = wordWrap_;
  req.wrapWidth = std::max(0.0, boxW_ - 2 * kGutter);
  Align align = Align::Left;
  if (defaultFormat_.align) align = *defaultFormat_.align;
  for (const Range& r : ranges_) {
    if (r.format.align) align = *r.format.align;
  }
  req.align = align;
  if (length_ == 0) {
    req.runs.push_back({"", styleAt(0)});
    return req;
  }
  std::size_t byte = 0;
  for (std::size_t i = 0; i < length_; ++i) {
    std::size_t next = utf8Offset(text_, i + 1);
    RunStyle st = styleAt(i);
    std::string piece = text_.substr(byte, next - byte);
    if (!req.runs.empty() && req.runs.back().style == st) {
      req.runs.back().text += piece;
    } else {
      req.runs.push_back({std::move(piece), st});
    }
    byte = next;
  }
  return req;
}

double TextField::textWidth() const { return metrics_.measure(layoutRequest()).width; }
double TextField::textHeight() const { return metrics_.measure(layoutRequest()).height; }

int TextField::indexAtPoint(Point local) const {
  return std::clamp(metrics_.indexAt(layoutRequest(), local.x - kGutter, local.y - kGutter), 0,
                    static_cast<int>(length_));
}

void TextField::replace(std::size_t begin, std::size_t end, const std::string& s) {
  std::size_t bb = utf8Offset(text_, begin), eb = utf8Offset(text_, end);
  std::size_t added = utf8Length(s);
  // Formats of the text that stays move with it; typed text takes the default format.
  std::vector<Range> kept;
  for (Range r : ranges_) {
    auto shift = [&](std::size_t p) {
      if (p <= begin) return p;
      if (p >= end) return p - (end - begin) + added;
      return begin;
    };
    r.begin = shift(r.begin);
    r.end = shift(r.end);
    if (r.begin < r.end) kept.push_back(r);
  }
  text_.replace(bb, eb - bb, s);
  length_ = utf8Length(text_);
  ranges_ = std::move(kept);
  caret_ = static_cast<int>(begin + added);
  selBegin_ = selEnd_ = caret_;
  invalidate();
}

void TextField::raiseInput() {
  Event e(EventType::TextInput, true);
  dispatchEvent(e);
}

void TextField::userInsert(const std::string& s) {
  if (!editable() || s.empty()) return;
  std::size_t b = static_cast<std::size_t>(selBegin_), e = static_cast<std::size_t>(selEnd_);
  if (b == e) b = e = static_cast<std::size_t>(caret_);
  replace(b, e, s);
  raiseInput();
}

void TextField::userBackspace() {
  if (!editable()) return;
  if (selBegin_ != selEnd_) {
    replace(static_cast<std::size_t>(selBegin_), static_cast<std::size_t>(selEnd_), "");
  } else if (caret_ > 0) {
    replace(static_cast<std::size_t>(caret_ - 1), static_cast<std::size_t>(caret_), "");
  } else {
    return;
  }
  raiseInput();
}

void TextField::userDelete() {
  if (!editable()) return;
  if (selBegin_ != selEnd_) {
    replace(static_cast<std::size_t>(selBegin_), static_cast<std::size_t>(selEnd_), "");
  } else if (caret_ < static_cast<int>(length_)) {
    replace(static_cast<std::size_t>(caret_), static_cast<std::size_t>(caret_ + 1), "");
  } else {
    return;
  }
  raiseInput();
}

void TextField::userMoveCaret(int delta) { setCaret(caret_ + delta); }
void TextField::userCaretHome() { setCaret(0); }
void TextField::userCaretEnd() { setCaret(static_cast<int>(length_)); }

RichText::RichText(const TextMetrics& metrics, std::string name)
    : DisplayObject(std::move(name)), metrics_(metrics) {}

void RichText::setRuns(std::vector<StyledRun> runs) {
  runs_ = std::move(runs);
  extent_.reset();
  invalidate();
}
void RichText::setWrapWidth(std::optional<double> width) {
  wrapWidth_ = width;
  extent_.reset();
  invalidate();
}
void RichText::setVertical(bool on) {
  vertical_ = on;
  invalidate();
}
void RichText::setAlign(Align a) {
  align_ = a;
  extent_.reset();
  invalidate();
}

TextLayoutRequest RichText::layoutRequest() const {
  TextLayoutRequest req;
  req.runs = runs_;
  req.wrap = wrapWidth_.has_value();
  req.wrapWidth = wrapWidth_.value_or(0);
  req.align = align_;
  return req;
}

TextExtent RichText::extent() const {
  // Measured once per change of the text: bounds are asked for at every frame.
  if (!extent_) extent_ = metrics_.measure(layoutRequest());
  return *extent_;
}

Rect RichText::contentBounds() const {
  TextExtent e = extent();
  // Vertical text reads from bottom to top: it stands above its origin.
  if (vertical_) return {0, -e.width, e.height, e.width};
  return {0, 0, e.width, e.height};
}

}  // namespace qx::platform
