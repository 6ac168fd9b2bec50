#include "platform/display/text_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/display/stage.h"

namespace qx::platform {

// Counts the bytes that do not continue a character (continuation bytes look like 10xxxxxx), so a
// two-byte é counts once.
std::size_t utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

// Expects from to be the first byte of a character, and stops at the end of the text. In "aéb",
// two characters from byte 0 end at byte 3.
std::size_t utf8Advance(std::string_view s, std::size_t from, std::size_t count) {
  std::size_t b = from;
  while (b < s.size() && count > 0) {
    ++b;
    while (b < s.size() && (static_cast<unsigned char>(s[b]) & 0xC0) == 0x80) ++b;
    --count;
  }
  // The loop does not pass the end by itself; this covers a start that already lies beyond it.
  return std::min(b, s.size());
}

std::size_t utf8Offset(std::string_view s, std::size_t i) { return utf8Advance(s, 0, i); }

namespace {

// The code points of a text, for the word rules.
std::vector<char32_t> codePoints(std::string_view s) {
  // Gets one entry per character that utf8Length() counts, so its indexes can be used as caret
  // positions.
  std::vector<char32_t> out;
  out.reserve(s.size());
  for (std::size_t b = 0; b < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[b]);
    if ((c & 0xC0) == 0x80) {  // a stray continuation byte counts as no character
      ++b;
      continue;
    }
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // bytes to follow. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t cp = more == 0 ? c : c & (0x3F >> more);
    ++b;
    for (; more > 0 && b < s.size(); --more, ++b) {
      unsigned char next = static_cast<unsigned char>(s[b]);
      // A sequence cut short ends here, and the byte that broke it is read as the start of the
      // next character.
      if ((next & 0xC0) != 0x80) break;
      cp = (cp << 6) | (next & 0x3F);
    }
    out.push_back(cp);
  }
  return out;
}

// Words are what a double-click takes whole: a number with its point, sign and exponent, a
// name; white space and brackets, quotes and a few separators stand between them.
bool wordCharacter(char32_t c) {
  constexpr std::u32string_view kSeparators = U" \t\r\n\u00A0()[]{}<>\"'=;/|";
  return kSeparators.find(c) == std::u32string_view::npos;
}

// Tests whether a part is given, not its value: bold set to false still counts.
bool setsAnything(const TextFormat& f) { return f.face || f.size || f.color || f.bold || f.align; }

}  // namespace

TextField::TextField(const TextMetrics& metrics, std::string name)
    : DisplayObject(std::move(name)), metrics_(metrics) {}

void TextField::setText(std::string t) {
  replacedByNextEdit_ = false;
  text_ = std::move(t);
  length_ = utf8Length(text_);
  ranges_.clear();
  int n = static_cast<int>(length_);
  caret_ = std::min(caret_, n);
  selBegin_ = std::min(selBegin_, n);
  selEnd_ = std::min(selEnd_, n);
  relaid();
}

// The three cached sizes must go together: a widthAtLeast_ left from a longer text would make a
// short one look too wide.
void TextField::relaid() {
  width_.reset();
  height_.reset();
  widthAtLeast_ = 0;
  invalidate();
}

void TextField::setBox(double w, double h) {
  boxW_ = std::max(0.0, w);
  boxH_ = std::max(0.0, h);
  relaid();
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
  relaid();
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
  defaultFormat_ = f;
  relaid();
}

// A negative begin means the start and a negative end the end of the text; with 5 characters, 2 to
// 99 formats 2 to 5.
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
    relaid();
  }
  // Also ends the case of an empty field above, where both are 0.
  if (b >= e) return;
  if (b == 0 && e == length_) {
    // A format over the whole text hides what earlier formats set of the same parts: those
    // parts are dropped, so that fitting a text again and again does not pile formats up.
    for (Range& r : ranges_) {
      if (f.face) r.format.face.reset();
      if (f.size) r.format.size.reset();
      if (f.color) r.format.color.reset();
      if (f.bold) r.format.bold.reset();
      if (f.align) r.format.align.reset();
    }
    std::erase_if(ranges_, [](const Range& r) { return !setsAnything(r.format); });
  }
  // Added last so that it wins: styleAt() lets later ranges overwrite earlier ones.
  ranges_.push_back({b, e, f});
  relaid();
}

// Parts that are not set leave the style as it was. Alignment is left out because it holds for the
// whole field; see alignment().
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

