// The two tabs of the panel: the active one is light grey and inert, the other dark grey and
// waiting for a release that makes it active.
#include "screens/constants_screen.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::Event;
using platform::EventType;

namespace {

constexpr platform::Rgb kActiveTab = 0xCCCCCC;
constexpr platform::Rgb kInactiveTab = 0x666666;

}  // namespace

void Quantorix::onglet_constantes() {
  screens::MC_constantes_2& panel = constantsView_.MC_constantes;
  panel.b_onglet_constantes.sub_onglet.setTint(kActiveTab);
  panel.b_onglet_STPNTP.sub_onglet.setTint(kInactiveTab);
  panel.setVisible(true);
  panel.gotoAndStop(screens::MC_constantes_2::kLegendFrame);
  panel.b_onglet_constantes.tab.removeEventListener(EventType::MouseUp, this,
                                                    &Quantorix::b_onglet_constantes_UP);
  panel.b_onglet_STPNTP.tab.addEventListener(EventType::MouseUp, this,
                                             &Quantorix::b_onglet_STPNTP_UP);
}

void Quantorix::onglet_STPNTP() {
  screens::MC_constantes_2& panel = constantsView_.MC_constantes;
  panel.b_onglet_constantes.sub_onglet.setTint(kInactiveTab);
  panel.b_onglet_STPNTP.sub_onglet.setTint(kActiveTab);
  panel.setVisible(true);
  panel.gotoAndStop(screens::MC_constantes_2::kConditionsFrame);
  panel.b_onglet_STPNTP.tab.removeEventListener(EventType::MouseUp, this,
                                                &Quantorix::b_onglet_STPNTP_UP);
  panel.b_onglet_constantes.tab.addEventListener(EventType::MouseUp, this,
                                                 &Quantorix::b_onglet_constantes_UP);
}

void Quantorix::b_onglet_constantes_UP(Event&) { onglet_constantes(); }

void Quantorix::b_onglet_STPNTP_UP(Event&) { onglet_STPNTP(); }

}  // namespace qx::shell
