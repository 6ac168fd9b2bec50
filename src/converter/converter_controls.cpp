// Reaching the converter screen's drawn controls, and the wiring that several converter
// methods share: the category buttons, the arrows and the direction of the two fields.
#include <stdexcept>

#include "converter/engine/categories.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::DisplayObject;
using platform::EventType;
using platform::TextField;

DisplayObject& Quantorix::converterControl(std::string_view path) const {
  DisplayObject* o = mc_converter->find(path);
  if (!o) throw std::logic_error("the converter screen has no drawn control " + std::string(path));
  return *o;
}

TextField& Quantorix::converterField(std::string_view path) const {
  auto* f = dynamic_cast<TextField*>(&converterControl(path));
  if (!f) throw std::logic_error("the converter control is no text field: " + std::string(path));
  return *f;
}

void Quantorix::converterLog(const std::string& line) const {
  if (services_.log) services_.log->debug(line);
}

void Quantorix::wireCategoryButtons(bool on) {
  for (std::string_view key : engine::list_units) {
    DisplayObject& button = converterControl("b_" + std::string(key));
    if (on) {
      button.addEventListener(EventType::MouseUp, this, &Quantorix::b_unit_UP);
    } else {
      button.removeEventListener(EventType::MouseUp, this, &Quantorix::b_unit_UP);
    }
  }
}

void Quantorix::wireArrows(bool on) {
  if (on) {
    unitInf->addEventListener(EventType::MouseUp, this, &Quantorix::unitInf_UP);
    unitSup->addEventListener(EventType::MouseUp, this, &Quantorix::unitSup_UP);
  } else {
    unitInf->removeEventListener(EventType::MouseUp, this, &Quantorix::unitInf_UP);
    unitSup->removeEventListener(EventType::MouseUp, this, &Quantorix::unitSup_UP);
  }
}

void Quantorix::setConverterDirection(bool forward) {
  constexpr platform::Rgb kEntry = 0xFFFFFF, kResult = 0xCCCCCC;
  TextField& input = converterField(converter::kInputField);
  TextField& output = converterField(converter::kOutputField);
  TextField& entry = forward ? input : output;
  TextField& result = forward ? output : input;
  static_cast<platform::Clip&>(converterControl("iule")).gotoAndStop(forward ? 1 : 2);
  // Only the entry field reacts to what is typed into it.
  if (forward) {
    output.removeEventListener(EventType::TextInput, this, &Quantorix::output_number_CHANGE);
    input.addEventListener(EventType::TextInput, this, &Quantorix::input_number_CHANGE);
  } else {
    input.removeEventListener(EventType::TextInput, this, &Quantorix::input_number_CHANGE);
    output.addEventListener(EventType::TextInput, this, &Quantorix::output_number_CHANGE);
  }
  entry.setType(platform::TextFieldType::Input);
  entry.setBackground(true, kEntry);
  result.setType(platform::TextFieldType::Dynamic);
  result.setBackground(true, kResult);
  conv.champ_actif = forward ? converter::kInputField : converter::kOutputField;
  conv.input_to_output = forward;
}

}  // namespace qx::shell
