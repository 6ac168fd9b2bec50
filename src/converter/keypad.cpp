// The converter's keypad: its labels and handlers, the looks of its keys, the character,
// delete, clear and enter keys, copy and paste through the system clipboard, and the focus of
// the two number fields, which decides where the keys write and shows the keypad.
#include <algorithm>

#include "converter/converter_texts.h"
#include "platform/display/stage.h"
#include "shell/caret_text.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::DisplayObject;
using platform::Event;
using platform::EventType;
using platform::TextField;
using converter::KeypadKey;
namespace texts = converter::texts;

namespace {

// Swaps the two labels without touching the key's frame, which copy and paste rely on after a
// release.
void showLabels(const KeypadKey& key, bool highlighted) {
  key.chiffreSel.setVisible(highlighted);
  key.idleLabel().setVisible(!highlighted);
}

// Labels and frame change together: frame 2 is the lit key, frame 1 the idle one.
void setLook(const KeypadKey& key, bool highlighted) {
  showLabels(key, highlighted);
  key.key.gotoAndStop(highlighted ? 2 : 1);
}

}  // namespace

void Quantorix::setupKeypad() {
  using Handler = void (Quantorix::*)(Event&);
  auto wire = [&](const KeypadKey& key, Handler up, Handler over, Handler out) {
    key.key.addEventListener(EventType::MouseUp, this, up);
    key.key.addEventListener(EventType::MouseOver, this, over);
    key.key.addEventListener(EventType::MouseOut, this, out);
    key.chiffreSel.setVisible(false);
  };
  auto character = [&](const KeypadKey& key) {
    wire(key, &Quantorix::chiffreC_UP, &Quantorix::chiffreC_OVER, &Quantorix::chiffreC_OUT);
  };
  const converter::KeypadView& pad = converterView().numpad;
  for (std::size_t i = 0; i < texts::kKeyTexts.size(); ++i) {
    const KeypadKey& key = pad.chiffre[i];
    key.chiffre.setText(std::string(texts::kKeyTexts[i]));
    key.chiffreSel.setText(std::string(texts::kKeyTexts[i]));
    character(key);
  }
  for (auto [index, text] :
       {std::pair{18, texts::kMinusKeyText}, std::pair{17, texts::kExponentKeyText}}) {
    const KeypadKey& key = pad.chiffre[static_cast<std::size_t>(index)];
    key.chiffre.setText(std::string(text));
    key.chiffre.setVisible(false);
    character(key);
  }
  wire(pad.chiffre[19], &Quantorix::del_chiffreC_UP, &Quantorix::del_chiffreC_OVER,
       &Quantorix::del_chiffreC_OUT);
  wire(pad.copier, &Quantorix::copierC_UP, &Quantorix::copierC_OVER, &Quantorix::copierC_OUT);
  wire(pad.coller, &Quantorix::collerC_UP, &Quantorix::collerC_OVER, &Quantorix::collerC_OUT);
  wire(pad.clear, &Quantorix::clear_UP, &Quantorix::clear_OVER, &Quantorix::clear_OUT);
  wire(pad.enter, &Quantorix::enter_UP, &Quantorix::enter_OVER, &Quantorix::enter_OUT);
}

const KeypadKey* Quantorix::keypadKey(const Event& e) const {
  const DisplayObject* target = e.currentObject();
  if (!target) return nullptr;
  const converter::KeypadView& pad = converterView().numpad;
  for (const KeypadKey& key : pad.chiffre) {
    if (&key.key == target) return &key;
  }
  for (const KeypadKey* key : {&pad.copier, &pad.coller, &pad.clear, &pad.enter}) {
    if (&key->key == target) return key;
  }
  return nullptr;
}

// Looks: over lights the key, out and a release put it back.
void Quantorix::keyOver(Event& e) {
  if (const KeypadKey* key = keypadKey(e)) setLook(*key, true);
}
void Quantorix::keyOut(Event& e) {
  if (const KeypadKey* key = keypadKey(e)) setLook(*key, false);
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
  const converter::ConverterView& v = converterView();
  v.numpad.clip.setVisible(shown);
  // The hint lies under the keypad: hidden with it shown, it costs nothing to paint.
  v.keypad_hint.setVisible(!shown);
}

