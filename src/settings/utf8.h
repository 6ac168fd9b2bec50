// The settings reader repairs its text as every reader of the system does.
#pragma once

#include "utils/utf8.h"

namespace qx::settings {
using utils::repair_utf8;
}  // namespace qx::settings
