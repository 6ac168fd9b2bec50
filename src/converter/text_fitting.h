// Text fitting: a text field takes a largest font size and steps down by 2 while its laid-out
// text is wider (or, with wrapping, taller) than a limit and the size is above a smallest size.
#pragma once

#include "platform/display/text_field.h"

namespace qx::converter {

// The sizes tried are largest, largest - 2, ... and never go below smallest - 1. Word wrap is
// set to `wrap` only when at least one step was taken. An empty field has no text to format.
void fitTextField(platform::TextField& field, int largest, int smallest, int limit, bool wrap);

}  // namespace qx::converter
