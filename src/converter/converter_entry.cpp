// Entering the converter: the keypad, the screen's parts shown and hidden, the row lists of the
// thirty categories on the first entry, the wiring of every control, the forward direction,
// and the category restored from an earlier choice or from the settings.
#include "converter/engine/categories.h"
#include "screens/converter_screen.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::EventType;

namespace {

constexpr platform::Rgb kChosenFace = 0xFFCC00;

}  // namespace

void Quantorix::init_converter() {
  config.current_tool = Tool::Converter;
  interdire_navigation();
  unitSup->setVisible(true);
  unitInf->setVisible(true);
  setupKeypad();
  mc_constants->setVisible(false);
  mc_converter->setVisible(true);
  converterControl("UI_add_unit").setVisible(false);
  converterControl("b_msgbox").setVisible(false);
  placeArrows(12, 90, 788, 90);
  // Whatever selector exists may have been taken apart since: the next display builds anew.
  conv.areUnitListsCreated = false;

  if (!conv.converter_first_initialized) {
    for (std::size_t i = 0; i < engine::list_units.size(); ++i) {
      converter::Rows rows = converter::rowsOf(i, config.converter);
      auto& list = conv.lists[i];
      list.insert(list.end(), std::make_move_iterator(rows.begin()),
                  std::make_move_iterator(rows.end()));
    }
    conv.converter_first_initialized = true;
  }
  wireCategoryButtons(true);

  for (std::string_view name : {converter::kInputField, converter::kOutputField}) {
    platform::TextField& field = converterField(name);
    field.addEventListener(EventType::FocusIn, this, &Quantorix::input_output_SELECT);
    field.addEventListener(EventType::SoftKeyboardActivating, this, &Quantorix::preventActivate);
  }
  showKeypad(false);
  converterControl("b_input").addEventListener(EventType::MouseUp, this, &Quantorix::b_input_UP);
  converterControl("b_output").addEventListener(EventType::MouseUp, this, &Quantorix::b_output_UP);
  converterControl("b_input_DEC")
      .addEventListener(EventType::MouseUp, this, &Quantorix::b_input_DEC_UP);
  converterControl("b_output_DEC")
      .addEventListener(EventType::MouseUp, this, &Quantorix::b_output_DEC_UP);
  converterControl("iule").addEventListener(EventType::MouseUp, this, &Quantorix::iule_UP);
  setConverterDirection(true);

  std::string& current = config.converter.current_unit;
  if (!current.empty() && !engine::categoryIndex(current)) {
    // A settings file edited by hand: no category is chosen rather than one that is no key.
    converterLog("current_unit inconnu \"" + current + "\" : aucune categorie choisie");
    current.clear();
  }
  if (!current.empty()) {
    display_List(current, "input", false);
    converterControl("b_" + current + ".fond").setTint(kChosenFace);
  }
}

}  // namespace qx::shell
