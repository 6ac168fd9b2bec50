/*
 * Makes one stage-sized rectangle with a gradient between two of the look's colours and hands
 * ownership to the caller.
 */
#include "screens/backdrop.h"

#include "platform/display/stage.h"
#include "screens/look.h"
#include "screens/widgets.h"

namespace qx::screens {

std::unique_ptr<platform::Shape> drawBackdrop() {
  auto fond = std::make_unique<platform::Shape>("fond");
  fond->rect(0, 0, platform::Stage::kWidth, platform::Stage::kHeight,
             gradientPaint(look::kSlate, look::kNight));
  return fond;
}

}  // namespace qx::screens
