// The two lists of the user-unit dialog, the reference-unit list over the add tab and the
// remove-unit list of the remove tab, and the removal itself with its save, the saved rows
// brought into line with the shortened list and, for a shipped unit, the record that keeps
// it from coming back at the next start.
#include <exception>

#include "converter/converter_texts.h"
#include "converter/engine/categories.h"
#include "converter/engine/unit_matrix.h"
#include "converter/user_units_rules.h"
#include "screens/look.h"
#include "screens/overlay_builder.h"
#include "screens/selector_layouts.h"
#include "settings/removed_units.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::Event;
using platform::EventType;
using platform::TextField;
using platform::ui::ListView;
using screens::SelectorLayouts;
namespace look = screens::look;
namespace texts = converter::texts;

namespace {

// Shared by the reference list and the removal list, which both open over the dialog.
constexpr double kDialogListWidth = 800, kDialogListHeight = 480;
// Captions of the removal list's button: sizes 25 down to 12 while taller than 32, wrapping.
constexpr int kCaptionLargest = 25, kCaptionSmallest = 12, kCaptionLimit = 32;

}  // namespace

// Shows either the prompt or the unit chosen for removal. The fitting comes after the text is set,
// since the size depends on how tall that text turns out.
void Quantorix::setRemoveListCaption(std::string_view text) {
  TextField& caption = converterView().UI_add_unit.b_remove_list.texte;
  caption.setText(std::string(text));
  adjust_textfield_size(caption, kCaptionLargest, kCaptionSmallest, kCaptionLimit, true);
}

// Builds the list anew on each press, so references that came with units added since the dialog
// opened are in it.
void Quantorix::b_reference_list_UP(Event&) {
  conv.list_reference = converter::referenceRows(config.converter.list_user_user);
  screens::OverlayPlan<Quantorix> plan{
      .layout = layouts.NAVI_REF(), .navigationId = SelectorLayouts::kNaviRefId,
      .width = kDialogListWidth, .height = kDialogListHeight, .title = texts::kReferenceListTitle,
      .owner = this, .onClose = &Quantorix::goCloseRef, .containerName = "inputListRef"};
  plan.pages.push_back(
      {SelectorLayouts::kRefId, conv.list_reference, &Quantorix::inputListRef_click, {}, {}});
  screens::BuiltOverlay built = screens::buildOverlay(*kit, *this, std::move(plan));
  inputListRef = built.container;
  _navigatorRef = built.navigation;
  // Without a list the pointer is null, and inputListRef_click then returns at once.
  _inputlistRef = built.lists.empty() ? nullptr : built.lists[0];
  if (!built.complete()) {
    converterLog("reference-unit list not built: " + built.error);
    // The container is used even after a failed build; hiding it keeps an incomplete list from
    // staying over the dialog.
    inputListRef->setVisible(false);
  }
}

void Quantorix::inputListRef_click(Event&) {
  if (!_inputlistRef) return;
  const int r = _inputlistRef->currentRow();
  if (r < 0 || static_cast<std::size_t>(r) >= _inputlistRef->rowCount()) return;
  screens::hideOverlay(inputListRef);
  // label2 is the plain text of the row, while label carries markup. Units belong together only
  // when their references are equal byte for byte, and a reference taken from the list is sure to
  // match.
  converterView().UI_add_unit.new_category_name_value.setText(
      _inputlistRef->data()[static_cast<std::size_t>(r)].label2);
}

void Quantorix::goCloseRef(Event&) {
  screens::hideOverlay(inputListRef);
  setArrowsLive(true);
}

void Quantorix::remove_unit() {
  const auto category = config.converter.current_unit.category();
  if (!category) return;
  const converter::UserUnitDialogView& d = converterView().UI_add_unit;
  d.b_onglet_add.sub_onglet.setTint(look::kInactiveTab);
  d.b_onglet_remove.sub_onglet.setTint(look::kActiveTab);
  d.clip.setVisible(true);
  d.clip.gotoAndStop(2);
  d.b_remove_unit.setVisible(true);
  d.b_add_unit.setVisible(false);
  d.b_onglet_remove.button.removeEventListener(EventType::MouseUp, this,
                                               &Quantorix::b_onglet_remove_UP);
  d.b_onglet_add.button.addEventListener(EventType::MouseUp, this, &Quantorix::b_onglet_add_UP);
  d.b_close.addEventListener(EventType::MouseUp, this, &Quantorix::b_close_UP);
  d.b_remove_unit.addEventListener(EventType::MouseUp, this, &Quantorix::b_remove_unit_UP);
  d.b_remove_list.button.addEventListener(EventType::MouseUp, this, &Quantorix::b_remove_list_UP);
  setRemoveListCaption(texts::kChooseToRemove);

  auto& c = config.converter;
  converter::Rows rows = *category == engine::kUserCategory
                             ? converter::removalRows(c.list_user_user)
                             : converter::removalRows(*category, c.list_key_user[*category]);
  screens::OverlayPlan<Quantorix> plan{
      .layout = layouts.NAVI_USER(), .navigationId = SelectorLayouts::kNaviUserId,
      .width = kDialogListWidth, .height = kDialogListHeight, .title = texts::kRemoveListTitle,
      .owner = this, .onClose = &Quantorix::goCloseUser, .containerName = "inputListUser"};
  plan.pages.push_back({SelectorLayouts::kUserId, std::move(rows), &Quantorix::inputListUser_click,
                        {}, [](ListView& list) {
                          // No row is chosen, and none looks chosen, until one is tapped.
                          list.clearBand();
                          list.setCurrentRow(-1);
                        }});
  screens::BuiltOverlay built = screens::buildOverlay(*kit, *this, std::move(plan));
  inputListUser = built.container;
  _navigatorUser = built.navigation;
  _inputlistUser = built.lists.empty() ? nullptr : built.lists[0];
  if (!built.complete()) converterLog("remove-unit list not built: " + built.error);
  // Nothing is chosen until the user picks a row: the button then removes nothing.
  conv.index_remove = -1;
  inputListUser->setVisible(false);
}

