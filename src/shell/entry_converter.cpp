// Entry of the converter, as far as the shell needs it: the converter's own steps (keypad,
// category lists, number fields, unit selector) join these when that screen is built.
#include "shell/quantorix.h"

namespace qx::shell {

void Quantorix::init_converter() {
  config.current_tool = "converter";
  interdire_navigation();
  unitSup->setVisible(true);
  unitInf->setVisible(true);
  mc_constants->setVisible(false);
  mc_converter->setVisible(true);
  placeArrows(12, 90, 788, 90);
}

}  // namespace qx::shell
