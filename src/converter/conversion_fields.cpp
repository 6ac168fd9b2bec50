// The screen side of the conversion: reading the entry field, writing the result field in its
// base and fitting it; the typed-text handlers, the number-base buttons and the text fitting.
#include <cmath>

#include "converter/engine/categories.h"
#include "converter/engine/conversion.h"
#include "converter/engine/number_bases.h"
#include "converter/engine/number_text.h"
#include "converter/text_fitting.h"
#include "shell/quantorix.h"
#include "shell/rule_of_three.h"

namespace qx::shell {

using platform::Event;
using platform::TextField;

namespace {

// Number fields: sizes 30 down to 20 while wider than 290; past that, for the long texts of
// the other bases, smaller sizes on one line or more, down to this.
constexpr int kNumberLargest = 30, kNumberSmallest = 20, kNumberLimit = 290;
constexpr double kNumberFloor = 10;

// A wrapped caption starts at the top of its box: once fitted, it stands in the middle of the
// box it was drawn with, which the field keeps as its frame.
void centreInFrame(TextField& field) {
  constexpr const char* kTop = "frame.top";
  constexpr const char* kHeight = "frame.height";
  if (field.number(kHeight) <= 0) {
    field.setNumber(kTop, field.y());
    field.setNumber(kHeight, field.boxHeight());
  }
  const double top = field.number(kTop), height = field.number(kHeight);
  const double used = std::ceil(field.textHeight() + 2 * TextField::kGutter);
  if (used >= height) {
    field.setY(top);
    field.setBox(field.boxWidth(), height);
    return;
  }
  field.setY(top + std::floor((height - used) / 2));
  field.setBox(field.boxWidth(), used);
}

// A number field's text as the conversion reads it: in the decimal base a typed comma is a
// decimal point, as in the rule of three; the field keeps the text as typed.
std::string numberText(const TextField& field, std::size_t base) {
  return engine::radixOf(base) == 10 ? commasAsPoints(field.text()) : field.text();
}

}  // namespace

void Quantorix::adjust_textfield_size(TextField& field, int largest, int smallest, int limit,
                                      bool wrap) {
  converter::fitTextField(field, largest, smallest, limit, wrap);
  if (field.wordWrap()) centreInFrame(field);
}

void Quantorix::fitNumberField(TextField& field) {
  converter::fitWhole(field, kNumberLargest, kNumberSmallest, kNumberLimit, kNumberFloor);
}

void Quantorix::convertFields(std::size_t category, int inputRow, int outputRow,
                              bool forward) {
  const converter::ConverterView& v = converterView();
  TextField& entry = forward ? v.input_number : v.output_number;
  TextField& result = forward ? v.output_number : v.input_number;
  const std::size_t entryBase = forward ? conv.index_base_input : conv.index_base_output;
  const std::string entryText = numberText(entry, entryBase);
  (forward ? conv.input_number_DEC : conv.output_number_DEC) =
      engine::readField(entryText, entryBase);

  std::optional<std::string> text;
  if (inputRow >= 0 && outputRow >= 0) {
    std::vector<engine::UserRefUnit> filtered;
    if (conv.list_filtered) filtered = converter::recordsOf(**conv.list_filtered);
    engine::UserUnitsView units;
    if (category < engine::kUserCategory) units.category = config.converter.list_key_user[category];
    units.user = config.converter.list_user_user;
    units.filtered = filtered;
    engine::ConverterChoice choice;
    choice.category = category;
    choice.inputRow = static_cast<std::size_t>(inputRow);
    choice.outputRow = static_cast<std::size_t>(outputRow);
    choice.direction = forward ? engine::Direction::Forward : engine::Direction::Reverse;
    choice.inputBase = conv.index_base_input;
    choice.outputBase = conv.index_base_output;
    text = engine::convertText(choice, units, entryText);
  }
  // A row that names no unit (the add row, a row past the end) gives no result, rather than
  // leave one that belongs to other units.
  result.setText(text ? std::move(*text) : std::string());
  fitNumberField(result);
}

void Quantorix::showNoResult() {
  TextField& result = resultNumberField();
  result.setText("");
  fitNumberField(result);
}

void Quantorix::convertir(std::size_t category, int inputRow, int outputRow) {
  convertFields(category, inputRow, outputRow, true);
}

void Quantorix::convertir_inverse(std::size_t category, int inputRow, int outputRow) {
  convertFields(category, inputRow, outputRow, false);
}

void Quantorix::convertInDirection() {
  const auto& c = config.converter;
  const auto category = c.current_unit.category();
  if (!category) return;
  if (conv.input_to_output) {
    convertir(*category, c.index_input, c.index_output);
  } else {
    convertir_inverse(*category, c.index_input, c.index_output);
  }
}

void Quantorix::input_number_CHANGE(Event&) {
  const auto& c = config.converter;
  if (const auto category = c.current_unit.category()) {
    convertir(*category, c.index_input, c.index_output);
  }
  fitNumberField(converterView().input_number);
}

void Quantorix::output_number_CHANGE(Event&) {
  const auto& c = config.converter;
  if (const auto category = c.current_unit.category()) {
    convertir_inverse(*category, c.index_input, c.index_output);
  }
  fitNumberField(converterView().output_number);
}

void Quantorix::cycleBase(bool input) {
  const converter::ConverterView& v = converterView();
  TextField& field = input ? v.input_number : v.output_number;
  std::size_t& base = input ? conv.index_base_input : conv.index_base_output;
  double& value = input ? conv.input_number_DEC : conv.output_number_DEC;
  value = engine::readField(numberText(field, base), base);
  base = engine::nextBase(base);
  (input ? v.b_input_DEC : v.b_output_DEC).texte.setText(std::string(engine::current_base[base]));
  // Only this field changes: the other keeps its text. Its new text keeps the field's sizes.
  field.setText(engine::base_conversion(base, value));
  fitNumberField(field);
}

void Quantorix::b_input_DEC_UP(Event&) { cycleBase(true); }
void Quantorix::b_output_DEC_UP(Event&) { cycleBase(false); }

}  // namespace qx::shell
