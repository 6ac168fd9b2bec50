// Entry of the periodic table: the screen shown, and, once the element data file has arrived,
// its tiles and zoom box filled and wired.
#include "periodic/data/element_records.h"
#include "periodic/zoom_trigger.h"
#include "platform/display/text_field.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::EventType;

void Quantorix::init_periodic() {
  config.current_tool = Tool::Periodic;
  interdire_navigation();
  unitSup->setVisible(true);
  unitInf->setVisible(true);
  mc_constants->setVisible(false);
  mc_converter->setVisible(false);
  detail->setVisible(false);
  mc_periodic->setVisible(true);
  periodicView_.debug.setText("");
  placeArrows(75, 28, 680, 28);

  // Before the file has arrived the drawn tiles and zoom box stay as they are, inert.
  if (!loaded) return;
  periodicView_.zoom.zoom.addEventListener(EventType::MouseUp, this, &Quantorix::zoom_up);
  if (elements.empty()) {
    for (std::int32_t line = 1; line <= nbElements; ++line)
      elements.push_back(periodic::buildElement(table[static_cast<std::size_t>(line)]));
  }
  const EventType trigger =
      periodic::zoomOnPress(PT, ordinateur) ? EventType::MouseDown : EventType::MouseOver;
  // The tiles are drawn in the order of `elements_names`: tile p is named by its entry p.
  for (std::size_t p = 1; p <= elements_names.size(); ++p) {
    const periodic::TileView& tile = periodicView_.tiles[p - 1];
    tile.tile.addEventListener(EventType::MouseUp, this, &Quantorix::elt_up);
    tile.tile.addEventListener(trigger, this, &Quantorix::elt_over);
    initKsmall(tile, static_cast<std::int32_t>(p));
  }
  mouse_over(1);
}

}  // namespace qx::shell
