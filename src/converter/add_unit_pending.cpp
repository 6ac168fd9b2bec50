// The add row's choice until the user-unit dialog is built: the dialog would open and hide
// the selector. Without it the selector closes and the screen stays usable, with nothing
// converted.
#include "shell/quantorix.h"

namespace qx::shell {

void Quantorix::add_unit() {
  converterLog("add_unit : dialogue des unites pas encore disponible (" +
               config.converter.current_unit + ")");
  sub_goClose();
}

}  // namespace qx::shell
