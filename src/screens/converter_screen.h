// The converter screen `mc_converter`: the thirty category buttons, the unit and base buttons,
// the two number fields with the direction toggle, the keypad, the user-unit dialog with its
// message box, and the strip of SI powers of ten. Drawn once with their instance names; the
// converter's logic finds them by name and sets their texts, tints, frames and visibility.
#pragma once

#include <string_view>

#include "platform/display/clip.h"
#include "platform/display/geometry.h"
#include "platform/display/text_metrics.h"

namespace qx::screens {

class mc_converter_12 : public platform::Clip {
 public:
  static constexpr std::string_view kInstanceName = "mc_converter";

  // Where the keypad is drawn; the logic puts it back here whenever the entry field takes
  // the focus.
  static constexpr double kKeypadX = 398;
  static constexpr double kKeypadY = 184;
  // The band at the foot of the screen, below the keypad, that the strip of powers keeps to.
  static constexpr platform::Rect kStripRoom{12, 440, 776, 40};

  // The text fields measure their texts with these metrics for as long as the screen lives.
  explicit mc_converter_12(const platform::TextMetrics& metrics);

  // The caption shown on a category's button ("length" gives "Length"); empty for a text
  // that is no category key.
  static std::string_view captionOf(std::string_view key);
};

}  // namespace qx::screens
