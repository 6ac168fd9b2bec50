// The element detail card: a clip above the tool screens, hidden until the periodic table
// opens it. It carries the close button `b_close` and one text per property (`Tnumero`,
// `Tsymbole`, `Tname`, `Tcategory` ... `Tphase`), which the periodic table fills.
#pragma once

#include <vector>

#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/display/text_metrics.h"

namespace qx::screens {
struct LayerStack;
}

namespace qx::periodic {

// One text of the card, and the band drawn under it (the property lines have one, the number,
// the symbol and the name none).
struct CardTextView {
  platform::TextField& text;
  platform::DisplayObject* band;
};

struct DetailCardView {
  platform::Clip& detail;
  platform::DisplayObject& b_close;
  std::vector<CardTextView> texts;  // every text of the card, in the order drawn
};

// Draws `detail`, hidden.
DetailCardView drawDetailCard(screens::LayerStack& drawing, const platform::TextMetrics& metrics);

}  // namespace qx::periodic
