// The user-unit dialog as a whole and its add tab: opening on the current category with its
// sample texts, the operator toggle, the checks and the addition with its save, the message
// box, and the closing that rebuilds the category's rows for the unit selector.
#include <exception>

#include "converter/engine/categories.h"
#include "converter/user_units_rules.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::Clip;
using platform::DisplayObject;
using platform::Event;
using platform::EventType;
using platform::TextField;

namespace {

constexpr platform::Rgb kActiveTab = 0xCCCCCC, kInactiveTab = 0x666666;
// The reference field's look: white where it takes typing, grey where it only shows the key.
constexpr platform::Rgb kEditableField = 0xFFFFFF, kReadOnlyField = 0xCCCCCC;
constexpr const char* kTimes = "\u00D7";
constexpr const char* kDivide = "\u00F7";
constexpr const char* kInvalid = "Unvalid name or value. Check and retry.";
constexpr const char* kCreated = "New unit successfully created";
constexpr const char* kCreateFailed = "Failed to create the new unit. Check and retry.";
// Captions of the two list buttons: sizes 25 down to 12 while taller than 32, wrapping.
constexpr int kCaptionLargest = 25, kCaptionSmallest = 12, kCaptionLimit = 32;

}  // namespace

void Quantorix::showUserUnitMessage(const std::string& text) {
  converterControl("b_msgbox").setVisible(true);
  converterField("b_msgbox.legende").setText(text);
  converterControl("b_msgbox.b_ok")
      .addEventListener(EventType::MouseUp, this, &Quantorix::b_close_msgbox);
}

void Quantorix::b_close_msgbox(Event&) {
  converterControl("b_msgbox.b_ok")
      .removeEventListener(EventType::MouseUp, this, &Quantorix::b_close_msgbox);
  converterControl("b_msgbox").setVisible(false);
}

void Quantorix::add_unit() {
  const auto category = engine::categoryIndex(config.converter.current_unit);
  if (!category) return;
  converterControl("UI_add_unit.b_onglet_add.sub_onglet").setTint(kActiveTab);
  converterControl("UI_add_unit.b_onglet_remove.sub_onglet").setTint(kInactiveTab);
  wireArrows(false);
  wireCategoryButtons(false);

  auto& dialog = static_cast<Clip&>(converterControl("UI_add_unit"));
  dialog.gotoAndStop(1);
  dialog.setVisible(true);
  converterControl("UI_add_unit.b_add_unit").setVisible(true);
  converterControl("UI_add_unit.b_remove_unit").setVisible(false);
  converterControl("UI_add_unit.b_onglet_remove")
      .addEventListener(EventType::MouseUp, this, &Quantorix::b_onglet_remove_UP);
  converterControl("UI_add_unit.b_onglet_add")
      .removeEventListener(EventType::MouseUp, this, &Quantorix::b_onglet_add_UP);
  converterControl("UI_add_unit.b_close")
      .addEventListener(EventType::MouseUp, this, &Quantorix::b_close_UP);
  converterControl("UI_add_unit.b_add_unit")
      .addEventListener(EventType::MouseUp, this, &Quantorix::b_add_unit_UP);

  DisplayObject& referenceButton = converterControl("UI_add_unit.b_reference_list");
  DisplayObject& operatorButton = converterControl("UI_add_unit.new_unit_operator");
  TextField& reference = converterField("UI_add_unit.new_category_name_value");
  converterField("UI_add_unit.new_unit_name_label").setText("1 new unit of name:");
  converterField("UI_add_unit.new_unit_operator.texte").setText(kTimes);
  conv.operator_ = "multiply";
  if (*category == engine::kUserCategory) {
    referenceButton.setVisible(true);
    referenceButton.addEventListener(EventType::MouseUp, this, &Quantorix::b_reference_list_UP);
    conv.list_reference = converter::referenceRows(config.converter.list_user_user);
    TextField& caption = converterField("UI_add_unit.b_reference_list.texte");
    caption.setText(conv.list_reference.empty()
                        ? "no reference unit has been created yet, enter a new one:"
                        : "Select a reference unit already created");
    adjust_textfield_size(caption, kCaptionLargest, kCaptionSmallest, kCaptionLimit, true);
    converterField("UI_add_unit.new_category_name_label")
        .setText("Select a reference unit or enter a new one:");
    reference.setType(platform::TextFieldType::Input);
    reference.setSelectable(true);
    reference.setBackground(true, kEditableField);
    reference.setText("sample reference unit name: meter [m]");
    converterField("UI_add_unit.new_unit_name_value").setText("sample unit name: kilometer [km]");
    converterField("UI_add_unit.new_unit_value_label").setText("1 reference unit");
    converterField("UI_add_unit.new_unit_value_value").setText("sample factor value: 1000");
    operatorButton.setVisible(true);
    operatorButton.addEventListener(EventType::MouseUp, this, &Quantorix::new_unit_operator_UP);
  } else {
    referenceButton.setVisible(false);
    referenceButton.removeEventListener(EventType::MouseUp, this,
                                        &Quantorix::b_reference_list_UP);
    const converter::AddTabSamples samples = converter::builtInSamples(*category);
    converterField("UI_add_unit.new_category_name_label").setText("Category selected:");
    reference.setType(platform::TextFieldType::Dynamic);
    reference.setSelectable(false);
    // Grey as the converter's result field: nothing to type in here.
    reference.setBackground(true, kReadOnlyField);
    reference.setText(config.converter.current_unit);
    converterField("UI_add_unit.new_unit_name_value").setText(samples.unitName);
    converterField("UI_add_unit.new_unit_value_label").setText(samples.valueLabel);
    converterField("UI_add_unit.new_unit_value_value").setText(samples.value);
    // A built-in unit is one factor times the first unit: no operator to choose.
    operatorButton.setVisible(false);
    operatorButton.removeEventListener(EventType::MouseUp, this,
                                       &Quantorix::new_unit_operator_UP);
  }
  if (inputList) inputList->setVisible(false);
}

