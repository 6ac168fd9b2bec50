// The periodic-table screen: 118 tiles in the places of their elements, the zoom box in the
// gap above the transition metals with a legend of the category tints beside it, the period
// numbers with their vertical caption, and the debug line.
#include <string>

#include "periodic/grid_place.h"
#include "periodic/tile_names.h"
#include "screens/look.h"
#include "screens/tool_screens.h"
#include "screens/widgets.h"
#include "utils/element.h"

namespace qx::screens {

using namespace platform;

namespace {

// Tiles are drawn at twice their size and shown at half, so that their texts keep the sizes
// the grid's code gives them (the last six symbols at 22) while 18 columns fit the screen.
constexpr double kTileScale = 0.5;
constexpr double kTileW = 80, kTileH = 82;
constexpr double kGridX = 46, kGridY = 58;
constexpr double kPitchX = 41, kPitchY = 43;
constexpr double kInnerRowsGap = 10;  // between period 7 and the lanthanides

constexpr Rgb kUnfilledTile = 0x8A97A8;
constexpr Rgb kZoomFace = 0xF2F5F9;

double columnX(int column) { return kGridX + (column - 1) * kPitchX; }
double rowY(int row) { return kGridY + (row - 1) * kPitchY + (row > 7 ? kInnerRowsGap : 0); }

TextStyle style(double size, Rgb colour, bool bold = false, Align align = Align::Left) {
  TextStyle s;
  s.size = size;
  s.color = colour;
  s.bold = bold;
  s.align = align;
  return s;
}

void drawTile(Clip& screen, const TextMetrics& metrics, const char* name, int position) {
  const periodic::GridPlace place = periodic::gridPlace(position);
  auto& tile = screen.make<Clip>(name);
  tile.setPosition(columnX(place.column), rowY(place.row));
  tile.setScale(kTileScale, kTileScale);
  // The tile answers the pointer as one piece, whichever of its texts is under it.
  tile.setMouseChildren(false);
  auto& fond = tile.make<Clip>("fond");
  addRoundRect(fond, "fond1", {0, 0, kTileW, kTileH}, 10, Paint::solid(kUnfilledTile));
  addRoundRect(fond, "fond2", {4, 74, kTileW - 8, 5}, 2.5, Paint::solid(look::kWhite, 0.9));
  addText(tile, metrics, "symbole", style(30, look::kInk, true, Align::Center),
          {0, 12, kTileW, 40});
  addText(tile, metrics, "nom", style(10, look::kInk, false, Align::Center), {0, 46, kTileW, 16});
  addText(tile, metrics, "numero", style(11, look::kInk), {4, 58, 40, 16},
          std::to_string(position));
  addText(tile, metrics, "bloc", style(11, look::kInk, false, Align::Right), {40, 58, 36, 16});
}

// The zoom box: frame 1 for the numbers up to 112, frame 2, with a smaller symbol, above.
void drawZoom(Clip& screen, const TextMetrics& metrics) {
  auto& zoom = screen.make<Clip>("zoom", 2);
  zoom.setPosition(columnX(3) + 4, rowY(1));
  zoom.setMouseChildren(false);
  constexpr double w = 120, h = 125;
  addRoundRect(zoom, "fond", {0, 0, w, h}, look::kRadius,
               Paint::solid(kZoomFace).withStroke(look::kAmber, 2));
  addText(zoom, metrics, "numero", style(15, look::kInk, true), {6, 4, 60, 22});
  addText(zoom, metrics, "bloc", style(15, look::kInk, true, Align::Right), {w - 46, 4, 40, 22});
  addText(zoom, metrics, "symbole", style(40, look::kInk, true, Align::Center), {0, 22, w, 54})
      .setFrames(1, 1);
  addText(zoom, metrics, "symbole", style(30, look::kInk, true, Align::Center), {0, 28, w, 44})
      .setFrames(2, 2);
  addText(zoom, metrics, "nom", style(13, look::kInk, false, Align::Center), {0, 76, w, 22});
  addText(zoom, metrics, "masse", style(12, 0x4A586C, false, Align::Center), {0, 98, w, 20});
}

// What the tile tints mean, in the gap beside the zoom box.
void drawLegend(Clip& screen, const TextMetrics& metrics) {
  static constexpr const char* kCategories[] = {
      "Alkali metals",  "Alkaline earth metals",   "Transition metals", "Post-transition metals",
      "Metalloids",     "Other nonmetals",         "Halogens",          "Noble gases",
      "Lanthanides",    "Actinides",               "Inner transition metals",
      "unknow chemical properties"};
  static constexpr const char* kShownAs[] = {
      "Alkali metals",  "Alkaline earth metals",   "Transition metals", "Post-transition metals",
      "Metalloids",     "Other nonmetals",         "Halogens",          "Noble gases",
      "Lanthanides",    "Actinides",               "Inner transition metals",
      "Unknown properties"};
  auto& legend = screen.make<DisplayObject>("legende");
  legend.setPosition(columnX(6) + 6, rowY(1) + 2);
  legend.setMouseEnabled(false);
  constexpr double colW = 140, rowH = 17;
  for (std::size_t i = 0; i < std::size(kCategories); ++i) {
    const double x = (i / 6) * colW;
    const double y = (i % 6) * rowH;
    addRoundRect(legend, "swatch", {x, y + 3, 11, 11}, 2.5,
                 Paint::solid(utils::element::getCouleur(kCategories[i])));
    addText(legend, metrics, "label", style(9, look::kMist), {x + 15, y, colW - 18, rowH},
            kShownAs[i]);
  }
  // The symbols' colours tell the state at standard conditions.
  const double y = 6 * rowH + 4;
  addText(legend, metrics, "etat_g", style(9, 0xFF5A5A, true), {0, y, 60, rowH}, "Gas");
  addText(legend, metrics, "etat_l", style(9, 0x6D8CFF, true), {44, y, 60, rowH}, "Liquid");
  addText(legend, metrics, "etat_s", style(9, look::kWhite, true), {100, y, 60, rowH}, "Solid");
  addText(legend, metrics, "aide", style(9, look::kMist), {150, y, 130, rowH},
          "Tap the box for details");
}

void drawPeriods(Clip& screen, const TextMetrics& metrics) {
  for (int row = 1; row <= 7; ++row) {
    addText(screen, metrics, "periode_" + std::to_string(row),
            style(11, look::kMist, true, Align::Right), {kGridX - 22, rowY(row) + 11, 18, 18},
            std::to_string(row));
  }
  // The caption of the period numbers, read upward along them.
  auto& caption = screen.make<RichText>(metrics, "legende_periode");
  RunStyle rs;
  rs.face = "Droid Sans";
  rs.size = 10;
  rs.color = 0xFFFFFF;
  rs.bold = true;
  caption.setRuns({{"Periode", rs}});
  caption.setVertical(true);
  caption.setAlign(Align::Right);
  // Unwrapped: the word is longer than the caption's box and must not break. It stands
  // centred on period 4, its end toward the top.
  caption.setPosition(8, rowY(4) + 20 + caption.extent().width / 2);
  // Where the two inner rows belong in periods 6 and 7.
  const TextStyle mark = style(9, look::kMist, false, Align::Center);
  addRoundRect(screen, "renvoi_6", {columnX(3), rowY(6), kTileW / 2, kTileH / 2}, 5,
               Paint::outline(look::kPanelEdge, 1.5));
  addText(screen, metrics, "renvoi_6_texte", mark, {columnX(3), rowY(6) + 12, kTileW / 2, 16},
          "57-71");
  addRoundRect(screen, "renvoi_7", {columnX(3), rowY(7), kTileW / 2, kTileH / 2}, 5,
               Paint::outline(look::kPanelEdge, 1.5));
  addText(screen, metrics, "renvoi_7_texte", mark, {columnX(3), rowY(7) + 12, kTileW / 2, 16},
          "89-103");
}

}  // namespace

std::unique_ptr<Clip> drawPeriodicScreen(const TextMetrics& metrics) {
  auto screen = drawToolScreen(metrics, "mc_periodic", "Periodic table", 0x1E2A36, look::kNight);
  drawPeriods(*screen, metrics);
  for (std::size_t p = 1; p <= periodic::kTileNames.size(); ++p)
    drawTile(*screen, metrics, periodic::kTileNames[p - 1], static_cast<int>(p));
  drawZoom(*screen, metrics);
  drawLegend(*screen, metrics);
  addText(*screen, metrics, "debug", style(9, look::kMist), {columnX(1), 462, 300, 16});
  return screen;
}

}  // namespace qx::screens
