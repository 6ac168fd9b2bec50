#include "constants/constants_screen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "constants/legend.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "constants/constants_texts.h"
#include "screens/layer_stack.h"
#include "screens/look.h"
#include "screens/tool_screens.h"
#include "screens/widgets.h"

namespace qx::constants {

using namespace platform;
using namespace screens;


namespace {

// The legend's second face: narrow, so that its names at 26 keep the long lines short.
constexpr const char* kNarrowFace = "DejaVu Sans Condensed";

// The constant button at the top, between the arrows' touch areas, and the value at the
// bottom, where it stays in view below an open constant selector (525 x 420 from the corner).
// The screen has no heading, so that the legend gets the height between them.
constexpr Rect kButton{50, 8, 700, 58};
constexpr Rect kValue{50, 436, 700, 40};
constexpr double kPanelX = 12, kPanelY = 70, kPanelW = 776, kPanelH = 362, kTabH = 42;

// A rectangle whose top corners are rounded: a tab's face.
std::vector<PathStep> tabShape(double w, double h, double r) {
  return PathBuilder()
      .moveTo(0, h)
      .lineTo(0, r)
      .quadTo(0, 0, r, 0)
      .lineTo(w - r, 0)
      .quadTo(w, 0, w, r)
      .lineTo(w, h)
      .close()
      .steps();
}

ConstantTabView drawTab(Clip& panel, const TextMetrics& metrics, std::string name,
                        std::string_view caption, double x, double w) {
  auto& tab = panel.make<Clip>(std::move(name));
  tab.setPosition(x, 0);
  tab.setMouseChildren(false);
  tab.make<Shape>("body").path(tabShape(w, kTabH, 10), Paint::solid(MC_constantes_2::kTabBody));
  auto& face = tab.make<Shape>("sub_onglet");
  face.path(tabShape(w, kTabH, 10),
            Paint::solid(look::kConstantsTabFace, MC_constantes_2::kTabFaceAlpha));
  TextStyle s;
  s.size = 17;
  s.bold = true;
  s.color = look::kWhite;
  s.align = Align::Center;
  addLine(tab, metrics, "caption", s, 0, kTabH / 2, w, std::string(caption));
  return {tab, face};
}

Shape& drawPanelFace(Clip& panel) {
  auto& fond = panel.make<Shape>("fond");
  fond.roundRect(0, kTabH, kPanelW, kPanelH - kTabH, look::kRadius, Paint::solid(look::kPanel));
  return fond;
}

RunStyle legendStyle(const constants::LegendPiece& piece) {
  RunStyle st;
  st.color = look::kWhite;
  switch (piece.face) {
    case constants::LegendFace::Symbol:
      st.size = kLegendSymbolSize;
      break;
    case constants::LegendFace::Name:
      st.face = kNarrowFace;
      st.size = kLegendNameSize;
      break;
    case constants::LegendFace::Pi:
      st.face = kNarrowFace;
      st.size = kLegendPiSize;
      st.bold = true;
      break;
  }
  if (piece.shift == constants::LegendShift::Lowered) st.script = Script::Sub;
  if (piece.shift == constants::LegendShift::Raised) st.script = Script::Super;
  return st;
}

// One rich text, one line per entry, scaled as a whole into the panel's room: the faces keep
// their sizes relative to each other.
void drawLegend(Clip& panel, const TextMetrics& metrics) {
  std::vector<StyledRun> runs;
  const auto& lines = constants::legendLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (const constants::LegendPiece& piece : lines[i]) {
      runs.push_back({std::string(piece.text), legendStyle(piece)});
    }
    if (i + 1 < lines.size()) runs.back().text += "\n";
  }
  auto& legend = panel.make<RichText>(metrics, "legende");
  legend.setMouseEnabled(false);
  legend.setRuns(std::move(runs));
  const TextExtent e = legend.extent();
  const double scale = std::min({1.0, MC_constantes_2::kLegendW / std::max(1.0, e.width),
                                 MC_constantes_2::kLegendH / std::max(1.0, e.height)});
  legend.setScale(scale, scale);
  legend.setPosition(MC_constantes_2::kLegendX, MC_constantes_2::kLegendY);
  legend.setFrames(MC_constantes_2::kLegendFrame, MC_constantes_2::kLegendFrame);
}

// The standard-conditions page, one heading and one or two lines per entry.
void drawConditions(Clip& panel, const TextMetrics& metrics) {
  auto& page = panel.make<DisplayObject>("conditions");
  page.setMouseEnabled(false);
  page.setFrames(MC_constantes_2::kConditionsFrame, MC_constantes_2::kConditionsFrame);
  TextStyle head;
  head.size = 17;
  head.bold = true;
  head.color = look::kAmber;
  TextStyle body;
  body.size = 16;
  body.color = look::kWhite;
  double y = 52;
  int n = 0;
  for (const texts::ConditionsEntry& e : texts::kConditions) {
    const std::string id = std::to_string(n++);
    addText(page, metrics, "titre" + id, head, {20, y, 736, 24}, std::string(e.heading));
    const bool two = e.body.find('\n') != std::string_view::npos;
    const double h = two ? 44 : 22;
    addText(page, metrics, "texte" + id, body, {36, y + 24, 720, h}, std::string(e.body));
    y += 24 + h + 10;
  }
}

struct ConstantButton {
  Clip& button;
  Shape& face;
  TextField& caption;
};

ConstantButton drawConstantButton(Clip& screen, const TextMetrics& metrics) {
  auto& b = screen.make<Clip>("b_list_constants");
  b.setPosition(kButton.x, kButton.y);
  b.setMouseChildren(false);
  auto& face = b.make<Shape>("fond");
  face.roundRect(0, 0, kButton.w, kButton.h, look::kRadius,
                 gradientPaint(look::kKeyEdge, look::kKey));
  // The caption keeps the top of its box: the logic fits its size to two lines at most.
  auto& texte = b.make<TextField>(metrics, "texte");
  texte.setPosition(10, 3);
  texte.setBox(kButton.w - 20, kButton.h - 6);
  TextFormat f;
  f.face = kDefaultFace;
  f.size = 25;
  f.color = look::kWhite;
  f.align = Align::Center;
  texte.setDefaultTextFormat(f);
  texte.setWordWrap(true);
  texte.setSelectable(false);
  texte.setMouseEnabled(false);
  texte.setText(std::string(texts::kChooseConstant));
  // Centred in the face, as the logic centres every caption it fits.
  texte.setY(std::floor((kButton.h - texte.textHeight() - 2 * TextField::kGutter) / 2));
  return {b, face, texte};
}

TextField& drawValue(Clip& screen, const TextMetrics& metrics) {
  addRoundRect(screen, "fond_valeur", kValue, look::kSmallRadius, Paint::solid(look::kDeep));
  TextStyle s;
  s.size = 26;
  s.bold = true;
  s.color = look::kAmber;
  s.align = Align::Center;
  // The value is there to be copied: it takes a selection.
  TextField& value =
      addLine(screen, metrics, "constant_value", s, kValue.x, kValue.y + kValue.h / 2, kValue.w);
  value.setSelectable(true);
  return value;
}

}  // namespace

