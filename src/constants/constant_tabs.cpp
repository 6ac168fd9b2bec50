// The two tabs of the panel: the active one is light grey and inert, the other dark grey and
// waiting for a release that makes it active. Both are wired at every entry; the tab shown
// decides which one acts.
#include "constants/constants_screen.h"
#include "screens/look.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::Event;
using platform::EventType;

using screens::look::kActiveTab;
using screens::look::kInactiveTab;

void Quantorix::onglet_constantes() {
  constants::MC_constantes_2& panel = constantsView_.MC_constantes;
  panel.b_onglet_constantes.sub_onglet.setTint(kActiveTab);
  panel.b_onglet_STPNTP.sub_onglet.setTint(kInactiveTab);
  panel.setVisible(true);
  panel.gotoAndStop(constants::MC_constantes_2::kLegendFrame);
  consts.activeTab = constants::ConstantsTab::Legend;
}

void Quantorix::onglet_STPNTP() {
  constants::MC_constantes_2& panel = constantsView_.MC_constantes;
  panel.b_onglet_constantes.sub_onglet.setTint(kInactiveTab);
  panel.b_onglet_STPNTP.sub_onglet.setTint(kActiveTab);
  panel.setVisible(true);
  panel.gotoAndStop(constants::MC_constantes_2::kConditionsFrame);
  consts.activeTab = constants::ConstantsTab::Conditions;
}

void Quantorix::wireConstantTabs() {
  constants::MC_constantes_2& panel = constantsView_.MC_constantes;
  panel.b_onglet_constantes.tab.addEventListener(EventType::MouseUp, this,
                                                 &Quantorix::b_onglet_constantes_UP);
  panel.b_onglet_STPNTP.tab.addEventListener(EventType::MouseUp, this,
                                             &Quantorix::b_onglet_STPNTP_UP);
}

void Quantorix::b_onglet_constantes_UP(Event&) {
  if (consts.activeTab != constants::ConstantsTab::Legend) onglet_constantes();
}

void Quantorix::b_onglet_STPNTP_UP(Event&) {
  if (consts.activeTab != constants::ConstantsTab::Conditions) onglet_STPNTP();
}

}  // namespace qx::shell
