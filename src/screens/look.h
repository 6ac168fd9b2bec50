// The shared look of the drawn screens: the palette, the type sizes and the corner radius.
#pragma once

#include "platform/display/display_object.h"

namespace qx::screens::look {

using platform::Rgb;

// Backgrounds, darkest first.
inline constexpr Rgb kNight = 0x0E1218;
inline constexpr Rgb kDeep = 0x161C25;
inline constexpr Rgb kSlate = 0x1F2733;
inline constexpr Rgb kPanel = 0x26303E;
inline constexpr Rgb kPanelEdge = 0x3A4657;
inline constexpr Rgb kKey = 0x323D4D;
inline constexpr Rgb kKeyEdge = 0x4A586C;

inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kMist = 0xA9B4C4;    // secondary text
inline constexpr Rgb kInk = 0x222222;     // text on white fields
inline constexpr Rgb kBlue = 0x0099FF;    // chosen-category blue, also the menu's accent
inline constexpr Rgb kAmber = 0xFFCC00;
inline constexpr Rgb kMint = 0x6CFFB6;    // the arrows' glow
inline constexpr Rgb kResult = 0xDDE6F0;  // background of read-only number fields

inline constexpr double kRadius = 12;
inline constexpr double kSmallRadius = 8;

// Touch targets are at least this large in both directions.
inline constexpr double kMinTarget = 40;

}  // namespace qx::screens::look