// Resolves the field by the name that input_output_SELECT last stored, so a key press writes there
// whatever the focus is at that moment.
TextField& Quantorix::activeNumberField() const {
  return converterView().numberField(conv.champ_actif);
}

void Quantorix::chiffreC_UP(Event& e) {
  const KeypadKey* key = keypadKey(e);
  if (!key) return;
  keyOut(e);
  TextField& field = activeNumberField();
  // The first key typed replaces the first-use message.
  if (showsCategoryPrompt(field)) field.setText("");
  const int caret = field.caretIndex();
  field.setText(insertAtCaret(field.text(), caret, key->chiffre.text()));
  field.setCaret(caret + 1);
  convertInDirection();
  fitNumberField(field);
}

// Deletes before the caret, then converts again so that the other number follows the shortened
// one.
void Quantorix::del_chiffreC_UP(Event& e) {
  keyOut(e);
  TextField& field = activeNumberField();
  if (showsCategoryPrompt(field)) field.setText("");
  const int caret = field.caretIndex();
  field.setText(eraseBeforeCaret(field.text(), caret));
  // Focus returns to the field before the caret is placed; a converter that is not on a stage
  // skips this.
  if (platform::Stage* st = stage()) st->setFocus(&field);
  // At caret 0 the subtraction would give -1, so the caret is held at 0.
  field.setCaret(std::max(caret - 1, 0));
  force_conversion();
}

// Empties both numbers, whichever field is active, and starts no conversion.
void Quantorix::clear_UP(Event& e) {
  keyOut(e);
  converterView().input_number.setText("");
  converterView().output_number.setText("");
}

// Only hides the keypad; the numbers and the active field stay as they are.
void Quantorix::enter_UP(Event& e) {
  keyOut(e);
  showKeypad(false);
}

// Takes the result side's number even when the entry field is the active one.
void Quantorix::copierC_UP(Event& e) {
  copytoClipboard(resultNumberField().text());
  // The key keeps its frame until the pointer leaves it.
  if (const KeypadKey* key = keypadKey(e)) showLabels(*key, false);
}

// Replaces the whole entry instead of inserting at the caret. With no clipboard service the pasted
// text is empty, so the entry is cleared.
void Quantorix::collerC_UP(Event& e) {
  std::string pasted = services_.clipboard ? services_.clipboard->text() : std::string();
  entryNumberField().setText(std::move(pasted));
  if (const KeypadKey* key = keypadKey(e)) showLabels(*key, false);
  force_conversion();
}

// The prompt is recognised by its exact text alone; no flag records that it is showing.
bool Quantorix::showsCategoryPrompt(const TextField& field) const {
  return field.text() == texts::kCategoryPrompt;
}

// Tests each field by itself, so a number in one survives when the other holds the prompt.
void Quantorix::clearCategoryPrompt() {
  for (TextField* field : {&converterView().input_number, &converterView().output_number}) {
    if (showsCategoryPrompt(*field)) field->setText("");
  }
}

// Without a clipboard service this does nothing and reports nothing to the caller.
void Quantorix::copytoClipboard(const std::string& text) {
  if (!services_.clipboard) return;
  services_.clipboard->setText("");
  services_.clipboard->setText(text);
}

void Quantorix::force_conversion() {
  convertInDirection();
  fitNumberField(activeNumberField());
}

void Quantorix::input_output_SELECT(Event& e) {
  const converter::ConverterView& v = converterView();
  TextField* field = nullptr;
  for (TextField* f : {&v.input_number, &v.output_number}) {
    if (f == e.currentObject()) field = f;
  }
  if (!field) return;
  conv.champ_actif =
      field == &v.output_number ? converter::NumberField::Output : converter::NumberField::Input;
  if (!config.converter.current_unit.category()) {
    field->setText(std::string(texts::kCategoryPrompt));
    // Whatever is typed or pasted next replaces the message, wherever the caret stands.
    field->setReplacedByNextEdit(true);
    // Selected whole, so that typing on a keyboard replaces it too.
    field->setSelection(0, static_cast<int>(field->length()));
    fitNumberField(*field);
  }
  if (field == &entryNumberField()) {
    v.numpad.clip.setPosition(converter::mc_converter_12::kKeypadX,
                              converter::mc_converter_12::kKeypadY);
    showKeypad(true);
  }
}

}  // namespace qx::shell
