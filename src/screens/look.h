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

// --- The converter screen ------------------------------------------------------------------
// Its own set, darker than the panels above; the colours that a rule of the converter fixes
// are named after what they mark, and the logic tints and fills with the same names.

// Fixed: the category faces (`fond`), the chosen one amber and the others blue.
inline constexpr Rgb kChosenCategory = kAmber;
inline constexpr Rgb kOtherCategory = kBlue;
// Fixed: the dialog's tab faces (`sub_onglet`), the active tab light grey, the other dark.
inline constexpr Rgb kActiveTab = 0xCCCCCC;
inline constexpr Rgb kInactiveTab = 0x666666;
// Fixed: a number field that takes typing is white, one that only shows a result grey; the
// dialog's reference field looks the same way.
inline constexpr Rgb kEntryField = 0xFFFFFF;
inline constexpr Rgb kReadOnlyField = 0xCCCCCC;

// The drawn screen, darkest first.
inline constexpr Rgb kConverterBlack = 0x000000;      // the veils over the screen, seen through
inline constexpr Rgb kConverterInk = 0x0B1622;        // dark captions on the light faces
inline constexpr Rgb kConverterEdge = 0x0B0F14;       // outlines of the fields and wide buttons
inline constexpr Rgb kConverterKeypad = 0x0E141B;     // the keypad's panel
inline constexpr Rgb kConverterField = 0x111111;      // text in the white fields
inline constexpr Rgb kConverterScreen = 0x141B23;     // the screen's background
inline constexpr Rgb kConverterLitKey = 0x161C24;     // a lit key's face, in an amber ring
inline constexpr Rgb kConverterPanel = 0x18212B;      // the panels of the buttons and the column
inline constexpr Rgb kConverterTabBody = 0x1A212B;    // under the tinted tab faces
inline constexpr Rgb kConverterDialog = 0x222C38;     // the dialog's panel
inline constexpr Rgb kConverterButton = 0x26313D;     // dark buttons, the message box's panel
inline constexpr Rgb kConverterButtonTop = 0x34424F;  // the operator button's upper gradient
inline constexpr Rgb kConverterButtonEdge = 0x46566A;
inline constexpr Rgb kConverterMuted = 0x8393A4;    // chevrons, unlit arrows, the keypad hint
inline constexpr Rgb kConverterTabFace = 0x999999;  // a tab face as drawn, before any tint
inline constexpr Rgb kConverterDialogEdge = 0xCCCCCC;
// The base buttons and the dialog's list buttons: teal.
inline constexpr Rgb kConverterBase = 0x2A5A6E;
inline constexpr Rgb kConverterTealDeep = 0x2F5F73;
inline constexpr Rgb kConverterTeal = 0x3F7A91;
// Keypad keys by kind, and the dialog's buttons that share their colours.
inline constexpr Rgb kConverterLetterKey = 0x2D3845;
inline constexpr Rgb kConverterDigitKey = 0x354252;
inline constexpr Rgb kConverterSignKey = 0x3E4A59;
inline constexpr Rgb kConverterClipboardKey = 0x22556A;
inline constexpr Rgb kConverterDeleteKey = 0x7A3624;
inline constexpr Rgb kConverterGreen = 0x34925A;      // `b_add_unit`
inline constexpr Rgb kConverterGreenDeep = 0x26733F;  // its lower gradient, the enter key
inline constexpr Rgb kConverterRed = 0xA63A3A;        // `b_remove_unit`
inline constexpr Rgb kConverterRedDeep = 0x812A2A;    // its lower gradient, the clear key
inline constexpr Rgb kConverterClose = 0xB84848;      // the dialog's close button
inline constexpr Rgb kConverterCloseDeep = 0x8E2E2E;
// The message box's OK button: amber.
inline constexpr Rgb kConverterOk = 0xFFDB4D;
inline constexpr Rgb kConverterOkDeep = 0xF2B700;
inline constexpr Rgb kConverterOkEdge = 0xFFF0B3;

}  // namespace qx::screens::look
