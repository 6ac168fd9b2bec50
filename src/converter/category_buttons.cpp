// The category buttons, the two unit buttons that open the unit selector, and the direction
// toggle.
#include <algorithm>

#include "converter/selector_gap.h"
#include "screens/look.h"
#include "shell/quantorix.h"

namespace qx::shell {

using converter::SelectorPage;
using platform::DisplayObject;
using platform::Event;

void Quantorix::b_unit_UP(Event& e) {
  if (DisplayObject* button = e.currentObject()) b_selected(*button);
}

void Quantorix::b_selected(DisplayObject& button) {
  const auto& categories = converterView().categories;
  for (const converter::CategoryButton& b : categories) b.fond.setTint(screens::look::kOtherCategory);
  // The buttons stand in the order of the category keys.
  const auto chosen = std::find_if(categories.begin(), categories.end(),
                                   [&](const auto& b) { return &b.button == &button; });
  if (chosen == categories.end()) return;
  chosen->fond.setTint(screens::look::kChosenCategory);
  const auto category = static_cast<std::size_t>(chosen - categories.begin());
  // Choosing converts nothing, but a result of another category's units is not left beside
  // this one's units.
  if (config.converter.current_unit.category() != category) showNoResult();
  config.converter.current_unit = category;
  clearCategoryPrompt();
  // Lists that the selector's rebuild is about to take apart need no rows of their own.
  if (unitSelectorAlive() && !converter::selectorNeedsBuild(true, layouts.unitListGapV(),
                                                           conv.lists[category]->size())) {
    conv._inputlist->setData(conv.lists[category]);
    conv._outputlist->setData(conv.lists[category]);
  }
  // The buttons stay unresponsive until the selector closes.
  wireCategoryButtons(false);
  display_List(category, SelectorPage::Input, true);
}

void Quantorix::b_input_UP(Event&) {
  const auto category = config.converter.current_unit.category();
  if (!category) return;
  wireCategoryButtons(false);
  display_List(*category, SelectorPage::Input, true);
}

void Quantorix::b_output_UP(Event&) {
  const auto category = config.converter.current_unit.category();
  if (!category) return;
  wireCategoryButtons(false);
  display_List(*category, SelectorPage::Output, true);
}

void Quantorix::iule_UP(Event&) {
  // Neither field's text changes and nothing is converted: the next key does that.
  setConverterDirection(!conv.input_to_output);
}

}  // namespace qx::shell
