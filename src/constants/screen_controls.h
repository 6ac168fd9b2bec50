// The drawn controls of the constants screen, found by their dotted names under it; a name
// that the screen lacks is a fault of the build, not of the user, and throws.
#pragma once

#include <string_view>

#include "platform/display/clip.h"
#include "platform/display/text_field.h"

namespace qx::constants {

platform::DisplayObject& screenControl(const platform::DisplayObject& screen,
                                       std::string_view path);
platform::TextField& screenField(const platform::DisplayObject& screen, std::string_view path);
platform::Clip& screenClip(const platform::DisplayObject& screen, std::string_view path);

// Names on the screen.
inline constexpr std::string_view kListButton = "b_list_constants";
inline constexpr std::string_view kCaption = "b_list_constants.texte";
inline constexpr std::string_view kValue = "constant_value";
inline constexpr std::string_view kPanel = "MC_constantes";
inline constexpr std::string_view kLegendTab = "MC_constantes.b_onglet_constantes";
inline constexpr std::string_view kConditionsTab = "MC_constantes.b_onglet_STPNTP";
inline constexpr std::string_view kTabFace = "sub_onglet";

}  // namespace qx::constants
