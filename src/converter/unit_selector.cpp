// The unit selector: a two-page overlay listing the current category's rows, built, shown or
// hidden by display_List; the choice of an input row turns it to the output page, the choice
// of an output row shows the keypad, converts and closes it.
#include "converter/converter_texts.h"
#include "converter/engine/categories.h"
#include "converter/reference_filter.h"
#include "converter/selector_gap.h"
#include "screens/overlay_builder.h"
#include "screens/selector_layouts.h"
#include "shell/quantorix.h"

namespace qx::shell {

using converter::SelectorPage;
using platform::Event;
using platform::ui::ListView;
using screens::SelectorLayouts;
namespace texts = converter::texts;

namespace {

constexpr double kSelectorWidth = 350, kSelectorHeight = 381;
constexpr double kListWindowWidth = 350, kListWindowHeight = 335;
constexpr double kOutputPageX = 449;
// Unit buttons: sizes 30 down to 20 while taller than 40, wrapping.
constexpr int kButtonLargest = 30, kButtonSmallest = 20, kButtonLimit = 40;

const platform::ui::ListRow* rowAt(const ListView& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.rowCount()) return nullptr;
  return &list.data()[static_cast<std::size_t>(index)];
}

}  // namespace

bool Quantorix::unitSelectorAlive() const {
  // Any overlay built since took the selector's views apart; list0 exists only in the
  // selector's tree, and the selector built last is the one the fields point at.
  return conv.areUnitListsCreated && conv._inputlist && kit &&
         kit->findAs<ListView>(SelectorLayouts::kList0Id) == conv._inputlist;
}

void Quantorix::showUnitSelectorPage(SelectorPage page) {
  const bool output = page == SelectorPage::Output;
  _navigator->setTitle(std::string(output ? texts::kOutputTitle : texts::kInputTitle));
  _navigator->goToPage(output ? 1 : 0);
  inputList->setX(output ? kOutputPageX : 0);
}

void Quantorix::selectorToInputPage() {
  // What the selector's own Back button does; the selector stays open. Another overlay built
  // since has taken the selector's views apart: then only its container is left to move.
  if (_navigator && kit->tree() == _navigator) {
    _navigator->setTitle(std::string(texts::kInputTitle));
    _navigator->goToPage(0);
  }
  inputList->setX(0);
}

void Quantorix::buildUnitSelector(std::size_t category, SelectorPage page) {
  // The selector built before is taken apart by this build: its rows go first, so that a long
  // list is not held twice over while the new one is made.
  if (unitSelectorAlive()) {
    conv._inputlist->setData({});
    conv._outputlist->setData({});
  }
  // Both pages show the category's rows from its one store.
  const platform::ui::SharedRows& rows = conv.lists[category];
  layouts.setUnitListGapV(converter::fittedGap(layouts.unitListGapV(), rows->size()));

  screens::OverlayPlan<Quantorix> plan{
      .layout = layouts.NAVIGATOR(), .navigationId = SelectorLayouts::kNavigatorId,
      .width = kSelectorWidth, .height = kSelectorHeight, .title = texts::kInputTitle,
      .owner = this, .onClose = &Quantorix::goClose, .containerName = "inputList"};
  const screens::OverlayWindow window{kListWindowWidth, kListWindowHeight};
  plan.pages.push_back({SelectorLayouts::kList0Id, rows, &Quantorix::inputList_click, window, {}});
  plan.pages.push_back({SelectorLayouts::kList1Id, rows, &Quantorix::outputList_click, window, {}});
  screens::BuiltOverlay built = screens::buildOverlay(*kit, *this, std::move(plan));

  inputList = built.container;
  if (!built.complete()) {
    converterLog("unit selector not built: " + built.error);
    conv.areUnitListsCreated = false;
    inputList->setVisible(false);
    return;
  }
  _navigator = built.navigation;
  conv._inputlist = built.lists[0];
  conv._outputlist = built.lists[1];
  conv.areUnitListsCreated = true;
  _navigator->setAutoPaging(false);
  _navigator->backButton().setText(std::string(texts::kBackText));
  _navigator->backButton().addEventListener(platform::EventType::MouseUp, this,
                                            &Quantorix::goBack);
  setArrowsLive(false);
  showUnitSelectorPage(page);
}

void Quantorix::display_List(std::size_t category, SelectorPage page, bool shown) {
  // Every caller passes the current category.
  const std::size_t n = conv.lists[category]->size();

  const bool exists = unitSelectorAlive();
  if (converter::selectorNeedsBuild(exists, layouts.unitListGapV(), n)) {
    buildUnitSelector(category, page);
    if (!conv.areUnitListsCreated) return;
  } else if (!inputList->visible()) {
    inputList->setVisible(true);
    setArrowsLive(false);
    showUnitSelectorPage(page);
  } else {
    // A release on a unit button while a short list is open closes it, whichever the page.
    inputList->setVisible(false);
    setArrowsLive(true);
    wireCategoryButtons(true);
  }
  if (!shown) {
    inputList->setVisible(false);
    setArrowsLive(true);
  }

  restoreSavedRows(category);
}

