// The menu: its entry, and the rule-of-three calculator with its keypad.
#include "converter/text_fitting.h"
#include "platform/display/stage.h"
#include "shell/caret_text.h"
#include "shell/quantorix.h"
#include "shell/rule_of_three.h"

namespace qx::shell {

using platform::DisplayObject;
using platform::Event;
using platform::EventType;
using platform::TextField;

namespace {

constexpr const char* kOperands[] = {"a", "b", "c"};
constexpr int kPointKey = 10;
constexpr int kDeleteKey = 11;
// The result: the drawn size, the smallest of its steps, the smallest for the longest texts.
constexpr int kResultLargest = 24, kResultSmallest = 16;
constexpr double kResultFloor = 10;

std::string keyName(int n) { return "pave.chiffre" + std::to_string(n); }

}  // namespace

void Quantorix::init_menu() {
  config.current_tool = Tool::Menu;
  unitInf->setVisible(false);
  unitSup->setVisible(false);
  interdire_navigation();
  mc_periodic->setVisible(false);
  mc_converter->setVisible(false);
  mc_constants->setVisible(false);

  DisplayObject& close = control("b_close");
  if (saveLocalIsPossible) {
    close.setVisible(true);
    close.addEventListener(EventType::MouseUp, this, &Quantorix::app_close_up);
  } else {
    close.setVisible(false);
  }
  dynamic_cast<TextField&>(control("menu_version")).setText("Professional v." + config.versionT);

  auto& legende = dynamic_cast<TextField&>(control("reglede3.legende"));
  if (config.language == "FR") {
    legende.setText("règle de 3");
  } else if (config.language == "DE") {
    legende.setText("Dreisatz");
  }
  control("pave").setVisible(true);
  control("reglede3").setVisible(true);

  for (const char* name : kOperands) {
    TextField& field = operand(name);
    field.addEventListener(EventType::TextInput, this, &Quantorix::reglede3_CHANGE);
    field.addEventListener(EventType::FocusIn, this, &Quantorix::reglede3_SELECT);
    field.addEventListener(EventType::SoftKeyboardActivating, this, &Quantorix::preventActivate);
  }

  for (int n = 0; n <= kDeleteKey; ++n) {
    DisplayObject& key = control(keyName(n));
    if (n < kPointKey) {
      dynamic_cast<TextField&>(control(keyName(n) + ".chiffre")).setText(std::to_string(n));
    } else if (n == kPointKey) {
      dynamic_cast<TextField&>(control(keyName(n) + ".chiffre")).setText(".");
    }
    control(keyName(n) + ".chiffreSel").setVisible(false);
    if (n == kDeleteKey) {
      key.addEventListener(EventType::MouseUp, this, &Quantorix::del_chiffre_UP);
    } else {
      key.addEventListener(EventType::MouseUp, this, &Quantorix::chiffre_UP);
    }
  }

  placeArrows(12, 240, 788, 240);
  for (const char* name : {"menu_converter", "menu_constants", "menu_periodic"}) {
    control(name).addEventListener(EventType::MouseUp, this, &Quantorix::menu_UP);
  }
  detail->setVisible(false);
  if (platform::Stage* st = stage()) st->setQuality(platform::Quality::High);
}

TextField& Quantorix::operand(const std::string& name) const {
  return dynamic_cast<TextField&>(control("reglede3." + name));
}

void Quantorix::showRuleOfThree(bool commasAsPointsToo) {
  std::string a = operand("a").text(), b = operand("b").text(), c = operand("c").text();
  if (commasAsPointsToo) {
    a = commasAsPoints(a);
    b = commasAsPoints(b);
    c = commasAsPoints(c);
  }
  // Long operands step down too; an editable field keeps its caret in view past that.
  for (const char* name : kOperands) {
    TextField& field = operand(name);
    converter::fitTextField(field, kResultLargest, kResultSmallest,
                            static_cast<int>(field.boxWidth() - 2 * TextField::kGutter), false);
  }
  TextField& result = operand("resultat");
  result.setText(ruleOfThreeText(a, b, c));
  // The longest numbers step down from the drawn size, and never lose their end.
  const int room = static_cast<int>(result.boxWidth() - 2 * TextField::kGutter);
  converter::fitWhole(result, kResultLargest, kResultSmallest, room, kResultFloor);
}

void Quantorix::reglede3_SELECT(Event& e) {
  if (DisplayObject* field = e.currentObject()) textfield_actif = field->name();
}

void Quantorix::reglede3_CHANGE(Event&) { showRuleOfThree(true); }

void Quantorix::chiffre_UP(Event& e) {
  DisplayObject* key = e.currentObject();
  auto* label = key ? dynamic_cast<TextField*>(key->childByName("chiffre")) : nullptr;
  if (!label) return;
  TextField& field = operand(textfield_actif);
  const int p = field.caretIndex();
  field.setText(insertAtCaret(field.text(), p, label->text()));
  showRuleOfThree(false);
  if (platform::Stage* st = stage()) st->setFocus(&field);
  field.setCaret(p + 1);
}

void Quantorix::del_chiffre_UP(Event&) {
  TextField& field = operand(textfield_actif);
  const int p = field.caretIndex();
  // At the start of the field there is nothing before the caret: the text stays.
  field.setText(eraseBeforeCaret(field.text(), p));
  showRuleOfThree(false);
  if (platform::Stage* st = stage()) st->setFocus(&field);
  field.setCaret(p > 0 ? p - 1 : 0);
}

}  // namespace qx::shell