// Placing the caret also drops the selection, since both of its ends move there.
void TextField::setCaret(int index) {
  caret_ = std::clamp(index, 0, static_cast<int>(length_));
  selBegin_ = selEnd_ = caret_;
  invalidate();
}

// The ends may come in either order, and the caret goes to the second: 5, 2 selects 2 to 5 with
// the caret at 2, so anchor() gives 5.
void TextField::setSelection(int begin, int end) {
  int n = static_cast<int>(length_);
  selBegin_ = std::clamp(std::min(begin, end), 0, n);
  selEnd_ = std::clamp(std::max(begin, end), 0, n);
  caret_ = std::clamp(end, 0, n);
  invalidate();
}

// The end of the selection that stays put while extendSelection() moves the other one.
int TextField::anchor() const { return caret_ == selBegin_ ? selEnd_ : selBegin_; }

std::string TextField::selectedText() const {
  std::size_t b = utf8Offset(text_, static_cast<std::size_t>(selBegin_));
  std::size_t e = utf8Advance(text_, b, static_cast<std::size_t>(selEnd_ - selBegin_));
  return text_.substr(b, e - b);
}

void TextField::extendSelection(int index) { setSelection(anchor(), index); }

void TextField::selectAll() { setSelection(0, static_cast<int>(length_)); }

// Takes the run of characters of the same kind around the index. In "foo bar", index 3 is the
// space just after a word, so it steps back and selects 0 to 3; index 7, the end, selects 4 to 7.
void TextField::selectWordAt(int index) {
  std::vector<char32_t> cps = codePoints(text_);
  if (cps.empty()) {
    setCaret(0);
    return;
  }
  int n = static_cast<int>(cps.size());
  int at = std::clamp(index, 0, n - 1);
  // Past the end of a word, the word before the caret.
  if (index >= n || (at > 0 && !wordCharacter(cps[static_cast<std::size_t>(at)]) &&
                     wordCharacter(cps[static_cast<std::size_t>(at - 1)]))) {
    at = std::max(0, std::min(index, n) - 1);
  }
  // Between words the run of separators is selected instead.
  bool word = wordCharacter(cps[static_cast<std::size_t>(at)]);
  int b = at, e = at + 1;
  while (b > 0 && wordCharacter(cps[static_cast<std::size_t>(b - 1)]) == word) --b;
  while (e < n && wordCharacter(cps[static_cast<std::size_t>(e)]) == word) ++e;
  setSelection(b, e);
}

bool TextField::hasFocus() const {
  Stage* s = stage();
  return s && s->focus() == this;
}

// One alignment serves the whole field: the last range that sets one decides, whatever characters
// it covers.
Align TextField::alignment() const {
  Align align = Align::Left;
  if (defaultFormat_.align) align = *defaultFormat_.align;
  for (const Range& r : ranges_) {
    if (r.format.align) align = *r.format.align;
  }
  return align;
}

TextLayoutRequest TextField::layoutRequest() const { return layoutRequest(0, length_); }

TextLayoutRequest TextField::layoutRequest(std::size_t begin, std::size_t end) const {
  TextLayoutRequest req;
  req.wrap = wordWrap_;
  req.wrapWidth = std::max(0.0, boxW_ - 2 * kGutter);
  req.align = alignment();
  end = std::min(end, length_);
  begin = std::min(begin, end);
  if (begin == end) {
    // An empty text still has a line, in the style of the character before it.
    req.runs.push_back({"", styleAt(begin > 0 && begin == length_ ? begin - 1 : begin)});
    return req;
  }
  // The text splits into pieces at the edges of the formats; each piece has one style. One
  // pass over the text: the cost grows with its length, not with its square.
  std::vector<std::size_t> cuts{begin, end};
  // Only edges strictly inside the part cut it: for 0 to 10, a format on 3 to 6 gives the cuts 0,
  // 3, 6, 10 and so three pieces.
  for (const Range& r : ranges_) {
    if (r.begin > begin && r.begin < end) cuts.push_back(r.begin);
    if (r.end > begin && r.end < end) cuts.push_back(r.end);
  }
  std::sort(cuts.begin(), cuts.end());
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  std::size_t byte = utf8Offset(text_, begin);
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    std::size_t next = utf8Advance(text_, byte, cuts[k + 1] - cuts[k]);
    RunStyle st = styleAt(cuts[k]);
    std::string_view piece(text_.data() + byte, next - byte);
    // Neighbours can have the same style, for instance when a format sets only the alignment; they
    // are joined into one run.
    if (!req.runs.empty() && req.runs.back().style == st) {
      req.runs.back().text += piece;
    } else {
      req.runs.push_back({std::string(piece), st});
    }
    byte = next;
  }
  return req;
}

