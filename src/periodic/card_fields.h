// The element detail card's texts as the card's fill names them: bound once, from the card's
// drawn view, to the names of kCardTexts.
#pragma once

#include <array>

#include "periodic/card_text.h"
#include "periodic/detail_card.h"

namespace qx::periodic {

// cardFields[i] is the text named kCardTexts[i], with its band.
using CardFields = std::array<periodic::CardTextView, kCardTexts.size()>;

// Throws std::logic_error naming the first text of kCardTexts that the card lacks.
CardFields bindCardFields(const periodic::DetailCardView& card);

}  // namespace qx::periodic
