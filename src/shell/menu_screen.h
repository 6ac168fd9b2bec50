// The menu's controls, drawn on frame 1 of the main object only: the title, the three tool
// buttons, the version text, the exit button, the rule-of-three panel and its keypad.
#pragma once

#include <array>
#include <cstddef>

#include "platform/display/display_object.h"
#include "platform/display/text_field.h"
#include "platform/display/text_metrics.h"

namespace qx::screens {
struct LayerStack;
}

namespace qx::shell {

// The keys of the menu keypad: chiffre0 to chiffre9, chiffre10 the point, chiffre11 delete.
inline constexpr std::size_t kMenuKeyCount = 12;

// One key `chiffre<n>` of the keypad `pave`, with its label `chiffre` and its highlight look
// `chiffreSel`, drawn hidden.
struct MenuKeyView {
  platform::DisplayObject& key;
  platform::TextField& chiffre;
  platform::DisplayObject& chiffreSel;
};

// The three editable operands of the rule of three, `a`, `b` and `c`, in that order.
enum class Operand { A, B, C };

// The rule-of-three panel `reglede3`: the editable operands `a`, `b`, `c`, the read-only
// result `resultat` and the caption `legende`, drawn with the English caption.
struct RuleOfThreeView {
  platform::DisplayObject& reglede3;
  platform::TextField& a;
  platform::TextField& b;
  platform::TextField& c;
  platform::TextField& resultat;
  platform::TextField& legende;
};

struct MenuView {
  platform::DisplayObject& menu_converter;
  platform::DisplayObject& menu_constants;
  platform::DisplayObject& menu_periodic;
  platform::TextField& menu_version;
  platform::DisplayObject& b_close;
  RuleOfThreeView reglede3;
  platform::DisplayObject& pave;
  std::array<MenuKeyView, kMenuKeyCount> chiffre;  // chiffre[n] is the key chiffre<n>
};

MenuView drawMenu(screens::LayerStack& drawing, const platform::TextMetrics& metrics);

}  // namespace qx::shell
