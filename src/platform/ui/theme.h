// The look of the kit: the title bar, its buttons, the rows' text and the scroll bar.
#pragma once

#include "platform/display/display_object.h"

namespace qx::platform::ui::theme {

inline constexpr double kBarHeight = 46;
inline constexpr Rgb kBarTop = 0x3C4756;
inline constexpr Rgb kBarBottom = 0x1F252D;
inline constexpr Rgb kBarHighlight = 0x5B6A7E;  // the bar's top edge
inline constexpr Rgb kBarShadow = 0x0E1115;     // the bar's bottom edge
inline constexpr Rgb kTitleColour = 0xFFFFFF;
inline constexpr double kTitleSize = 20;

inline constexpr double kButtonHeight = 32;
inline constexpr double kButtonMinWidth = 44;
inline constexpr double kButtonPadding = 10;  // text to the button's sides
inline constexpr double kButtonMargin = 7;    // button to the bar's sides
inline constexpr double kButtonRadius = 7;
inline constexpr double kButtonTextSize = 16;
inline constexpr Rgb kButtonTop = 0x5F6D80;
inline constexpr Rgb kButtonBottom = 0x3A4452;
inline constexpr Rgb kButtonPressedTop = 0x2A313B;
inline constexpr Rgb kButtonPressedBottom = 0x3A4452;
inline constexpr Rgb kButtonEdge = 0x151A20;
inline constexpr Rgb kButtonText = 0xFFFFFF;

inline constexpr Rgb kRowText = 0x333333;
inline constexpr double kRowTextSize = 16;  // a label without a size of its own
inline constexpr double kRowTextInset = 8;  // from the row's left edge to its text
inline constexpr double kArrowWidth = 8;
inline constexpr double kArrowHeight = 16;
inline constexpr double kArrowStroke = 2.5;

inline constexpr Rgb kScrollBar = 0x8A8A8A;
inline constexpr double kScrollBarWidth = 4;
inline constexpr double kScrollBarInset = 3;
inline constexpr double kScrollBarMinLength = 24;

// How far a list scrolls for one notch of a mouse wheel.
inline constexpr double kWheelStep = 60;

// A press that travels this far along the list is a drag, not a tap.
inline constexpr double kDragThreshold = 10;

}  // namespace qx::platform::ui::theme
