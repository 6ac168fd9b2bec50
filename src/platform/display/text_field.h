// A text field: read-only ("dynamic") or editable ("input"), with formats over the whole text
// or a range, word wrap, caret and selection. Code changes never raise TextInput; user edits do.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/text_metrics.h"

namespace qx::platform {

// A partial format: only the parts that are set apply.
struct TextFormat {
  std::optional<std::string> face;
  std::optional<double> size;
  std::optional<Rgb> color;
  std::optional<bool> bold;
  std::optional<Align> align;

  static TextFormat ofSize(double s) {
    TextFormat f;
    f.size = s;
    return f;
  }
};

enum class TextFieldType { Dynamic, Input };

// The part of a field's text that is laid out for display: characters begin..end-1, with the
// left edge of their layout at x in the field's own coordinates. A one-line text wider than its
// box shows a part that keeps the caret in view.
struct ShownText {
  std::size_t begin = 0, end = 0;
  double x = 0;
};

class TextField : public DisplayObject {
 public:
  // Space between the box and the text, on every side.
  static constexpr double kGutter = 2;
  // Long texts are measured in pieces of this many characters (a single layout of a few
  // hundred thousand characters is wider than the layout engine can count), and a one-line
  // field lays out at most kShownChars characters for display.
  static constexpr std::size_t kMeasureChars = 8192;
  static constexpr std::size_t kShownChars = 4096;

  TextField(const TextMetrics& metrics, std::string name = {});

  const std::string& text() const { return text_; }
  // Replaces the text from code: the formats go back to the default format, the caret and the
  // selection are clamped, and no TextInput is raised.
  void setText(std::string t);
  std::size_t length() const { return length_; }

  TextFieldType type() const { return type_; }
  void setType(TextFieldType t) { type_ = t; }
  bool editable() const { return type_ == TextFieldType::Input; }
  bool selectable() const { return selectable_; }
  void setSelectable(bool on) { selectable_ = on; }

  // The box.
  double boxWidth() const { return boxW_; }
  double boxHeight() const { return boxH_; }
  void setBox(double w, double h);
  bool background() const { return background_; }
  Rgb backgroundColor() const { return backgroundColor_; }
  void setBackground(bool on, Rgb color = 0xFFFFFF);
  std::optional<Rgb> border() const { return border_; }
  void setBorder(std::optional<Rgb> color);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);

  // Formats. The default format applies to text set later; setTextFormat changes the text that
  // is there (all of it, or the characters begin..end-1).
  const TextFormat& defaultTextFormat() const { return defaultFormat_; }
  void setDefaultTextFormat(const TextFormat& f);
  void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
  // The style of character i (or of the default format for an empty text).
  RunStyle styleAt(std::size_t i) const;

  // Caret and selection, in characters. The selection runs from its anchor to the caret.
  int caretIndex() const { return caret_; }
  void setCaret(int index);
  int selectionBegin() const { return selBegin_; }
  int selectionEnd() const { return selEnd_; }
  // Selects from `begin` (the anchor) to `end` (where the caret goes).
  void setSelection(int begin, int end);
  bool hasSelection() const { return selBegin_ != selEnd_; }
  std::string selectedText() const;
  // Moves the caret to `index` and selects from the anchor to it (Shift with a caret key, a
  // drag of the pointer).
  void extendSelection(int index);
  void selectAll();
  // Selects the word at character `index`: the run of word characters around it, or the run
  // of spaces and separators when it stands on one.
  void selectWordAt(int index);

  bool hasFocus() const;

  // The laid-out text's size, from the same layouts that paint it. Linear in the length.
  double textWidth() const;
  double textHeight() const;
  // Whether the laid-out text is wider than `limit`; measures no further than it must.
  bool widerThan(double limit) const;
  // Whether the laid-out text is taller than `limit`. A wrapped text is measured from its
  // beginning, in growing parts, only until a part is taller: a part's lines are never more
  // than the whole text's, so a long text that cannot fit costs what its first lines cost.
  bool tallerThan(double limit) const;
  TextLayoutRequest layoutRequest() const;
  // The characters begin..end-1 only, with their formats.
  TextLayoutRequest layoutRequest(std::size_t begin, std::size_t end) const;
  // What is shown of the text now (keeps the caret of a focused one-line field in view).
  ShownText shownText() const;

