// Entry of the periodic table and the element detail card, as far as the shell needs them:
// the periodic table's own steps (tiles, zoom box, the card's texts) join these when that
// screen is built.
#include "shell/quantorix.h"

namespace qx::shell {

void Quantorix::init_periodic() {
  config.current_tool = "periodic";
  interdire_navigation();
  unitSup->setVisible(true);
  unitInf->setVisible(true);
  mc_constants->setVisible(false);
  mc_converter->setVisible(false);
  detail->setVisible(false);
  mc_periodic->setVisible(true);
  placeArrows(75, 28, 680, 28);
}

void Quantorix::detailT(std::int32_t) {
  // The card's texts come with the periodic table; the shell only steps detail_actuel.
}

}  // namespace qx::shell
