// Entering the converter: the keypad, the screen's parts shown and hidden, the row lists of the
// thirty categories on the first entry, the wiring of every control, the forward direction,
// and the category restored from an earlier choice or from the settings.
#include "converter/engine/categories.h"
#include "screens/look.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::EventType;

void Quantorix::init_converter() {
  config.current_tool = Tool::Converter;
  const converter::ConverterView& v = converterView();
  interdire_navigation();
  unitSup->setVisible(true);
  unitInf->setVisible(true);
  setupKeypad();
  mc_constants->setVisible(false);
  mc_converter->setVisible(true);
  v.UI_add_unit.clip.setVisible(false);
  v.b_msgbox.clip.setVisible(false);
  wireMessageBoxKeys();
  placeArrows(12, 90, 788, 90);
  // Whatever selector exists may have been taken apart since: the next display builds anew.
  conv.areUnitListsCreated = false;

  if (!conv.converter_first_initialized) {
    for (std::size_t i = 0; i < engine::list_units.size(); ++i) {
      conv.lists[i] = converter::rowsOf(i, config.converter);
    }
    conv.converter_first_initialized = true;
  }
  wireCategoryButtons(true);

  for (platform::TextField* field : {&v.input_number, &v.output_number}) {
    field->addEventListener(EventType::FocusIn, this, &Quantorix::input_output_SELECT);
    field->addEventListener(EventType::SoftKeyboardActivating, this, &Quantorix::preventActivate);
  }
  showKeypad(false);
  v.b_input.button.addEventListener(EventType::MouseUp, this, &Quantorix::b_input_UP);
  v.b_output.button.addEventListener(EventType::MouseUp, this, &Quantorix::b_output_UP);
  v.b_input_DEC.button.addEventListener(EventType::MouseUp, this, &Quantorix::b_input_DEC_UP);
  v.b_output_DEC.button.addEventListener(EventType::MouseUp, this, &Quantorix::b_output_DEC_UP);
  v.iule.addEventListener(EventType::MouseUp, this, &Quantorix::iule_UP);
  setConverterDirection(true);

  if (const auto category = config.converter.current_unit.category()) {
    display_List(*category, converter::SelectorPage::Input, false);
    v.categories[*category].fond.setTint(screens::look::kChosenCategory);
  }
}

}  // namespace qx::shell