void Quantorix::b_remove_list_UP(Event&) { screens::showOverlay(inputListUser); }

// Only notes the choice and names it on the button; the unit is removed when b_remove_unit_UP
// runs.
void Quantorix::inputListUser_click(Event&) {
  if (!_inputlistUser) return;
  const int r = _inputlistUser->currentRow();
  if (r < 0 || static_cast<std::size_t>(r) >= _inputlistUser->rowCount()) return;
  screens::hideOverlay(inputListUser);
  conv.index_remove = r;
  setRemoveListCaption(_inputlistUser->data()[static_cast<std::size_t>(r)].label2);
}

// Closing the list without picking a row leaves index_remove and the caption as they were, so an
// earlier choice still stands.
void Quantorix::goCloseUser(Event&) {
  screens::hideOverlay(inputListUser);
  setArrowsLive(true);
}

void Quantorix::b_remove_unit_UP(Event&) {
  auto& c = config.converter;
  const auto category = c.current_unit.category();
  if (!category) return;
  const bool user = *category == engine::kUserCategory;
  const std::size_t count = user ? c.list_user_user.size() : c.list_key_user[*category].size();
  if (count > 0 && conv.index_remove < 0) {
    showUserUnitMessage(texts::kChooseFirst);
    return;
  }
  const std::size_t removed = static_cast<std::size_t>(conv.index_remove);
  if (conv.index_remove < 0 || removed >= count) {
    // Nothing of the category's own to take away: nothing changes and nothing is written.
    converterLog("nothing of the user's to remove in " +
                 std::string(engine::kCategoryKeys[*category]));
    showUserUnitMessage(texts::kDestroyFailed);
    return;
  }
  try {
    const settings::ConverterState before = c;
    int& input = c.index_key_input[*category];
    int& output = c.index_key_output[*category];
    if (user) {
      // The output side counts among the units of the input's reference: follow its record.
      const std::size_t oldInput = input < 0 ? count : static_cast<std::size_t>(input);
      const std::size_t outputRecord =
          oldInput < count ? converter::recordOfOutputRow(c.list_user_user, oldInput, output)
                           : count;
      const engine::UserRefUnit record = c.list_user_user[removed];
      c.list_user_user.erase(c.list_user_user.begin() + conv.index_remove);
      settings::record_removal(c, record);
      input = converter::rowAfterRemoval(input, removed);
      const bool outputGone = outputRecord == removed || outputRecord >= count;
      const std::size_t newRecord = outputRecord > removed ? outputRecord - 1 : outputRecord;
      output = outputGone ? 0
                          : converter::outputRowOfRecord(c.list_user_user,
                                                         static_cast<std::size_t>(input),
                                                         newRecord);
    } else {
      auto& units = c.list_key_user[*category];
      const engine::UserUnit unit = units[removed];
      units.erase(units.begin() + conv.index_remove);
      settings::record_removal(c, *category, unit);
      const std::size_t row = engine::mat(*category).size() + removed;
      input = converter::rowAfterRemoval(input, row);
      output = converter::rowAfterRemoval(output, row);
    }
    c.index_input = input;
    c.index_output = output;
    showUserUnitMessage(texts::kUnitDestroyed);
    if (!write_config()) {
      // The record that keeps a shipped unit out made the document larger than a start reads:
      // the unit stays.
      c = before;
      showUserUnitMessage(texts::kDestroyFailed);
      return;
    }

    converter::Rows rows = user ? converter::removalRows(c.list_user_user)
                                : converter::removalRows(*category, c.list_key_user[*category]);
    setRemoveListCaption(texts::kChooseToRemove);
    // Only the overlay built last has live views.
    if (_inputlistUser && kit->findAs<ListView>(SelectorLayouts::kUserId) == _inputlistUser) {
      _inputlistUser->setData(std::move(rows));
      _inputlistUser->clearBand();
      _inputlistUser->setCurrentRow(-1);
      _inputlistUser->relayout();
    }
    conv.index_remove = -1;
  } catch (const std::exception& error) {
    converterLog(std::string("removing a unit failed: ") + error.what());
    showUserUnitMessage(texts::kDestroyFailed);
  }
}

}  // namespace qx::shell
