// The menu: its entry, and the rule-of-three calculator with its keypad.
#include <array>

#include "converter/text_fitting.h"
#include "platform/display/stage.h"
#include "shell/menu_texts.h"
#include "shell/caret_text.h"
#include "shell/quantorix.h"
#include "shell/rule_of_three.h"

namespace qx::shell {

namespace texts = shell::menu_texts;
using platform::Event;
using platform::EventType;
using platform::TextField;

namespace {

// Positions in the keypad array: 0 to 9 are the digits themselves, followed by these two keys.
constexpr std::size_t kPointKey = 10;
constexpr std::size_t kDeleteKey = 11;
// The result: the drawn size, the smallest of its steps, the smallest for the longest texts.
constexpr int kResultLargest = 24, kResultSmallest = 16;
constexpr double kResultFloor = 10;

}  // namespace

void Quantorix::init_menu() {
  config.current_tool = Tool::Menu;
  unitInf->setVisible(false);
  unitSup->setVisible(false);
  interdire_navigation();
  mc_periodic->setVisible(false);
  mc_converter->setVisible(false);
  mc_constants->setVisible(false);

  const shell::MenuView& menu = menuView_;
  if (saveLocalIsPossible) {
    menu.b_close.setVisible(true);
    menu.b_close.addEventListener(EventType::MouseUp, this, &Quantorix::app_close_up);
  } else {
    menu.b_close.setVisible(false);
  }
  menu.menu_version.setText(std::string(texts::kVersionPrefix) + config.versionT);

  if (config.language == "FR") {
    menu.reglede3.legende.setText(std::string(texts::kRuleOfThreeFrench));
  } else if (config.language == "DE") {
    menu.reglede3.legende.setText(std::string(texts::kRuleOfThreeGerman));
  }
  menu.pave.setVisible(true);
  menu.reglede3.reglede3.setVisible(true);

  for (TextField* field : operands()) {
    field->addEventListener(EventType::TextInput, this, &Quantorix::reglede3_CHANGE);
    field->addEventListener(EventType::FocusIn, this, &Quantorix::reglede3_SELECT);
    field->addEventListener(EventType::SoftKeyboardActivating, this, &Quantorix::preventActivate);
  }

  for (std::size_t n = 0; n < menu.chiffre.size(); ++n) {
    const shell::MenuKeyView& key = menu.chiffre[n];
    if (n < kPointKey) {
      key.chiffre.setText(std::to_string(n));
    } else if (n == kPointKey) {
      key.chiffre.setText(std::string(texts::kPointKey));
    }
    key.chiffreSel.setVisible(false);
    if (n == kDeleteKey) {
      key.key.addEventListener(EventType::MouseUp, this, &Quantorix::del_chiffre_UP);
    } else {
      key.key.addEventListener(EventType::MouseUp, this, &Quantorix::chiffre_UP);
    }
  }

  placeArrows(12, 240, 788, 240);
  for (const auto& [button, tool] : menuButtons()) {
    button->addEventListener(EventType::MouseUp, this, &Quantorix::menu_UP);
  }
  menuButtonsLive_ = true;
  detail->setVisible(false);
  if (platform::Stage* st = stage()) st->setQuality(platform::Quality::High);
}

std::array<TextField*, 3> Quantorix::operands() const {
  const shell::RuleOfThreeView& panel = menuView_.reglede3;
  return {&panel.a, &panel.b, &panel.c};
}

TextField& Quantorix::operand(shell::Operand which) const {
  return *operands()[static_cast<std::size_t>(which)];
}

void Quantorix::showRuleOfThree(bool commasAsPointsToo) {
  const shell::RuleOfThreeView& panel = menuView_.reglede3;
  std::string a = panel.a.text(), b = panel.b.text(), c = panel.c.text();
  if (commasAsPointsToo) {
    a = commasAsPoints(a);
    b = commasAsPoints(b);
    c = commasAsPoints(c);
  }
  // Long operands step down too; an editable field keeps its caret in view past that.
  for (TextField* field : operands()) {
    converter::fitTextField(*field, kResultLargest, kResultSmallest,
                            static_cast<int>(field->boxWidth() - 2 * TextField::kGutter), false);
  }
  TextField& result = menuView_.reglede3.resultat;
  result.setText(ruleOfThreeText(a, b, c));
  // The longest numbers step down from the drawn size, and never lose their end.
  const int room = static_cast<int>(result.boxWidth() - 2 * TextField::kGutter);
  converter::fitWhole(result, kResultLargest, kResultSmallest, room, kResultFloor);
}

void Quantorix::reglede3_SELECT(Event& e) {
  const auto fields = operands();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i] == e.currentObject()) textfield_actif = static_cast<shell::Operand>(i);
  }
}

void Quantorix::reglede3_CHANGE(Event&) { showRuleOfThree(true); }

void Quantorix::chiffre_UP(Event& e) {
  const TextField* label = nullptr;
  for (const shell::MenuKeyView& key : menuView_.chiffre) {
    if (&key.key == e.currentObject()) label = &key.chiffre;
  }
  if (!label) return;
  TextField& field = operand(textfield_actif);
  const int p = field.caretIndex();
  field.setText(insertAtCaret(field.text(), p, label->text()));
  showRuleOfThree(false);
  if (platform::Stage* st = stage()) st->setFocus(&field);
  field.setCaret(p + 1);
}

// Mirrors chiffre_UP: "172" with the caret at 2 becomes "12" with the caret at 1. At position 0
// the caret stays at 0, but the result is still recomputed and the field gets the focus.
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
