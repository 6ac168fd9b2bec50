// The two tabs of the panel: the active one is light grey and inert, the other dark grey and
// waiting for a release that makes it active.
#include "constants/screen_controls.h"
#include "screens/constants_screen.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::Event;
using platform::EventType;

namespace {

constexpr platform::Rgb kActiveTab = 0xCCCCCC;
constexpr platform::Rgb kInactiveTab = 0x666666;

void tintFace(const platform::DisplayObject& screen, std::string_view tab, platform::Rgb c) {
  constants::screenControl(constants::screenControl(screen, tab), constants::kTabFace).setTint(c);
}

}  // namespace

void Quantorix::onglet_constantes() {
  tintFace(*mc_constants, constants::kLegendTab, kActiveTab);
  tintFace(*mc_constants, constants::kConditionsTab, kInactiveTab);
  platform::Clip& panel = constants::screenClip(*mc_constants, constants::kPanel);
  panel.setVisible(true);
  panel.gotoAndStop(screens::MC_constantes_2::kLegendFrame);
  constants::screenControl(*mc_constants, constants::kLegendTab)
      .removeEventListener(EventType::MouseUp, this, &Quantorix::b_onglet_constantes_UP);
  constants::screenControl(*mc_constants, constants::kConditionsTab)
      .addEventListener(EventType::MouseUp, this, &Quantorix::b_onglet_STPNTP_UP);
}

void Quantorix::onglet_STPNTP() {
  tintFace(*mc_constants, constants::kLegendTab, kInactiveTab);
  tintFace(*mc_constants, constants::kConditionsTab, kActiveTab);
  platform::Clip& panel = constants::screenClip(*mc_constants, constants::kPanel);
  panel.setVisible(true);
  panel.gotoAndStop(screens::MC_constantes_2::kConditionsFrame);
  constants::screenControl(*mc_constants, constants::kConditionsTab)
      .removeEventListener(EventType::MouseUp, this, &Quantorix::b_onglet_STPNTP_UP);
  constants::screenControl(*mc_constants, constants::kLegendTab)
      .addEventListener(EventType::MouseUp, this, &Quantorix::b_onglet_constantes_UP);
}

void Quantorix::b_onglet_constantes_UP(Event&) { onglet_constantes(); }

void Quantorix::b_onglet_STPNTP_UP(Event&) { onglet_STPNTP(); }

}  // namespace qx::shell
