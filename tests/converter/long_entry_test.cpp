// A long text in the entry field, as the user puts it there with the Paste button and edits it
// with the keypad: a text that fits whole at some size still shows whole; a longer one stays
// on one line at the smallest size of the fitting, readable, with its caret in view, and the
// keypad's keys and delete go on writing where the user sees them.
#include "converter_fixture.h"
#include "harness/long_text_paths.h"
#include "platform/display/stage.h"
#include "support/text_audit.h"

namespace qx::test {
namespace {

using platform::ShownText;
using platform::TextField;

constexpr double kSmallestSize = 20;

class LongEntry : public ConverterTest {
 protected:
  void SetUp() override {
    ConverterTest::SetUp();
    choose("length", "meter [m]", "foot [ft]");
    h.focus("mc_converter.input_number");
  }
  TextField& entry() { return h.field("mc_converter.input_number"); }
  void pasteButton(const std::string& text) {
    h.clipboard().setText(text);
    h.tap("mc_converter.numpad.coller");
  }
  double room() { return entry().boxWidth() - 2 * TextField::kGutter; }
  double widthOf(std::size_t begin, std::size_t end) {
    return h.text().measure(entry().layoutRequest(begin, end)).width;
  }
  // The caret's place in the field, in the field's own coordinates.
  double caretX() {
    const ShownText shown = entry().shownText();
    const int caret = entry().caretIndex();
    return shown.x + h.text().caretX(entry().layoutRequest(shown.begin, shown.end),
                                     caret - static_cast<int>(shown.begin));
  }
  // One line at the smallest size, the part shown filling the box and holding the caret, and
  // the field readable as the user meets it.
  void expectOneLineWithCaretInView(const std::string& state) {
    SCOPED_TRACE(state);
    const TextField& f = entry();
    EXPECT_FALSE(f.wordWrap());
    EXPECT_EQ(f.styleAt(0).size, kSmallestSize);
    EXPECT_EQ(f.styleAt(f.length() - 1).size, kSmallestSize);
    const ShownText shown = f.shownText();
    const auto caret = static_cast<std::size_t>(f.caretIndex());
    EXPECT_LE(shown.begin, caret);
    EXPECT_GE(shown.end, caret);
    // No room left where one more digit would show.
    EXPECT_GT(widthOf(shown.begin, shown.end), room() - widthOf(0, 1));
    const double x = caretX();
    EXPECT_GE(x, TextField::kGutter - 0.5);
    EXPECT_LE(x, f.boxWidth() - TextField::kGutter + 0.5);
    TextAudit audit(h);
    audit.limitTo(&entry());
    expectReadable(audit, state);
  }
};

TEST_F(LongEntry, ATextTooLongToShowWholeStaysOnOneLineWithItsCaretInView) {
  for (std::size_t length : {300u, 5000u, 50000u}) {
    const std::string text = longDigits(length);
    entry().setCaret(0);
    pasteButton(text);
    ASSERT_EQ(entry().text(), text);
    const std::string state = std::to_string(length) + " digits pasted";
    expectOneLineWithCaretInView(state);
    EXPECT_EQ(entry().shownText().begin, 0u) << state << ": the caret stayed at the start";

    // To the end, then keypad keys: they write where the user sees them.
    h.key(platform::keys::End);
    press("7");
    press("4");
    EXPECT_EQ(entry().text(), text + "74");
    EXPECT_EQ(entry().caretIndex(), static_cast<int>(length + 2));
    EXPECT_EQ(entry().shownText().end, length + 2) << state;
    expectOneLineWithCaretInView(state + ", then two keys at the end");
    h.tap("mc_converter.numpad.chiffre19");
    EXPECT_EQ(entry().text(), text + "7");
    EXPECT_EQ(entry().shownText().end, length + 1) << state;
    expectOneLineWithCaretInView(state + ", then the delete key");
  }
}

TEST_F(LongEntry, ATextThatFitsWholeAtASmallerSizeStillShowsWhole) {
  // Each fits whole below the smallest size of the steps: on one line, or on a few lines.
  for (std::size_t length : {24u, 40u, 90u}) {
    const std::string text = longDigits(length);
    pasteButton(text);
    SCOPED_TRACE(std::to_string(length) + " digits pasted");
    const TextField& f = entry();
    EXPECT_LT(f.styleAt(0).size, kSmallestSize);
    const ShownText shown = f.shownText();
    EXPECT_EQ(shown.begin, 0u);
    EXPECT_EQ(shown.end, length);
    EXPECT_LE(f.textHeight(), f.boxHeight() - 2 * TextField::kGutter);
    if (!f.wordWrap()) {
      EXPECT_LE(f.textWidth(), room());
    }
    TextAudit audit(h);
    audit.limitTo(&entry());
    expectReadable(audit, "whole");
  }
}

}  // namespace
}  // namespace qx::test
