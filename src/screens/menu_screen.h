// The menu's controls, drawn on frame 1 of the main object only: the title, the three tool
// buttons, the version text, the exit button, the rule-of-three panel and its keypad.
#pragma once

#include "platform/display/text_metrics.h"
#include "screens/main_drawing.h"

namespace qx::screens {

void drawMenu(MainDrawing& drawing, const platform::TextMetrics& metrics);

}  // namespace qx::screens