void Quantorix::b_onglet_add_UP(Event&) {
  converterControl("UI_add_unit.b_remove_list")
      .removeEventListener(EventType::MouseUp, this, &Quantorix::b_remove_list_UP);
  add_unit();
}

void Quantorix::b_onglet_remove_UP(Event&) { remove_unit(); }

void Quantorix::new_unit_operator_UP(Event&) {
  TextField& caption = converterField("UI_add_unit.new_unit_operator.texte");
  caption.setText(caption.text() == kTimes ? kDivide : kTimes);
  conv.operator_ = caption.text() == kTimes ? "multiply" : "divide";
}

void Quantorix::b_add_unit_UP(Event&) {
  auto& c = config.converter;
  const auto category = engine::categoryIndex(c.current_unit);
  if (!category) return;
  const std::string name = converterField("UI_add_unit.new_unit_name_value").text();
  const std::string value = converterField("UI_add_unit.new_unit_value_value").text();
  const std::string reference = converterField("UI_add_unit.new_category_name_value").text();
  if (!converter::validUserUnitInput(name, value, reference)) {
    showUserUnitMessage(kInvalid);
    return;
  }
  try {
    if (*category == engine::kUserCategory) {
      converter::appendUserRecord(c.list_user_user, name, value, reference, conv.operator_);
    } else {
      c.list_key_user[*category].push_back({name, value});
    }
    write_config();
  } catch (const std::exception& error) {
    converterLog(std::string("ajout d'unite echoue : ") + error.what());
    showUserUnitMessage(kCreateFailed);
    return;
  }
  showUserUnitMessage(kCreated);
}

void Quantorix::b_close_UP(Event&) { add_unit_close(); }

void Quantorix::add_unit_close() {
  converterControl("UI_add_unit").setVisible(false);
  conv.areUnitListsCreated = false;
  if (const auto category = engine::categoryIndex(config.converter.current_unit)) {
    conv.lists[*category] = converter::rowsOf(*category, config.converter);
  }
  wireCategoryButtons(true);
  wireArrows(true);
  converterControl("UI_add_unit.b_onglet_remove")
      .removeEventListener(EventType::MouseUp, this, &Quantorix::b_onglet_remove_UP);
  converterControl("UI_add_unit.b_onglet_add")
      .removeEventListener(EventType::MouseUp, this, &Quantorix::b_onglet_add_UP);
  converterControl("UI_add_unit.b_close")
      .removeEventListener(EventType::MouseUp, this, &Quantorix::b_close_UP);
  converterControl("UI_add_unit.b_add_unit")
      .removeEventListener(EventType::MouseUp, this, &Quantorix::b_add_unit_UP);
  converterControl("UI_add_unit.b_remove_unit")
      .removeEventListener(EventType::MouseUp, this, &Quantorix::b_remove_unit_UP);
}

}  // namespace qx::shell