double TextField::measureWidth(double limit) const {
  if (width_) return *width_;
  if (widthAtLeast_ > limit) return widthAtLeast_;
  if (wordWrap_ || length_ <= kMeasureChars) {
    width_ = metrics_.measure(layoutRequest()).width;
    return *width_;
  }
  // Against a limit, the pieces grow from a few characters: a long text is past a field's
  // width within its first ones, and each fitting step asks again.
  double width = 0;
  std::size_t b = 0;
  std::size_t piece = std::isinf(limit) ? kMeasureChars : kFirstSpan;
  for (; b < length_ && width <= limit; b += piece, piece = std::min(piece * 4, kMeasureChars)) {
    width += metrics_.measure(layoutRequest(b, b + piece)).width;
  }
  if (b >= length_) {
    width_ = width;
  } else {
    widthAtLeast_ = width;
  }
  return width;
}

double TextField::textWidth() const {
  return measureWidth(std::numeric_limits<double>::infinity());
}

double TextField::textHeight() const {
  if (height_) return *height_;
  if (wordWrap_ || length_ <= kMeasureChars) {
    height_ = metrics_.measure(layoutRequest()).height;
    return *height_;
  }
  double height = 0;
  for (std::size_t b = 0; b < length_; b += kMeasureChars) {
    // The chunks stand side by side, so the tallest one sets the height.
    height = std::max(height, metrics_.measure(layoutRequest(b, b + kMeasureChars)).height);
  }
  height_ = height;
  return height;
}

bool TextField::widerThan(double limit) const { return measureWidth(limit) > limit; }

bool TextField::tallerThan(double limit) const {
  if (height_ || !wordWrap_) return textHeight() > limit;
  // Wrapping a long text in one layout costs its length times its lines: the beginnings
  // measured here stay within a few lines more than the limit holds.
  for (std::size_t span = kFirstSpan * 4; span < length_; span *= 4) {
    if (metrics_.measure(layoutRequest(0, span)).height > limit) return true;
  }
  return textHeight() > limit;
}

// Finds the first character from which the text up to end fits into room, looking back at most
// kShownChars characters.
std::size_t TextField::firstFitting(std::size_t end, double room) const {
  // A few characters fill the box as a rule: the piece laid out grows only when they do not.
  std::size_t from = 0;
  TextLayoutRequest req;
  double width = 0;
  for (std::size_t span = kFirstSpan;; span = std::min(span * 4, kShownChars)) {
    from = end > span ? end - span : 0;
    req = layoutRequest(from, end);
    width = metrics_.caretX(req, static_cast<int>(end - from));
    if (width > room || from == 0 || span == kShownChars) break;
  }
  // Everything looked at fits: from is 0, or the span has reached its limit.
  if (width <= room) return from;
  // The first character whose left edge lies at least (width - room) into the piece.
  int i = metrics_.indexAt(req, width - room, 1);
  while (static_cast<std::size_t>(i) < end - from && metrics_.caretX(req, i) < width - room) ++i;
  return from + static_cast<std::size_t>(i);
}

// The end returned may lie past the edge of the box: the span grows fourfold until it overfills
// the room, reaches the end of the text or hits the limit.
std::size_t TextField::lastShown(std::size_t first, double room) const {
  for (std::size_t span = kFirstSpan;; span = std::min(span * 4, kShownChars)) {
    std::size_t to = std::min(length_, first + span);
    if (to == length_ || span == kShownChars) return to;
    TextLayoutRequest req = layoutRequest(first, to);
    if (metrics_.caretX(req, static_cast<int>(to - first)) > room) return to;
  }
}