  // A text that stands in for a value (a message where a number goes): the next user edit
  // replaces all of it, whatever the caret or the selection, so that typed or pasted text
  // stands alone and a deletion empties the field. Any new text ends it.
  void setReplacedByNextEdit(bool on) { replacedByNextEdit_ = on; }
  bool replacedByNextEdit() const { return replacedByNextEdit_; }

  // User edits (typing, pasting by keyboard, deleting): replace the selection, move the caret
  // and raise TextInput. Nothing happens on a read-only field.
  void userInsert(const std::string& s);
  void userBackspace();
  void userDelete();
  // Removes the selection as a user edit; nothing without one.
  void userDeleteSelection();
  // Caret keys; with `extend` (Shift held) the selection follows the caret, without it a
  // selection collapses to its side first.
  void userMoveCaret(int delta, bool extend = false);
  void userCaretHome(bool extend = false);
  void userCaretEnd(bool extend = false);
  // The character index under a point in the field's own coordinates.
  int indexAtPoint(Point local) const;

 protected:
  Rect contentBounds() const override { return {0, 0, boxW_, boxH_}; }

 private:
  struct Range {
    std::size_t begin, end;
    TextFormat format;
  };
  void replace(std::size_t begin, std::size_t end, const std::string& s);
  // The laid-out text changed: measures taken before no longer hold; a draw is due.
  void relaid();
  void raiseInput();
  int anchor() const;
  Align alignment() const;
  // Width of the whole text, measured piece by piece; stops once past `limit`.
  double measureWidth(double limit) const;
  // The first character to show so that the characters before `end` fill the box at most.
  std::size_t firstFitting(std::size_t end, double room) const;
  // The end of the characters to lay out from `first` so that they fill the box.
  std::size_t lastShown(std::size_t first, double room) const;
  // How many characters are laid out first when looking for what fills the box.
  static constexpr std::size_t kFirstSpan = 64;
  static void merge(RunStyle& style, const TextFormat& f);

  const TextMetrics& metrics_;
  std::string text_;
  std::size_t length_ = 0;
  TextFieldType type_ = TextFieldType::Dynamic;
  bool selectable_ = true;
  double boxW_ = 100, boxH_ = 20;
  bool background_ = false;
  Rgb backgroundColor_ = 0xFFFFFF;
  std::optional<Rgb> border_;
  bool wordWrap_ = false;
  TextFormat defaultFormat_;
  std::vector<Range> ranges_;
  int caret_ = 0, selBegin_ = 0, selEnd_ = 0;
  bool replacedByNextEdit_ = false;
  // The first character shown of a one-line text wider than the box; it follows the caret.
  mutable std::size_t scroll_ = 0;
  // Measures of the whole text, kept until it or its formats change (every frame asks), and
  // how wide its beginning was found to be when only that was measured.
  mutable std::optional<double> width_, height_;
  mutable double widthAtLeast_ = 0;
};

// Read-only styled text: runs of their own size, face, weight, script and colour, laid out on
// one line (or wrapped), optionally turned to read from bottom to top.
class RichText : public DisplayObject {
 public:
  RichText(const TextMetrics& metrics, std::string name = {});

  void setRuns(std::vector<StyledRun> runs);
  const std::vector<StyledRun>& runs() const { return runs_; }
  void setWrapWidth(std::optional<double> width);
  void setVertical(bool on);
  bool vertical() const { return vertical_; }
  void setAlign(Align a);
  TextLayoutRequest layoutRequest() const;
  TextExtent extent() const;

 protected:
  Rect contentBounds() const override;

 private:
  const TextMetrics& metrics_;
  std::vector<StyledRun> runs_;
  std::optional<double> wrapWidth_;
  bool vertical_ = false;
  Align align_ = Align::Left;
  mutable std::optional<TextExtent> extent_;
};

}  // namespace qx::platform
