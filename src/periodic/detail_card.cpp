#include "periodic/detail_card.h"

#include "periodic/detail_texts.h"
#include "screens/layer_stack.h"
#include "screens/look.h"
#include "screens/widgets.h"

namespace qx::periodic {

using namespace platform;
using namespace screens;

namespace {

constexpr double kCardW = 720, kCardH = 432;
constexpr double kLinesY = 118, kLineH = 31;
constexpr double kColumnW = 330;

// The property lines in two columns: what the element is on the left, how it behaves with
// heat and current on the right.
constexpr const char* kLeftLines[] = {"Tcategory", "Tgroup", "Tweight", "Tradius", "Tdensity",
                                      "Tpauling", "TCAS", "Tstructure", "Tconfiguration"};
constexpr const char* kRightLines[] = {"Tphase", "TmeltingT", "TboilingT", "TheatF", "TheatV",
                                       "Tcapacity", "Tcapacitymolar", "Tconductivity",
                                       "TconductivityE"};

void addColumn(Clip& card, const TextMetrics& metrics, const char* const (&names)[9], double x,
               std::vector<CardTextView>& texts) {
  TextStyle line;
  line.size = 13;
  line.color = look::kWhite;
  for (std::size_t i = 0; i < 9; ++i) {
    const double y = kLinesY + i * kLineH;
    Shape& band = addRoundRect(card, std::string("bande_") + names[i],
                               {x - 6, y - 2, kColumnW + 12, kLineH - 4}, look::kSmallRadius,
                               Paint::solid(look::kWhite, i % 2 == 0 ? 0.05 : 0.0));
    TextField& text = addText(card, metrics, names[i], line, {x, y + 2, kColumnW, kLineH - 8});
    texts.push_back({text, &band});
  }
}

}  // namespace

DetailCardView drawDetailCard(LayerStack& drawing, const TextMetrics& metrics) {
  auto card = std::make_unique<Clip>("detail");
  std::vector<CardTextView> texts;
  // High enough to cover the screen's heading whole: no slice of it shows above the card.
  card->setPosition(40, 8);
  addRoundRect(*card, "fond", {0, 0, kCardW, kCardH}, look::kRadius,
               gradientPaint(look::kPanel, look::kDeep).withStroke(look::kPanelEdge, 1.5));
  // The element's face: its symbol large on an amber tile, the number above, the name beside.
  addRoundRect(*card, "case", {24, 18, 84, 84}, look::kRadius, Paint::solid(look::kAmber));
  TextStyle number;
  number.size = 14;
  number.bold = true;
  number.color = look::kInk;
  texts.push_back({addText(*card, metrics, "Tnumero", number, {30, 20, 72, 20}), nullptr});
  TextStyle symbol;
  symbol.size = 34;
  symbol.bold = true;
  symbol.color = look::kInk;
  symbol.align = Align::Center;
  texts.push_back({addText(*card, metrics, "Tsymbole", symbol, {24, 40, 84, 52}), nullptr});
  TextStyle name;
  name.size = 26;
  name.bold = true;
  texts.push_back({addLine(*card, metrics, "Tname", name, 128, 60, 460), nullptr});
  addColumn(*card, metrics, kLeftLines, 30, texts);
  addColumn(*card, metrics, kRightLines, 372, texts);
  TextStyle hint;
  hint.size = 10;
  hint.color = look::kMist;
  addLine(*card, metrics, "aide", hint, 30, kCardH - 16, 600,
          std::string(periodic::detail_texts::kStepHint));
  TextStyle cross;
  cross.size = 20;
  cross.bold = true;
  DisplayObject& close =
      addButton(*card, metrics, "b_close", {kCardW - 64, 14, 48, 46},
                std::string(periodic::detail_texts::kClose), look::kKey, look::kSlate, cross);
  card->setVisible(false);
  return {drawing.add(std::move(card)), close, std::move(texts)};
}

}  // namespace qx::periodic
