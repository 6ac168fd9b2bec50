// The constants screen `mc_constants`: the button `b_list_constants` that opens the constant
// selector and shows the chosen constant, the value field `constant_value`, and the two-tab
// panel `MC_constantes` (legend of common constants; standard conditions).
#pragma once

#include <string_view>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/display/text_metrics.h"
#include "screens/look.h"

namespace qx::screens {
struct LayerStack;
}

namespace qx::constants {

// A tab button of the panel and its face `sub_onglet`.
struct ConstantTabView {
  platform::Clip& tab;
  platform::Shape& sub_onglet;
};

// The tab panel: frame 1 the legend, frame 2 the standard conditions; both tab buttons, each
// with its face `sub_onglet`, are on both frames. Every frame stops the clip.
class MC_constantes_2 : public platform::Clip {
 public:
  static constexpr std::string_view kInstanceName = "MC_constantes";
  static constexpr int kLegendFrame = 1;
  static constexpr int kConditionsFrame = 2;
  // The room the legend is fitted into, in the panel's coordinates.
  static constexpr double kLegendX = 14, kLegendY = 50, kLegendW = 748, kLegendH = 306;
  // A tab: a fixed body under its face `sub_onglet`, which the logic tints light or dark
  // grey and which shows at this strength, so that the white caption reads on either.
  static constexpr platform::Rgb kTabBody = screens::look::kConstantsTabBody;
  static constexpr double kTabFaceAlpha = 0.4;

  explicit MC_constantes_2(const platform::TextMetrics& metrics);

  // Drawn in this order: the panel's face below the tabs, tab 1 (the legend) and tab 2 (the
  // standard conditions).
  platform::Shape& fond;
  const ConstantTabView b_onglet_constantes;
  const ConstantTabView b_onglet_STPNTP;
};

struct ConstantsView {
  platform::Clip& mc_constants;
  platform::Clip& b_list_constants;
  platform::Shape& b_list_constants_fond;  // the button's face, which its caption is centred in
  platform::TextField& texte;              // the button's caption
  platform::TextField& constant_value;
  MC_constantes_2& MC_constantes;
};

// Draws `mc_constants` above the screens drawn before it, covering them.
ConstantsView drawConstantsScreen(screens::LayerStack& drawing, const platform::TextMetrics& metrics);

// Sizes of the legend's faces.
inline constexpr double kLegendSymbolSize = 20;
inline constexpr double kLegendNameSize = 26;
inline constexpr double kLegendPiSize = 28;

}  // namespace qx::constants
