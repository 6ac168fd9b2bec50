// Entry of the constants tool: the arrows placed, the constant rows built once per run, tab 1
// shown and the constant button wired. The chosen constant stays from the last visit, and no
// other tool screen is hidden: this screen is drawn above them all.
#include "constants/constant_rows.h"
#include "shell/quantorix.h"

namespace qx::shell {

void Quantorix::init_constantes() {
  config.current_tool = Tool::Constants;
  interdire_navigation();
  unitSup->setVisible(true);
  unitInf->setVisible(true);
  mc_constants->setVisible(true);
  placeArrows(12, 90, 788, 90);
  if (!consts.areConstantListCreated) {
    consts.list_constantes = constants::constantListRows();
    consts.areConstantListCreated = true;
  }
  wireConstantTabs();
  onglet_constantes();
  platform::Clip& button = constantsView_.b_list_constants;
  button.addEventListener(platform::EventType::MouseUp, this, &Quantorix::b_list_constants_UP);
  button.setVisible(true);
  constantsView_.constant_value.setVisible(true);
}

}  // namespace qx::shell
