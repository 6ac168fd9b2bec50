// The three tool screens of the main object, each an opaque full-screen clip with a heading.
// Stacked periodic table, converter, constants from the bottom, each covers the ones below
// (their builders: periodic/periodic_screen.h, converter/converter_screen.h,
// constants/constants_screen.h).
#pragma once

#include <memory>
#include <string_view>

#include "platform/display/clip.h"
#include "platform/display/text_metrics.h"

namespace qx::screens {

// What every tool screen starts from: the clip, its opaque background `fond` and its heading
// `titre` centred at the top.
std::unique_ptr<platform::Clip> drawToolScreen(const platform::TextMetrics& metrics,
                                               const char* name, std::string_view heading,
                                               platform::Rgb top, platform::Rgb bottom);

}  // namespace qx::screens
