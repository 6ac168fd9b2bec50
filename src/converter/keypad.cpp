// The converter's keypad: its labels and handlers, the looks of its keys, the character,
// delete, clear and enter keys, copy and paste through the system clipboard, and the focus of
// the two number fields, which decides where the keys write and shows the keypad.
#include <algorithm>
#include <array>

#include "platform/display/stage.h"
#include "screens/converter_screen.h"
#include "shell/caret_text.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::EventType;
using platform::TextField;

namespace {

// What chiffre0 ... chiffre16 insert and show.
constexpr std::array<const char*, 17> kKeyTexts = {"0", "1", "2", "3", "4", "5", "6", "7", "8",
                                                    "9", ".", "A", "B", "C", "D", "E", "F"};

using Handler = void (Quantorix::*)(Event&);

struct KeyHandlers {
  Handler up, over, out;
};

TextField* labelOf(DisplayObject& key, const char* name) {
  return dynamic_cast<TextField*>(key.childByName(name));
}

// chiffre17 and chiffre18 show `chiffre2` in place of `chiffre`.
TextField* idleLabelOf(DisplayObject& key) {
  if (TextField* caption = labelOf(key, "chiffre2")) return caption;
  return labelOf(key, "chiffre");
}

void showLabels(DisplayObject& key, bool highlighted) {
  if (TextField* sel = labelOf(key, "chiffreSel")) sel->setVisible(highlighted);
  if (TextField* idle = idleLabelOf(key)) idle->setVisible(!highlighted);
}

void setLook(DisplayObject& key, bool highlighted) {
  showLabels(key, highlighted);
  if (auto* clip = dynamic_cast<Clip*>(&key)) clip->gotoAndStop(highlighted ? 2 : 1);
}

}  // namespace

void Quantorix::setupKeypad() {
  auto wire = [&](DisplayObject& key, const KeyHandlers& h) {
    key.addEventListener(EventType::MouseUp, this, h.up);
    key.addEventListener(EventType::MouseOver, this, h.over);
    key.addEventListener(EventType::MouseOut, this, h.out);
    if (TextField* sel = labelOf(key, "chiffreSel")) sel->setVisible(false);
  };
  const KeyHandlers character{&Quantorix::chiffreC_UP, &Quantorix::chiffreC_OVER,
                              &Quantorix::chiffreC_OUT};
  for (std::size_t i = 0; i < kKeyTexts.size(); ++i) {
    DisplayObject& key = converterControl("numpad.chiffre" + std::to_string(i));
    labelOf(key, "chiffre")->setText(kKeyTexts[i]);
    labelOf(key, "chiffreSel")->setText(kKeyTexts[i]);
    wire(key, character);
  }
  for (auto [name, text] : {std::pair{"chiffre18", "-"}, std::pair{"chiffre17", "E"}}) {
    DisplayObject& key = converterControl(std::string("numpad.") + name);
    TextField* inserted = labelOf(key, "chiffre");
    inserted->setText(text);
    inserted->setVisible(false);
    wire(key, character);
  }
  wire(converterControl("numpad.chiffre19"), {&Quantorix::del_chiffreC_UP,
                                              &Quantorix::del_chiffreC_OVER,
                                              &Quantorix::del_chiffreC_OUT});
  wire(converterControl("numpad.copier"),
       {&Quantorix::copierC_UP, &Quantorix::copierC_OVER, &Quantorix::copierC_OUT});
  wire(converterControl("numpad.coller"),
       {&Quantorix::collerC_UP, &Quantorix::collerC_OVER, &Quantorix::collerC_OUT});
  wire(converterControl("numpad.clear"),
       {&Quantorix::clear_UP, &Quantorix::clear_OVER, &Quantorix::clear_OUT});
  wire(converterControl("numpad.enter"),
       {&Quantorix::enter_UP, &Quantorix::enter_OVER, &Quantorix::enter_OUT});
}

