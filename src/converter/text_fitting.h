// Text fitting: a text field takes a largest font size and steps down by 2 while its laid-out
// text is wider (or, with wrapping, taller) than a limit and the size is above a smallest size.
#pragma once

#include "platform/display/text_field.h"

namespace qx::converter {

// The sizes tried are largest, largest - 2, ... and never go below smallest - 1. Word wrap is
// set to `wrap` only when at least one step was taken. An empty field has no text to format.
void fitTextField(platform::TextField& field, int largest, int smallest, int limit, bool wrap);

// Fits a one-line text whole into its field's box: the steps above first, on one line; where
// the text is still wider than the box at the smallest size, smaller sizes down to `floor`,
// each on one line if it fits there and else on two or more lines that fit the box's height.
// A text that fits at none of them stays on one line at the size the steps reached.
void fitWhole(platform::TextField& field, int largest, int smallest, int limit, double floor);

}  // namespace qx::converter
