#include "periodic/card_fields.h"

#include <stdexcept>
#include <string>

#include "screens/widgets.h"

namespace qx::periodic {

CardFields bindCardFields(const periodic::DetailCardView& card) {
  return screens::arrayOf<kCardTexts.size()>([&](std::size_t i) {
    for (const periodic::CardTextView& drawn : card.texts) {
      if (drawn.text.name() == kCardTexts[i]) return drawn;
    }
    throw std::logic_error(std::string("the detail card has no text ") + kCardTexts[i]);
  });
}

}  // namespace qx::periodic
