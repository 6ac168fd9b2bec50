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

namespace {

void show(platform::TextField& face, const std::string& text) {
  face.setText(periodic::shownText(text));
}

// An emptied line shows no band either.
void show(const periodic::CardLine& line, const std::string& text) {
  line.text.setText(periodic::shownText(text));
  line.band.setVisible(!text.empty());
}

}  // namespace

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
  periodic::forEachLine(detailView_.texts, texts,
                        [](auto& drawn, const std::string& text) { show(drawn, text); });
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
