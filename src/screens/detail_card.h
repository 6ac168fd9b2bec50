// The element detail card: a clip above the tool screens, hidden until the periodic table
// opens it. It carries the close button `b_close` and one text per property (`Tnumero`,
// `Tsymbole`, `Tname`, `Tcategory` ... `Tphase`), which the periodic table fills.
#pragma once

#include <memory>

#include "platform/display/clip.h"
#include "platform/display/text_metrics.h"

namespace qx::screens {

std::unique_ptr<platform::Clip> drawDetailCard(const platform::TextMetrics& metrics);

}  // namespace qx::screens
