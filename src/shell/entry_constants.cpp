// Entry of the constants tool, as far as the shell needs it: the constants screen's own steps
// (constant list, tabs, selector button) join these when that screen is built.
#include "shell/quantorix.h"

namespace qx::shell {

void Quantorix::init_constantes() {
  config.current_tool = "constants";
  interdire_navigation();
  unitSup->setVisible(true);
  unitInf->setVisible(true);
  mc_constants->setVisible(true);
  placeArrows(12, 90, 788, 90);
}

}  // namespace qx::shell
