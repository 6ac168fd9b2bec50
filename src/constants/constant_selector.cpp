// The constant selector: built afresh over everything at each release on the constant button,
// opened near the middle of the table; a tapped row shows that constant on the screen and
// leaves the selector open for the next choice. While it is open the arrows do nothing.
#include <algorithm>
#include <cmath>

#include "constants/constant_rows.h"
#include "constants/table/mat_constantes.h"
#include "converter/engine/number_text.h"
#include "constants/constants_texts.h"
#include "screens/overlay_builder.h"
#include "screens/selector_layouts.h"
#include "shell/quantorix.h"

namespace qx::shell {

namespace texts = constants::texts;
using platform::Event;
using screens::SelectorLayouts;

namespace {

constexpr double kSelectorWidth = 525, kSelectorHeight = 420;
// The list's window is as high as the list under the title bar, which its scrolling is
// measured by: scrolled to its end, the last row closes the window, and nothing of the screen
// under it shows below the rows.
constexpr double kListWindowWidth = 525, kListWindowHeight = kSelectorHeight - 46;
// The caption: sizes 25 down to 17 while its wrapped text is taller than 32.
constexpr int kCaptionLargest = 25, kCaptionSmallest = 17, kCaptionLimit = 32;

// One line or two, the fitted caption stands in the middle of its button's face.
void centreInButton(platform::TextField& caption, const platform::DisplayObject& face) {
  const double used = caption.textHeight() + 2 * platform::TextField::kGutter;
  caption.setY(std::max(0.0, std::floor((face.height() - used) / 2)));
}

}  // namespace

void Quantorix::b_list_constants_UP(Event&) {
  screens::OverlayPlan<Quantorix> plan{.layout = layouts.NAVI_CONST(),
                                       .navigationId = SelectorLayouts::kNaviConstId,
                                       .width = kSelectorWidth,
                                       .height = kSelectorHeight,
                                       .title = texts::kSelectorTitle,
                                       .owner = this,
                                       .onClose = &Quantorix::goCloseConst,
                                       .containerName = "inputListConst"};
  const std::size_t rows = consts.list_constantes.size();
  plan.pages.push_back(
      {SelectorLayouts::kConstId, consts.list_constantes, &Quantorix::inputListConst_click,
       screens::OverlayWindow{kListWindowWidth, kListWindowHeight},
       [rows](platform::ui::ListView& list) {
         list.setScrollOffset(constants::openingScrollOffset(list.description().gapV, rows));
       }});
  screens::BuiltOverlay built = screens::buildOverlay(*kit, *this, std::move(plan));

  consts.inputListConst = built.container;
  consts._navigatorConst = built.navigation;
  consts._inputlistConst = built.lists.empty() ? nullptr : built.lists.front();
  if (!built.complete()) {
    if (services_.log) {
      services_.log->debug("constant selector not built: " + built.error);
    }
    consts.inputListConst->setVisible(false);
    return;
  }
  setArrowsLive(false);
}

void Quantorix::inputListConst_click(Event&) {
  // Only the selector built last has its views; any overlay built since took them apart.
  if (!consts._inputlistConst || !kit ||
      kit->findAs<platform::ui::ListView>(SelectorLayouts::kConstId) != consts._inputlistConst) {
    return;
  }
  const int i = consts._inputlistConst->currentRow();
  const auto& data = consts._inputlistConst->data();
  if (i < 0 || static_cast<std::size_t>(i) >= data.size() ||
      static_cast<std::size_t>(i) >= constants::kConstantCount) {
    return;
  }
  platform::TextField& caption = constantsView_.texte;
  caption.setText(data[static_cast<std::size_t>(i)].label2);
  adjust_textfield_size(caption, kCaptionLargest, kCaptionSmallest, kCaptionLimit, true);
  centreInButton(caption, constantsView_.b_list_constants_fond);
  constantsView_.constant_value.setText(
      engine::numberText(constants::mat_constantes()[static_cast<std::size_t>(i)].value));
}

void Quantorix::goCloseConst(Event&) {
  screens::hideOverlay(consts.inputListConst);
  setArrowsLive(true);
}

}  // namespace qx::shell