// The face first, then the tabs (clear of the previous arrow's touch area, which reaches 47
// units into the screen), the legend and the standard conditions.
MC_constantes_2::MC_constantes_2(const TextMetrics& metrics)
    : Clip(std::string(kInstanceName), 2),
      fond(drawPanelFace(*this)),
      b_onglet_constantes(
          drawTab(*this, metrics, "b_onglet_constantes", texts::kLegendTab, 40, 220)),
      b_onglet_STPNTP(
          drawTab(*this, metrics, "b_onglet_STPNTP", texts::kConditionsTab, 266, 220)) {
  setPosition(kPanelX, kPanelY);
  drawLegend(*this, metrics);
  drawConditions(*this, metrics);
}

ConstantsView drawConstantsScreen(LayerStack& drawing, const TextMetrics& metrics) {
  Clip& screen = drawing.add(drawToolScreen(metrics, "mc_constants", texts::kHeading,
                                            look::kConstantsScreenTop, look::kNight));
  // The screen has no heading: the legend takes the height.
  screen.removeChild(screen.childByName("titre"));
  ConstantButton button = drawConstantButton(screen, metrics);
  TextField& value = drawValue(screen, metrics);
  auto& panel = screen.addChild(std::make_unique<MC_constantes_2>(metrics));
  return {screen, button.button, button.face, button.caption, value, panel};
}

}  // namespace qx::constants
