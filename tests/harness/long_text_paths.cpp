#include "harness/long_text_paths.h"

#include <stdexcept>

#include "platform/runtime/events.h"
#include "platform/ui/list_view.h"
#include "shell/quantorix.h"

namespace qx::test {

namespace keys = platform::keys;

namespace {

constexpr const char* kEntry = "mc_converter.input_number";
constexpr const char* kOperand = "reglede3.a";
constexpr const char* kDialog = "mc_converter.UI_add_unit.";

void tapRow(Harness& h, platform::ui::ListView& list, std::size_t row) {
  list.setScrollOffset(list.geometry().ruleTop(row));
  const platform::Rect r = list.rowRect(row);
  const platform::Point c = list.localToGlobal({r.x + r.w / 2, r.y + r.h / 2});
  h.tapAt(c.x, c.y);
}

void tapRowNamed(Harness& h, platform::ui::ListView& list, const std::string& name) {
  for (std::size_t i = 0; i < list.rowCount(); ++i) {
    if (list.data()[i].label2 == name) return tapRow(h, list, i);
  }
  throw std::runtime_error("no row " + name);
}

// The converter on length, meter to foot.
void toMeterFoot(Harness& h) {
  h.tap("menu_converter");
  h.tap("mc_converter.b_length");
  tapRowNamed(h, *h.main().conv._inputlist, "meter [m]");
  tapRowNamed(h, *h.main().conv._outputlist, "foot [ft]");
}

// The add tab of the user-unit dialog for length: its add row, the input page's last.
void toAddTab(Harness& h) {
  h.tap("menu_converter");
  h.tap("mc_converter.b_length");
  platform::ui::ListView& rows = *h.main().conv._inputlist;
  tapRow(h, rows, rows.rowCount() - 1);
}

// Ctrl+A and Ctrl+V in the focused field.
void pasteOver(Harness& h, const std::string& text) {
  h.stage().selectAll();
  h.stage().paste(text);
  h.drain();
}

// The field focused and holding the text, its caret at the end.
void fill(Harness& h, const std::string& path, const std::string& text) {
  h.focus(path);
  pasteOver(h, text);
  h.key(keys::End);
}

void typeFive(Harness& h, const std::string&) { h.type("5"); }
void backspace(Harness& h, const std::string&) { h.key(keys::Backspace); }

using Step = std::function<void(Harness&, const std::string&)>;

Step tap(std::string path) {
  return [path = std::move(path)](Harness& h, const std::string&) { h.tap(path); };
}

// Every path starts from a field holding the text with its caret at the end; `to` brings the
// app to the field's screen.
LongTextPath onField(std::string name, void (*to)(Harness&), std::string field, Step move,
                     Step restore) {
  return {std::move(name),
          [to, field](Harness& h, const std::string& text) {
            to(h);
            fill(h, field, text);
          },
          std::move(move), std::move(restore)};
}

void toMenu(Harness&) {}

std::vector<LongTextPath> makePaths() {
  std::vector<LongTextPath> paths;
  const std::string entry = kEntry, operand = kOperand;
  const std::string name = std::string(kDialog) + "new_unit_name_value";
  const std::string value = std::string(kDialog) + "new_unit_value_value";
  // The converter's entry field, each move converting and fitting both fields.
  paths.push_back(onField("ConverterTyping", toMeterFoot, entry, typeFive, backspace));
  paths.push_back(onField("ConverterCtrlV", toMeterFoot, entry, pasteOver, nullptr));
  paths.push_back({"ConverterPasteButton",
                   [](Harness& h, const std::string& text) {
                     toMeterFoot(h);
                     h.focus(kEntry);
                     h.clipboard().setText(text);
                   },
                   tap("mc_converter.numpad.coller"), nullptr});
  paths.push_back(onField("ConverterKeypadKey", toMeterFoot, entry,
                          tap("mc_converter.numpad.chiffre5"), backspace));
  paths.push_back(onField("ConverterKeypadDelete", toMeterFoot, entry,
                          tap("mc_converter.numpad.chiffre19"), typeFive));
  paths.push_back(onField("ConverterBackspaceKey", toMeterFoot, entry, backspace, typeFive));
  paths.push_back(onField(
      "ConverterDeleteKey", toMeterFoot, entry,
      [](Harness& h, const std::string&) {
        h.key(keys::Home);
        h.key(keys::Delete);
      },
      [](Harness& h, const std::string&) {
        h.type("5");
        h.key(keys::End);
      }));
  // The base button reads the long entry in its base and writes the value in the next one.
  paths.push_back(onField("ConverterBaseChange", toMeterFoot, entry,
                          tap("mc_converter.b_input_DEC"),
                          [](Harness& h, const std::string& text) { fill(h, kEntry, text); }));
  // The rule of three on the menu: each move fits the three operands and the result.
  paths.push_back(onField("RuleOfThreeTyping", toMenu, operand, typeFive, backspace));
  paths.push_back(onField("RuleOfThreeCtrlV", toMenu, operand, pasteOver, nullptr));
  paths.push_back(onField("RuleOfThreeKeypadKey", toMenu, operand, tap("pave.chiffre5"),
                          backspace));
  paths.push_back(onField("RuleOfThreeKeypadDelete", toMenu, operand, tap("pave.chiffre11"),
                          typeFive));
  // The user-unit dialog's own fields.
  paths.push_back(onField("DialogNameTyping", toAddTab, name, typeFive, backspace));
  paths.push_back(onField("DialogNameCtrlV", toAddTab, name, pasteOver, nullptr));
  paths.push_back(onField("DialogValueTyping", toAddTab, value, typeFive, backspace));
  paths.push_back(onField("DialogValueCtrlV", toAddTab, value, pasteOver, nullptr));
  return paths;
}

}  // namespace

const std::vector<LongTextPath>& longTextPaths() {
  static const std::vector<LongTextPath> paths = makePaths();
  return paths;
}

std::string longDigits(std::size_t length) {
  std::string s;
  s.reserve(length);
  for (std::size_t i = 0; i < length; ++i) s += static_cast<char>('0' + (i * 7 + 1) % 10);
  return s;
}

LongTextScene::LongTextScene(const LongTextPath& path, std::size_t length)
    : path_(path),
      text_(longDigits(length)),
      h_(std::make_unique<Harness>()),
      painter_(h_->text()),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480)) {
  h_->start();
  path_.prepare(*h_, text_);
  paint();
}

LongTextScene::~LongTextScene() { cairo_surface_destroy(surface_); }

void LongTextScene::paint() {
  cairo_t* cr = cairo_create(surface_);
  painter_.paintStage(h_->stage(), cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
}

}  // namespace qx::test
