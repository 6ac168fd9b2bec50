// The user-unit dialog as a whole and its add tab: opening on the current category with its
// sample texts, the operator toggle, the checks and the addition with its save, the message
// box, and the closing that rebuilds the category's rows for the unit selector.
#include <exception>
#include <utility>

#include "converter/converter_texts.h"
#include "converter/engine/categories.h"
#include "converter/user_units_rules.h"
#include "platform/display/stage.h"
#include "screens/look.h"
#include "shell/quantorix.h"

namespace qx::shell {

using engine::UnitOperator;
using platform::Event;
using platform::EventType;
using platform::TextField;
namespace look = screens::look;
namespace texts = converter::texts;

namespace {

// Captions of the two list buttons: sizes 25 down to 12 while taller than 32, wrapping.
constexpr int kCaptionLargest = 25, kCaptionSmallest = 12, kCaptionLimit = 32;

void setText(TextField& field, std::string_view text) { field.setText(std::string(text)); }

}  // namespace

void Quantorix::showUserUnitMessage(std::string_view text) {
  const converter::MessageBoxView& box = converterView().b_msgbox;
  box.clip.setVisible(true);
  setText(box.legende, text);
  box.b_ok.addEventListener(EventType::MouseUp, this, &Quantorix::b_close_msgbox);
}

void Quantorix::wireMessageBoxKeys() {
  if (!keyStage_) return;
  // On a keyboard, Enter is the box's OK while the box is shown. The box's being shown is the
  // state the key answers to, so the key stays wired when the box closes.
  platform::Clip& box = converterView().b_msgbox.clip;
  // The handler keeps a reference to the box's clip, not a copy, so the clip must live as long as
  // the handler does. While the box is hidden the handler returns before touching the event, and
  // Enter keeps its usual meaning elsewhere.
  keyStage_->addHandler(EventType::KeyDown, &box, [this, &box](Event& e) {
    if (e.keyCode != platform::keys::Enter || !box.visible()) return;
    e.preventDefault();
    b_close_msgbox(e);
  });
}

void Quantorix::b_close_msgbox(Event&) {
  const converter::MessageBoxView& box = converterView().b_msgbox;
  box.b_ok.removeEventListener(EventType::MouseUp, this, &Quantorix::b_close_msgbox);
  box.clip.setVisible(false);
}

void Quantorix::add_unit() {
  const auto category = config.converter.current_unit.category();
  if (!category) return;
  const converter::UserUnitDialogView& d = converterView().UI_add_unit;
  const converter::ConverterView& v = converterView();
  platform::Stage* st = stage();
  if (!d.clip.visible()) {
    // Opening, not a change of tab: the number field that had the focus gets it back at the
    // close.
    const TextField* had = st ? st->focus() : nullptr;
    conv.focusBeforeDialog.reset();
    if (had == &v.input_number) conv.focusBeforeDialog = converter::NumberField::Input;
    if (had == &v.output_number) conv.focusBeforeDialog = converter::NumberField::Output;
  }
  d.b_onglet_add.sub_onglet.setTint(look::kActiveTab);
  d.b_onglet_remove.sub_onglet.setTint(look::kInactiveTab);
  setArrowsLive(false);
  wireCategoryButtons(false);

  d.clip.gotoAndStop(1);
  d.clip.setVisible(true);
  d.b_add_unit.setVisible(true);
  d.b_remove_unit.setVisible(false);
  d.b_onglet_remove.button.addEventListener(EventType::MouseUp, this,
                                            &Quantorix::b_onglet_remove_UP);
  d.b_onglet_add.button.removeEventListener(EventType::MouseUp, this, &Quantorix::b_onglet_add_UP);
  d.b_close.addEventListener(EventType::MouseUp, this, &Quantorix::b_close_UP);
  d.b_add_unit.addEventListener(EventType::MouseUp, this, &Quantorix::b_add_unit_UP);

  TextField& reference = d.new_category_name_value;
  setText(d.new_unit_name_label, texts::kUnitNameLabel);
  setText(d.new_unit_operator.texte, texts::kTimes);
  conv.operator_ = UnitOperator::Multiply;
  if (*category == engine::kUserCategory) {
    d.b_reference_list.button.setVisible(true);
    d.b_reference_list.button.addEventListener(EventType::MouseUp, this,
                                               &Quantorix::b_reference_list_UP);
    conv.list_reference = converter::referenceRows(config.converter.list_user_user);
    TextField& caption = d.b_reference_list.texte;
    setText(caption,
            conv.list_reference.empty() ? texts::kReferenceListNone : texts::kReferenceListSome);
    adjust_textfield_size(caption, kCaptionLargest, kCaptionSmallest, kCaptionLimit, true);
    setText(d.new_category_name_label, texts::kUserReferenceLabel);
    reference.setType(platform::TextFieldType::Input);
    reference.setSelectable(true);
    reference.setBackground(true, look::kEntryField);
    setText(reference, texts::kUserReferenceSample);
    setText(d.new_unit_name_value, texts::kUserUnitNameSample);
    setText(d.new_unit_value_label, texts::kUserValueLabel);
    setText(d.new_unit_value_value, texts::kUserValueSample);
    d.new_unit_operator.button.setVisible(true);
    d.new_unit_operator.button.addEventListener(EventType::MouseUp, this,
                                                &Quantorix::new_unit_operator_UP);
  } else {
    d.b_reference_list.button.setVisible(false);
    d.b_reference_list.button.removeEventListener(EventType::MouseUp, this,
                                                  &Quantorix::b_reference_list_UP);
    const converter::AddTabSamples samples = converter::builtInSamples(*category);
    setText(d.new_category_name_label, texts::kBuiltInReferenceLabel);
    reference.setType(platform::TextFieldType::Dynamic);
    reference.setSelectable(false);
    // Grey as the converter's result field: nothing to type in here.
    reference.setBackground(true, look::kReadOnlyField);
    reference.setText(std::string(engine::kCategoryKeys[*category]));
    d.new_unit_name_value.setText(samples.unitName);
    d.new_unit_value_label.setText(samples.valueLabel);
    d.new_unit_value_value.setText(samples.value);
    // A built-in unit is one factor times the first unit: no operator to choose.
    d.new_unit_operator.button.setVisible(false);
    d.new_unit_operator.button.removeEventListener(EventType::MouseUp, this,
                                                   &Quantorix::new_unit_operator_UP);
  }
  if (inputList) inputList->setVisible(false);
  // The dialog takes the keys: its first field, the unit's name, with its sample selected so
  // that typing replaces it.
  if (st) {
    st->setFocus(&d.new_unit_name_value);
    d.new_unit_name_value.selectAll();
  }
}

// remove_unit wires the removal list's button each time it opens, and add_unit does not know of
// it, so it is unwired before the switch.
void Quantorix::b_onglet_add_UP(Event&) {
  converterView().UI_add_unit.b_remove_list.button.removeEventListener(
      EventType::MouseUp, this, &Quantorix::b_remove_list_UP);
  add_unit();
}

void Quantorix::b_onglet_remove_UP(Event&) { remove_unit(); }

void Quantorix::new_unit_operator_UP(Event&) {
  TextField& caption = converterView().UI_add_unit.new_unit_operator.texte;
  // The caption is turned first and the operator is then read from the new caption. In the other
  // order the stored operator would be the opposite of the one shown.
  setText(caption, caption.text() == texts::kTimes ? texts::kDivide : texts::kTimes);
  conv.operator_ = caption.text() == texts::kTimes ? UnitOperator::Multiply : UnitOperator::Divide;
}

void Quantorix::b_add_unit_UP(Event&) {
  auto& c = config.converter;
  const auto category = c.current_unit.category();
  if (!category) return;
  const converter::UserUnitDialogView& d = converterView().UI_add_unit;
  const std::string name = d.new_unit_name_value.text();
  const std::string value = d.new_unit_value_value.text();
  const std::string reference = d.new_category_name_value.text();
  if (!converter::validUserUnitInput(name, value, reference)) {
    showUserUnitMessage(texts::kInvalidUnit);
    return;
  }
  try {
    const settings::ConverterState before = c;
    if (*category == engine::kUserCategory) {
      converter::appendUserRecord(c.list_user_user, name, value, reference, conv.operator_);
    } else {
      c.list_key_user[*category].push_back({name, value});
    }
    if (!write_config()) {
      // A document this large would not read at the next start: the unit is not added.
      c = before;
      showUserUnitMessage(texts::kCreateFailed);
      return;
    }
  } catch (const std::exception& error) {
    converterLog(std::string("adding a unit failed: ") + error.what());
    showUserUnitMessage(texts::kCreateFailed);
    return;
  }
  showUserUnitMessage(texts::kUnitCreated);
}

void Quantorix::b_close_UP(Event&) { add_unit_close(); }

void Quantorix::add_unit_close() {
  const converter::UserUnitDialogView& d = converterView().UI_add_unit;
  d.clip.setVisible(false);
  if (platform::Stage* st = stage()) {
    const auto before = std::exchange(conv.focusBeforeDialog, std::nullopt);
    st->setFocus(before ? &converterView().numberField(*before) : nullptr);
  }
  conv.areUnitListsCreated = false;
  if (const auto category = config.converter.current_unit.category()) {
    conv.lists[*category] = converter::rowsOf(*category, config.converter);
  }
  wireCategoryButtons(true);
  setArrowsLive(true);
  d.b_onglet_remove.button.removeEventListener(EventType::MouseUp, this,
                                               &Quantorix::b_onglet_remove_UP);
  d.b_onglet_add.button.removeEventListener(EventType::MouseUp, this, &Quantorix::b_onglet_add_UP);
  d.b_close.removeEventListener(EventType::MouseUp, this, &Quantorix::b_close_UP);
  d.b_add_unit.removeEventListener(EventType::MouseUp, this, &Quantorix::b_add_unit_UP);
  d.b_remove_unit.removeEventListener(EventType::MouseUp, this, &Quantorix::b_remove_unit_UP);
}

}  // namespace qx::shell