// Keeps scroll_ from call to call, so the part shown depends on what was shown before and moves
// only as far as needed.
ShownText TextField::shownText() const {
  const double room = std::max(0.0, boxW_ - 2 * kGutter);
  if (wordWrap_ || length_ == 0) {
    scroll_ = 0;
    return {0, length_, kGutter};
  }
  double width = measureWidth(room);
  if (width <= room) {
    scroll_ = 0;
    Align align = alignment();
    // In a box 100 wide, a centred text of width 40 starts at 30.
    double x = align == Align::Center  ? (boxW_ - width) / 2
               : align == Align::Right ? boxW_ - kGutter - width
                                       : kGutter;
    return {0, length_, x};
  }
  // Wider than the box: one part shows, from the left, and it follows the caret while the
  // field has the focus.
  std::size_t first = std::min(scroll_, length_);
  if (hasFocus()) {
    std::size_t caret = static_cast<std::size_t>(caret_);
    // A caret left of the shown part becomes its first character. One to the right pulls the part
    // along just far enough to fit before the edge; otherwise nothing moves.
    first = caret < first ? caret : std::max(first, firstFitting(caret, room));
  }
  // No empty room after the end while earlier characters could fill it.
  if (first > 0) first = std::min(first, firstFitting(length_, room));
  scroll_ = first;
  return {first, lastShown(first, room), kGutter};
}

// The layout covers only the shown part, so its index counts from shown.begin, and the result is
// kept within that part.
int TextField::indexAtPoint(Point local) const {
  ShownText shown = shownText();
  int i = metrics_.indexAt(layoutRequest(shown.begin, shown.end), local.x - shown.x,
                           local.y - kGutter);
  return std::clamp(static_cast<int>(shown.begin) + i, static_cast<int>(shown.begin),
                    static_cast<int>(shown.end));
}

void TextField::replace(std::size_t begin, std::size_t end, const std::string& s) {
  if (replacedByNextEdit_) {
    // The stand-in text goes whole, whatever part of it the edit was to change.
    replacedByNextEdit_ = false;
    begin = 0;
    end = length_;
  }
  std::size_t bb = utf8Offset(text_, begin), eb = utf8Advance(text_, bb, end - begin);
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
  relaid();
}

// Called after replace(), so listeners see the new text and caret. setText() does not raise this
// event.
void TextField::raiseInput() {
  Event e(EventType::TextInput, true);
  dispatchEvent(e);
}

void TextField::userInsert(const std::string& s) {
  if (!editable() || s.empty()) return;
  std::size_t b = static_cast<std::size_t>(selBegin_), e = static_cast<std::size_t>(selEnd_);
  // Without a selection, the text goes in at the caret and replaces nothing.
  if (b == e) b = e = static_cast<std::size_t>(caret_);
  replace(b, e, s);
  raiseInput();
}

void TextField::userDeleteSelection() {
  if (!editable() || !hasSelection()) return;
  replace(static_cast<std::size_t>(selBegin_), static_cast<std::size_t>(selEnd_), "");
  raiseInput();
}

// A selection is deleted as a whole; otherwise one code point goes, so a letter with a separate
// combining accent loses only the accent first.
void TextField::userBackspace() {
  if (!editable()) return;
  if (hasSelection()) {
    userDeleteSelection();
    return;
  }
  if (caret_ == 0) return;
  replace(static_cast<std::size_t>(caret_ - 1), static_cast<std::size_t>(caret_), "");
  raiseInput();
}

void TextField::userDelete() {
  if (!editable()) return;
  if (hasSelection()) {
    userDeleteSelection();
    return;
  }
  if (caret_ >= static_cast<int>(length_)) return;
  replace(static_cast<std::size_t>(caret_), static_cast<std::size_t>(caret_ + 1), "");
  raiseInput();
}

// Without extend, a selection collapses to the side of the move and the caret takes no further
// step: with 2 to 5 selected, -1 goes to 2 and 1 to 5. Moves past either end of the text are
// clamped by the setters.
void TextField::userMoveCaret(int delta, bool extend) {
  if (extend) {
    extendSelection(caret_ + delta);
  } else if (hasSelection()) {
    setCaret(delta < 0 ? selBegin_ : selEnd_);
  } else {
    setCaret(caret_ + delta);
  }
}

void TextField::userCaretHome(bool extend) {
  if (extend) {
    extendSelection(0);
  } else {
    setCaret(0);
  }
}

void TextField::userCaretEnd(bool extend) {
  if (extend) {
    extendSelection(static_cast<int>(length_));
  } else {
    setCaret(static_cast<int>(length_));
  }
}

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
// The measured extent is kept, since contentBounds() only swaps its sides.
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
