/*
 * Compares player types exactly; the computer flag counts only for "Desktop" and "ActiveX".
 */
#include "periodic/zoom_trigger.h"

namespace qx::periodic {

bool zoomOnPress(std::string_view playerType, bool computer) {
  if (playerType == "PlugIn" || playerType == "StandAlone") return true;
  if (playerType == "Desktop" || playerType == "ActiveX") return computer;
  return false;
}

}  // namespace qx::periodic
