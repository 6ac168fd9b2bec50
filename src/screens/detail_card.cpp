#include "screens/detail_card.h"

#include "screens/look.h"
#include "screens/widgets.h"

namespace qx::screens {

using namespace platform;

std::unique_ptr<Clip> drawDetailCard(const TextMetrics& metrics) {
  auto card = std::make_unique<Clip>("detail");
  card->setPosition(40, 24);
  addRoundRect(*card, "fond", {0, 0, 720, 432}, look::kRadius,
               gradientPaint(look::kPanel, look::kDeep).withStroke(look::kPanelEdge, 1.5));
  TextStyle title;
  title.size = 22;
  title.bold = true;
  addLine(*card, metrics, "titre", title, 24, 34, 500, "Element");
  card->setVisible(false);
  return card;
}

}  // namespace qx::screens
