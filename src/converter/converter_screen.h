// The converter screen `mc_converter`: the thirty category buttons, the unit and base buttons,
// the two number fields with the direction toggle, the keypad, the user-unit dialog with its
// message box, and the strip of SI powers of ten. Drawn once with their instance names, which
// the test harness's paths use; the converter's logic reaches them through the view below,
// bound as they are drawn.
#pragma once

#include <array>
#include <string_view>

#include "converter/engine/categories.h"
#include "platform/display/clip.h"
#include "platform/display/geometry.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/display/text_metrics.h"
#include "screens/layer_stack.h"

namespace qx::converter {

// A category button `b_<key>` and its face `fond`, which the logic tints.
struct CategoryButton {
  platform::Clip& button;
  platform::Shape& fond;
};

// A button whose caption `texte` the logic writes.
struct CaptionButton {
  platform::Clip& button;
  platform::TextField& texte;
};

// A key of the keypad: frame 1 idle, frame 2 lit; `chiffre` is what it inserts and its idle
// label, `chiffreSel` its lit label, and `chiffre2`, on `chiffre17` and `chiffre18` only, the
// caption that stands in for `chiffre`.
struct KeypadKey {
  platform::Clip& key;
  platform::TextField& chiffre;
  platform::TextField& chiffreSel;
  platform::TextField* chiffre2 = nullptr;

  // The label shown while the key is idle.
  platform::TextField& idleLabel() const { return chiffre2 ? *chiffre2 : chiffre; }
};

// `numpad`: `chiffre0` ... `chiffre19` by number, then the four keys of their own.
struct KeypadView {
  platform::Clip& clip;
  std::array<KeypadKey, 20> chiffre;
  KeypadKey copier, coller, clear, enter;
};

// A tab button of the dialog and its face `sub_onglet`, which the logic tints.
struct DialogTab {
  platform::Clip& button;
  platform::Shape& sub_onglet;
};

// `UI_add_unit`: frame 1 the add tab, frame 2 the remove tab.
struct UserUnitDialogView {
  platform::Clip& clip;
  DialogTab b_onglet_add, b_onglet_remove;
  platform::Clip& b_close;
  CaptionButton b_reference_list;
  platform::TextField& new_category_name_label;
  platform::TextField& new_category_name_value;
  platform::TextField& new_unit_name_label;
  platform::TextField& new_unit_name_value;
  platform::TextField& new_unit_value_label;
  CaptionButton new_unit_operator;
  platform::TextField& new_unit_value_value;
  CaptionButton b_remove_list;
  platform::Clip& b_add_unit;
  platform::Clip& b_remove_unit;
};

// `b_msgbox`: its text `legende` and its button `b_ok`.
struct MessageBoxView {
  platform::Clip& clip;
  platform::TextField& legende;
  platform::Clip& b_ok;
};

// The two number fields, `input_number` and `output_number`.
enum class NumberField { Input, Output };

// Everything of the converter screen that the logic reaches.
struct ConverterView {
  std::array<CategoryButton, engine::kCategoryCount> categories;  // `b_<key>`, in key order
  CaptionButton b_input;
  platform::TextField& input_number;
  CaptionButton b_input_DEC;
  platform::Clip& iule;
  CaptionButton b_output;
  platform::TextField& output_number;
  CaptionButton b_output_DEC;
  platform::TextField& keypad_hint;
  KeypadView numpad;
  UserUnitDialogView UI_add_unit;
  MessageBoxView b_msgbox;

  // The number field that the keypad writes into, as `champ_actif` holds it.
  platform::TextField& numberField(NumberField which) const;
};

class mc_converter_12 : public platform::Clip {
 public:
  static constexpr std::string_view kInstanceName = "mc_converter";

  // Where the keypad is drawn; the logic puts it back here whenever the entry field takes
  // the focus.
  static constexpr double kKeypadX = 398;
  static constexpr double kKeypadY = 184;
  // The band at the foot of the screen, below the keypad, that the strip of powers keeps to.
  static constexpr platform::Rect kStripRoom{12, 440, 776, 40};

  // The text fields measure their texts with these metrics for as long as the screen lives.
  explicit mc_converter_12(const platform::TextMetrics& metrics);

  // The controls as drawn, for as long as the screen lives.
  const ConverterView& view() const { return view_; }

  // The caption shown on a category's button ("length" gives "Length"); empty for a text
  // that is no category key.
  static std::string_view captionOf(std::string_view key);

 private:
  ConverterView view_;
};

// Draws the converter screen on top of the drawing's layers; the screen carries its own view.
mc_converter_12& drawConverterScreen(screens::LayerStack& drawing, const platform::TextMetrics& metrics);

}  // namespace qx::converter
