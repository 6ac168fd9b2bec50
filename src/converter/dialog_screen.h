// The user-unit dialog `UI_add_unit` of the converter screen, with its two tabs, and the
// message box `b_msgbox` above it; both drawn hidden.
#pragma once

#include "converter/converter_screen.h"

namespace qx::converter {

// Draws the dialog onto the converter screen, above what is drawn there already.
UserUnitDialogView drawDialog(platform::Clip& screen, const platform::TextMetrics& metrics);

// Draws the message box onto the converter screen, above the dialog.
MessageBoxView drawMessageBox(platform::Clip& screen, const platform::TextMetrics& metrics);

}  // namespace qx::converter
