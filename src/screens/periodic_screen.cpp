#include "screens/look.h"
#include "screens/tool_screens.h"

namespace qx::screens {

std::unique_ptr<platform::Clip> drawPeriodicScreen(const platform::TextMetrics& metrics) {
  return drawToolScreen(metrics, "mc_periodic", "Periodic table", 0x1E2A36, look::kNight);
}

}  // namespace qx::screens
