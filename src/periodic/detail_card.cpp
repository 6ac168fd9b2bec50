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

// One column of property lines, drawn top down: each line a text on a band, every other band
// faintly lit.
class Column {
 public:
  Column(Clip& card, const TextMetrics& metrics, double x)
      : card_(card), metrics_(metrics), x_(x) {}

  // Draws the next line down, its text named `name` and its band "bande_" + `name`.
  CardLine line(const char* name) {
    TextStyle style;
    style.size = 13;
    style.color = look::kWhite;
    const double y = kLinesY + row_ * kLineH;
    Shape& band = addRoundRect(card_, std::string("bande_") + name,
                               {x_ - 6, y - 2, kColumnW + 12, kLineH - 4}, look::kSmallRadius,
                               Paint::solid(look::kWhite, row_ % 2 == 0 ? 0.05 : 0.0));
    TextField& text = addText(card_, metrics_, name, style, {x_, y + 2, kColumnW, kLineH - 8});
    ++row_;
    return {text, band};
  }

 private:
  Clip& card_;
  const TextMetrics& metrics_;
  double x_;
  int row_ = 0;
};

}  // namespace

DetailCardView drawDetailCard(LayerStack& drawing, const TextMetrics& metrics) {
  auto card = std::make_unique<Clip>("detail");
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
  TextStyle symbol;
  symbol.size = 34;
  symbol.bold = true;
  symbol.color = look::kInk;
  symbol.align = Align::Center;
  TextStyle name;
  name.size = 26;
  name.bold = true;
  Column left(*card, metrics, 30);
  Column right(*card, metrics, 372);
  // Drawn in the order of the members: the initialisers run in that order.
  const CardView texts{
      .Tnumero = addText(*card, metrics, "Tnumero", number, {30, 20, 72, 20}),
      .Tsymbole = addText(*card, metrics, "Tsymbole", symbol, {24, 40, 84, 52}),
      .Tname = addLine(*card, metrics, "Tname", name, 128, 60, 460),
      .Tcategory = left.line("Tcategory"),
      .Tgroup = left.line("Tgroup"),
      .Tweight = left.line("Tweight"),
      .Tradius = left.line("Tradius"),
      .Tdensity = left.line("Tdensity"),
      .Tpauling = left.line("Tpauling"),
      .TCAS = left.line("TCAS"),
      .Tstructure = left.line("Tstructure"),
      .Tconfiguration = left.line("Tconfiguration"),
      .Tphase = right.line("Tphase"),
      .TmeltingT = right.line("TmeltingT"),
      .TboilingT = right.line("TboilingT"),
      .TheatF = right.line("TheatF"),
      .TheatV = right.line("TheatV"),
      .Tcapacity = right.line("Tcapacity"),
      .Tcapacitymolar = right.line("Tcapacitymolar"),
      .Tconductivity = right.line("Tconductivity"),
      .TconductivityE = right.line("TconductivityE"),
  };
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
  return {drawing.add(std::move(card)), texts, close};
}

}  // namespace qx::periodic
