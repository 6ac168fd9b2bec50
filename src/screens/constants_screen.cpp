#include "screens/look.h"
#include "screens/tool_screens.h"

namespace qx::screens {

std::unique_ptr<platform::Clip> drawConstantsScreen(const platform::TextMetrics& metrics) {
  return drawToolScreen(metrics, "mc_constants", "Physical constants", 0x232536, look::kNight);
}

}  // namespace qx::screens