void Quantorix::restoreSavedRows(std::size_t category) {
  auto& c = config.converter;
  ListView& in = *conv._inputlist;
  ListView& out = *conv._outputlist;
  // Saved rows come from the settings, which the user may have edited, or from a user
  // category whose units changed. An index that names no row falls back to the first row,
  // a unit in every category, rather than to the last, which is often the add row.
  auto checked = [&](int& saved, std::size_t count, const char* side) {
    if (saved >= 0 && static_cast<std::size_t>(saved) < count) return saved;
    if (count == 0) return saved;  // an empty page has no row to fall back to
    converterLog(std::string("saved ") + side + " row " + std::to_string(saved) +
                 " names no row (" + std::to_string(count) + " rows) in " +
                 std::string(engine::kCategoryKeys[category]) + ": row 0");
    saved = 0;
    return 0;
  };
  c.index_input = checked(c.index_key_input[category], in.rowCount(), "input");
  if (category == engine::kUserCategory) {
    // The units that share the input unit's reference; none while the input is the add row,
    // so the output page never lists the add row.
    conv.list_filtered = converter::filteredRows(*conv.lists[category], c.list_user_user,
                                                 static_cast<std::size_t>(c.index_input));
    out.setData(*conv.list_filtered);
  }
  c.index_output = checked(c.index_key_output[category], out.rowCount(), "output");

  const converter::ConverterView& v = converterView();
  if (const auto* row = rowAt(in, c.index_input)) setUnitButtonText(v.b_input, row->label2);
  // No output unit to name on an empty output page.
  const auto* output = rowAt(out, c.index_output);
  setUnitButtonText(v.b_output, output ? output->label2 : std::string());
  in.clearBand();
  in.setCurrentRow(c.index_input);
  out.clearBand();
  out.setCurrentRow(c.index_output);
}

void Quantorix::setUnitButtonText(const converter::CaptionButton& button, const std::string& text) {
  button.texte.setText(text);
  adjust_textfield_size(button.texte, kButtonLargest, kButtonSmallest, kButtonLimit, true);
}

void Quantorix::goBack(Event&) { showUnitSelectorPage(SelectorPage::Input); }

void Quantorix::goClose(Event&) { sub_goClose(); }

void Quantorix::sub_goClose() {
  if (inputList) inputList->setVisible(false);
  setArrowsLive(true);
  if (config.converter.current_unit.category()) wireCategoryButtons(true);
}

void Quantorix::inputList_click(Event&) {
  auto& c = config.converter;
  const auto category = c.current_unit.category();
  if (!category || !unitSelectorAlive()) return;
  const int r = conv._inputlist->currentRow();
  const auto* row = rowAt(*conv._inputlist, r);
  if (!row) return;
  inputList->setX(kOutputPageX);
  c.index_input = r;
  c.index_key_input[*category] = r;
  setUnitButtonText(converterView().b_input, row->label2);
  if (converter::isAddRow(*category, conv._inputlist->data(), static_cast<std::size_t>(r))) {
    // The add row is no unit: no result while it stands on a side.
    showNoResult();
    add_unit();
    return;
  }
  _navigator->setTitle(std::string(texts::kOutputTitle));
  if (*category == engine::kUserCategory) {
    conv.list_filtered = converter::filteredRows(*conv.lists[*category], c.list_user_user,
                                                 static_cast<std::size_t>(r));
    conv._outputlist->setData(*conv.list_filtered);
    conv._outputlist->clearBand();
    conv._outputlist->setCurrentRow(0);
    c.index_output = 0;
    c.index_key_output[*category] = 0;
  }
  _navigator->goToPage(1);
  if (const auto* out = rowAt(*conv._outputlist, c.index_output)) {
    setUnitButtonText(converterView().b_output, out->label2);
  }
  convertInDirection();
}

void Quantorix::outputList_click(Event&) {
  auto& c = config.converter;
  const auto category = c.current_unit.category();
  if (!category || !unitSelectorAlive()) return;
  const int r = conv._outputlist->currentRow();
  const auto* row = rowAt(*conv._outputlist, r);
  if (!row) return;
  c.index_output = r;
  c.index_key_output[*category] = r;
  setUnitButtonText(converterView().b_output, row->label2);
  // The user category's output page lists its filtered units, never its add row.
  if (*category != engine::kUserCategory &&
      converter::isAddRow(*category, *conv.lists[*category], static_cast<std::size_t>(r))) {
    showNoResult();
    add_unit();
    return;
  }
  showKeypad(true);
  convertInDirection();
  sub_goClose();
}

bool Quantorix::hasSameReferenceUnit(const platform::ui::ListRow& row, std::size_t /*position*/,
                                     const converter::Rows& /*rows*/) const {
  const int input = config.converter.index_input;
  return input >= 0 && converter::hasSameReferenceUnit(row, config.converter.list_user_user,
                                                        static_cast<std::size_t>(input));
}

}  // namespace qx::shell
