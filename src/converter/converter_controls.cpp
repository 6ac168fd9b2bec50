// The converter screen's drawn controls as the logic reaches them, and the wiring that several
// converter methods share: the category buttons and the direction of the two fields.
#include "screens/look.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::EventType;
using platform::TextField;

const converter::ConverterView& Quantorix::converterView() const { return *converterView_; }

void Quantorix::converterLog(const std::string& line) const {
  if (services_.log) services_.log->debug(line);
}

void Quantorix::wireCategoryButtons(bool on) {
  for (const converter::CategoryButton& b : converterView().categories) {
    if (on) {
      b.button.addEventListener(EventType::MouseUp, this, &Quantorix::b_unit_UP);
    } else {
      b.button.removeEventListener(EventType::MouseUp, this, &Quantorix::b_unit_UP);
    }
  }
}

void Quantorix::setConverterDirection(bool forward) {
  const converter::ConverterView& v = converterView();
  TextField& input = v.input_number;
  TextField& output = v.output_number;
  TextField& entry = forward ? input : output;
  TextField& result = forward ? output : input;
  v.iule.gotoAndStop(forward ? 1 : 2);
  // Only the entry field reacts to what is typed into it.
  if (forward) {
    output.removeEventListener(EventType::TextInput, this, &Quantorix::output_number_CHANGE);
    input.addEventListener(EventType::TextInput, this, &Quantorix::input_number_CHANGE);
  } else {
    input.removeEventListener(EventType::TextInput, this, &Quantorix::input_number_CHANGE);
    output.addEventListener(EventType::TextInput, this, &Quantorix::output_number_CHANGE);
  }
  entry.setType(platform::TextFieldType::Input);
  entry.setBackground(true, screens::look::kEntryField);
  result.setType(platform::TextFieldType::Dynamic);
  result.setBackground(true, screens::look::kReadOnlyField);
  conv.champ_actif = forward ? converter::NumberField::Input : converter::NumberField::Output;
  conv.input_to_output = forward;
}

TextField& Quantorix::entryNumberField() const {
  const converter::ConverterView& v = converterView();
  return conv.input_to_output ? v.input_number : v.output_number;
}

TextField& Quantorix::resultNumberField() const {
  const converter::ConverterView& v = converterView();
  return conv.input_to_output ? v.output_number : v.input_number;
}

}  // namespace qx::shell
