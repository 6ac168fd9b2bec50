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
// Fixed: the dialog's tab faces (`sub_onglet`), the active tab light grey, the other dark; the
// constants panel's tabs take the same two.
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

// --- The shell: start-up, the arrows and the menu ------------------------------------------

// Fixed: the band of pressed and chosen rows in every list, and the arrows' glow.
inline constexpr Rgb kListHighlight = kAmber;
inline constexpr Rgb kGlow = kMint;

// The menu's tool buttons, with the accent of each one's icon (dark enough for white glyphs).
inline constexpr Rgb kMenuButtonTop = 0x2E3B4E;
inline constexpr Rgb kMenuButtonBottom = 0x232D3B;
inline constexpr Rgb kMenuConverterAccent = 0x1565C0;
inline constexpr Rgb kMenuConstantsAccent = 0x7E57C2;
inline constexpr Rgb kMenuPeriodicAccent = 0x1B7340;
// The exit button `b_close`: a dark red face with a light red edge.
inline constexpr Rgb kQuitTop = 0x5A2F38;
inline constexpr Rgb kQuitBottom = 0x43222A;
inline constexpr Rgb kQuitEdge = 0xFF8A8A;
// The rule-of-three panel, and the lower end of its result field's gradient.
inline constexpr Rgb kPanelBottom = 0x1F2834;
inline constexpr Rgb kResultBottom = 0xC9D4E0;
// The menu keypad: digit keys, and the point and delete keys in blue.
inline constexpr Rgb kMenuKeyTop = 0x3A4657;
inline constexpr Rgb kMenuKeyBottom = 0x2E3846;
inline constexpr Rgb kMenuActionKeyTop = 0x2A4A6E;
inline constexpr Rgb kMenuActionKeyBottom = 0x213B58;

// The preloader's scene: a squirrel in a wheel on a wooden gantry, lifting a crate.
inline constexpr Rgb kSceneShadow = 0x000000;  // the ground's shadow, seen through
inline constexpr Rgb kSceneEye = 0x1A1A1A;
inline constexpr Rgb kSceneNose = 0x3A2418;
inline constexpr Rgb kSceneFrame = 0x59687D;  // the wheel's stand, hub and the pulley's arm
inline constexpr Rgb kSceneGantry = 0x6B4E35;
inline constexpr Rgb kSceneGantryBeam = 0x7D5B3E;
inline constexpr Rgb kSceneWoodDark = 0x5E3C20;
inline constexpr Rgb kScenePulley = 0x8A99AD;
inline constexpr Rgb kSceneFurDark = 0xB9612A;
inline constexpr Rgb kSceneWood = 0x8E5E34;
inline constexpr Rgb kSceneSteel = 0xB8C4D4;
inline constexpr Rgb kSceneFur = 0xD9833F;
inline constexpr Rgb kSceneRope = 0xD8B27A;
inline constexpr Rgb kSceneStud = 0xE4EAF2;  // the studs round the wheel's rim
inline constexpr Rgb kSceneCream = 0xF3C693;

// --- The constants screen ------------------------------------------------------------------

inline constexpr Rgb kConstantsScreenTop = 0x232536;  // the screen's gradient, down to kNight
// The panel's tabs look as the dialog's: a fixed body under a face that the logic tints.
inline constexpr Rgb kConstantsTabBody = kConverterTabBody;
inline constexpr Rgb kConstantsTabFace = kConverterTabFace;

// --- The periodic table --------------------------------------------------------------------

inline constexpr Rgb kPeriodicScreenTop = 0x1E2A36;  // the screen's gradient, down to kNight
// A tile before the data file has filled it, and the zoom box's face and weight line.
inline constexpr Rgb kUnfilledTile = 0x8A97A8;
inline constexpr Rgb kZoomFace = 0xF2F5F9;
inline constexpr Rgb kZoomWeight = 0x4A586C;
// Fixed: a tile's symbol in the colour of the element's state at standard conditions.
inline constexpr Rgb kGasColour = 0xFF0000;
inline constexpr Rgb kLiquidColour = 0x0033FF;
inline constexpr Rgb kSolidColour = 0x000000;
// The plate under a tile's texts: light under dark symbols, dark under red ones; and the
// texts beside the symbol on each.
inline constexpr Rgb kLightPlate = 0xF6F7F9;
inline constexpr Rgb kDarkPlate = 0x121416;
inline constexpr Rgb kInkOnLight = 0x222222;
inline constexpr Rgb kInkOnDark = 0xF2F2F2;
// Fixed: the vertical caption "Periode", bold white.
inline constexpr Rgb kPeriodCaption = kWhite;

}  // namespace qx::screens::look
