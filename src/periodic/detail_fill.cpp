// The element detail card: its texts for one element, and its close button.
#include "periodic/card_text.h"
#include "periodic/data/element_columns.h"
#include "periodic/data/shown_text.h"
#include "platform/display/text_field.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::DisplayObject;
using platform::Event;
using platform::EventType;

void Quantorix::detailT(std::int32_t k) {
  if (k < 1 || static_cast<std::size_t>(k) > elements.size()) return;
  const utils::element& r = elements[static_cast<std::size_t>(k - 1)];
  // The record keeps the weight as a number; a bracketed mass number is only in the line.
  const auto line = static_cast<std::size_t>(k);
  const std::string_view weight =
      line < table.size() && periodic::column::kAtomicWeight < table[line].size()
          ? std::string_view(table[line][periodic::column::kAtomicWeight])
          : std::string_view();
  const periodic::CardTexts texts = periodic::cardTexts(r, weight, config.language);
  // cardFields_[i] is the text that texts[i] names.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string& text = texts[i].second;
    cardFields_[i].text.setText(periodic::shownText(text));
    // An emptied line shows no band either.
    if (cardFields_[i].band) cardFields_[i].band->setVisible(!text.empty());
  }
}

void Quantorix::detail_up(Event&) {
  // The close button acts on an open card only; once wired it stays, like the zoom box's.
  if (!detail->visible()) return;
  periodicView_.zoom.zoom.addEventListener(EventType::MouseUp, this, &Quantorix::zoom_up);
  unitSup->setVisible(true);
  unitInf->setVisible(true);
  detail->setVisible(false);
  navigation_interdite = false;
}

}  // namespace qx::shell
