// The element detail card: a clip above the tool screens, hidden until the periodic table
// opens it. It carries the close button `b_close` and the texts of CardLines, which the
// periodic table fills.
#pragma once

#include "periodic/card_lines.h"
#include "platform/display/clip.h"
#include "platform/display/text_field.h"
#include "platform/display/text_metrics.h"

namespace qx::screens {
struct LayerStack;
}

namespace qx::periodic {

// A labelled line of the card: its text, and the band drawn under it.
struct CardLine {
  platform::TextField& text;
  platform::DisplayObject& band;
};

// The card's texts as drawn: the number, symbol and name, and the labelled lines.
using CardView = CardLines<platform::TextField&, CardLine>;

struct DetailCardView {
  platform::Clip& detail;
  CardView texts;
  platform::DisplayObject& b_close;
};

// Draws `detail`, hidden.
DetailCardView drawDetailCard(screens::LayerStack& drawing, const platform::TextMetrics& metrics);

}  // namespace qx::periodic
