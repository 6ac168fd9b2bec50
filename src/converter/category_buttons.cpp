// The category buttons, the two unit buttons that open the unit selector, and the direction
// toggle.
#include "converter/engine/categories.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::DisplayObject;
using platform::Event;

namespace {

constexpr platform::Rgb kChosenFace = 0xFFCC00;
constexpr platform::Rgb kOtherFace = 0x0099FF;
constexpr std::size_t kButtonPrefix = 2;  // "b_"

}  // namespace

void Quantorix::b_unit_UP(Event& e) {
  if (DisplayObject* button = e.currentObject()) b_selected(*button);
}

void Quantorix::b_selected(DisplayObject& button) {
  for (std::string_view key : engine::list_units) {
    converterControl("b_" + std::string(key) + ".fond").setTint(kOtherFace);
  }
  if (DisplayObject* face = button.childByName("fond")) face->setTint(kChosenFace);
  const std::string key = button.name().substr(kButtonPrefix);
  const auto category = engine::categoryIndex(key);
  if (!category) return;
  config.converter.current_unit = key;
  clearCategoryPrompt();
  if (unitSelectorAlive()) {
    conv._inputlist->setData(conv.lists[*category]);
    conv._outputlist->setData(conv.lists[*category]);
  }
  // The buttons stay unresponsive until the selector closes.
  wireCategoryButtons(false);
  display_List(config.converter.current_unit, "input", true);
}

void Quantorix::b_input_UP(Event&) {
  if (config.converter.current_unit.empty()) return;
  wireCategoryButtons(false);
  display_List(config.converter.current_unit, "input", true);
}

void Quantorix::b_output_UP(Event&) {
  if (config.converter.current_unit.empty()) return;
  wireCategoryButtons(false);
  display_List(config.converter.current_unit, "output", true);
}

void Quantorix::iule_UP(Event&) {
  // Neither field's text changes and nothing is converted: the next key does that.
  setConverterDirection(!conv.input_to_output);
}

}  // namespace qx::shell