// Looks: over lights the key, out and a release put it back.
void Quantorix::keyOver(Event& e) {
  if (DisplayObject* key = e.currentObject()) setLook(*key, true);
}
void Quantorix::keyOut(Event& e) {
  if (DisplayObject* key = e.currentObject()) setLook(*key, false);
}
void Quantorix::chiffreC_OVER(Event& e) { keyOver(e); }
void Quantorix::chiffreC_OUT(Event& e) { keyOut(e); }
void Quantorix::del_chiffreC_OVER(Event& e) { keyOver(e); }
void Quantorix::del_chiffreC_OUT(Event& e) { keyOut(e); }
void Quantorix::copierC_OVER(Event& e) { keyOver(e); }
void Quantorix::copierC_OUT(Event& e) { keyOut(e); }
void Quantorix::collerC_OVER(Event& e) { keyOver(e); }
void Quantorix::collerC_OUT(Event& e) { keyOut(e); }
void Quantorix::clear_OVER(Event& e) { keyOver(e); }
void Quantorix::clear_OUT(Event& e) { keyOut(e); }
void Quantorix::enter_OVER(Event& e) { keyOver(e); }
void Quantorix::enter_OUT(Event& e) { keyOut(e); }

void Quantorix::showKeypad(bool shown) {
  converterControl("numpad").setVisible(shown);
  // The hint lies under the keypad: hidden with it shown, it costs nothing to paint.
  converterControl("keypad_hint").setVisible(!shown);
}

TextField& Quantorix::activeNumberField() { return converterField(conv.champ_actif); }

TextField& Quantorix::entryNumberField() {
  return converterField(conv.input_to_output ? converter::kInputField : converter::kOutputField);
}

void Quantorix::chiffreC_UP(Event& e) {
  DisplayObject* key = e.currentObject();
  if (!key) return;
  keyOut(e);
  TextField* inserted = labelOf(*key, "chiffre");
  if (!inserted) return;
  TextField& field = activeNumberField();
  // The first key typed replaces the first-use message.
  if (showsCategoryPrompt(field)) field.setText("");
  const int caret = field.caretIndex();
  field.setText(insertAtCaret(field.text(), caret, inserted->text()));
  field.setCaret(caret + 1);
  if (!config.converter.current_unit.empty()) convertInDirection();
  fitNumberField(field);
}

void Quantorix::del_chiffreC_UP(Event& e) {
  keyOut(e);
  TextField& field = activeNumberField();
  if (showsCategoryPrompt(field)) field.setText("");
  const int caret = field.caretIndex();
  field.setText(eraseBeforeCaret(field.text(), caret));
  if (platform::Stage* st = stage()) st->setFocus(&field);
  field.setCaret(std::max(caret - 1, 0));
  force_conversion();
}

void Quantorix::clear_UP(Event& e) {
  keyOut(e);
  converterField(converter::kInputField).setText("");
  converterField(converter::kOutputField).setText("");
}

void Quantorix::enter_UP(Event& e) {
  keyOut(e);
  showKeypad(false);
}

void Quantorix::copierC_UP(Event& e) {
  const TextField& result =
      converterField(conv.input_to_output ? converter::kOutputField : converter::kInputField);
  copytoClipboard(result.text());
  // The key keeps its frame until the pointer leaves it.
  if (DisplayObject* key = e.currentObject()) showLabels(*key, false);
}

void Quantorix::collerC_UP(Event& e) {
  std::string pasted = services_.clipboard ? services_.clipboard->text() : std::string();
  entryNumberField().setText(std::move(pasted));
  if (DisplayObject* key = e.currentObject()) showLabels(*key, false);
  force_conversion();
}

bool Quantorix::showsCategoryPrompt(const TextField& field) const {
  return field.text() == converter::kCategoryPrompt;
}

void Quantorix::clearCategoryPrompt() {
  for (std::string_view name : {converter::kInputField, converter::kOutputField}) {
    TextField& field = converterField(name);
    if (showsCategoryPrompt(field)) field.setText("");
  }
}

void Quantorix::copytoClipboard(const std::string& text) {
  if (!services_.clipboard) return;
  services_.clipboard->setText("");
  services_.clipboard->setText(text);
}

void Quantorix::force_conversion() {
  if (!config.converter.current_unit.empty()) convertInDirection();
  fitNumberField(activeNumberField());
}

void Quantorix::input_output_SELECT(Event& e) {
  auto* field = dynamic_cast<TextField*>(e.currentObject());
  if (!field) return;
  conv.champ_actif = field->name();
  if (config.converter.current_unit.empty()) {
    field->setText(std::string(converter::kCategoryPrompt));
    // Selected whole, so that typing on a keyboard replaces it too.
    field->setSelection(0, static_cast<int>(field->length()));
    fitNumberField(*field);
  }
  if (field == &entryNumberField()) {
    converterControl("numpad").setPosition(screens::mc_converter_12::kKeypadX,
                                           screens::mc_converter_12::kKeypadY);
    showKeypad(true);
  }
}

}  // namespace qx::shell
