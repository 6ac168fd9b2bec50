// The backdrop under every frame of the main screen: a dark full-screen gradient.
#pragma once

#include <memory>

#include "platform/display/shape.h"

namespace qx::screens {

std::unique_ptr<platform::Shape> drawBackdrop();

}  // namespace qx::screens
