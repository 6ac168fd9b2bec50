// The periodic-table screen: 118 tiles in the places of their elements, the zoom box in the
// gap above the transition metals with a legend of the category tints beside it, the period
// numbers with their vertical caption, and the debug line.
#include "periodic/periodic_screen.h"

#include <string>

#include "periodic/grid_place.h"
#include "periodic/periodic_texts.h"
#include "periodic/tile_names.h"
#include "screens/layer_stack.h"
#include "screens/look.h"
#include "screens/tool_screens.h"
#include "screens/widgets.h"
#include "utils/element.h"

namespace qx::periodic {

using namespace platform;
using namespace screens;
namespace texts = periodic::texts;

namespace {

// Tiles are drawn at twice their size and shown at half, so that their texts keep the sizes
// the grid's code gives them (the last six symbols at 22) while 18 columns fit the screen.
constexpr double kTileScale = 0.5;
constexpr double kTileW = 80, kTileH = 82;
constexpr double kPlateInset = 4;
constexpr double kTileNumberSize = kTileTextMinimum / kTileScale;
constexpr double kGridX = 46, kGridY = 58;
constexpr double kPitchX = 41, kPitchY = 43;
constexpr double kInnerRowsGap = 10;  // between period 7 and the lanthanides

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

// A tile's name, at its largest size; the grid's code fits it to the tile.
TextStyle tileName(Rgb colour) {
  return style(kTileNameLargest / kTileScale, colour, false, Align::Center);
}

TileView drawTile(Clip& screen, const TextMetrics& metrics, const char* name, int position) {
  const periodic::GridPlace place = periodic::gridPlace(position);
  auto& tile = screen.make<Clip>(name);
  tile.setPosition(columnX(place.column), rowY(place.row));
  tile.setScale(kTileScale, kTileScale);
  // The tile answers the pointer as one piece, whichever of its texts is under it.
  tile.setMouseChildren(false);
  // The category's tint rings a plate on which the texts stand; the plate is light or dark
  // after the symbol's colour, so that the state colours of the symbols read on it.
  auto& fond = tile.make<Clip>("fond");
  Shape& fond1 =
      addRoundRect(fond, "fond1", {0, 0, kTileW, kTileH}, 10, Paint::solid(look::kUnfilledTile));
  Shape& fond2 =
      addRoundRect(fond, "fond2", {4, 76, kTileW - 8, 4}, 2, Paint::solid(look::kWhite, 0.9));
  Shape& plaque =
      addRoundRect(tile, kTilePlate, {kPlateInset, kPlateInset, kTileW - 2 * kPlateInset, 70}, 7,
                   Paint::solid(look::kLightPlate));
  const double inner = kTileW - 2 * kPlateInset;
  TextField& symbole =
      addText(tile, metrics, "symbole", style(26, look::kInkOnLight, true, Align::Center),
              {0, 2, kTileW, 34});
  auto& nom =
      addText(tile, metrics, "nom", tileName(look::kInkOnLight), {kPlateInset, 27, inner, 26});
  // Narrow, so that long names keep a larger size.
  TextFormat narrow = nom.defaultTextFormat();
  narrow.face = kTileNameFace;
  nom.setDefaultTextFormat(narrow);
  TextField& numero = addText(tile, metrics, "numero", style(kTileNumberSize, look::kInkOnLight),
                              {kPlateInset + 2, 50, 36, 24}, std::to_string(position));
  TextField& bloc =
      addText(tile, metrics, "bloc", style(kTileNumberSize, look::kInkOnLight, false, Align::Right),
              {kTileW / 2, 50, inner / 2 - 2, 24});
  return {tile, symbole, nom, numero, bloc, fond, fond1, fond2, plaque};
}

// The zoom box: frame 1 for the numbers up to 112, frame 2, with a smaller symbol, above.
ZoomView drawZoom(Clip& screen, const TextMetrics& metrics) {
  auto& zoom = screen.make<Clip>("zoom", 2);
  zoom.setPosition(columnX(3) + 4, rowY(1));
  zoom.setMouseChildren(false);
  constexpr double w = 120, h = 125;
  addRoundRect(zoom, "fond", {0, 0, w, h}, look::kRadius,
               Paint::solid(look::kZoomFace).withStroke(look::kAmber, 2));
  TextField& numero = addText(zoom, metrics, "numero", style(15, look::kInk, true), {6, 4, 60, 22});
  TextField& bloc = addText(zoom, metrics, "bloc", style(15, look::kInk, true, Align::Right),
                            {w - 46, 4, 40, 22});
  TextField& large = addText(zoom, metrics, "symbole", style(40, look::kInk, true, Align::Center),
                             {0, 22, w, 54});
  large.setFrames(1, 1);
  TextField& small = addText(zoom, metrics, "symbole", style(30, look::kInk, true, Align::Center),
                             {0, 28, w, 44});
  small.setFrames(2, 2);
  TextField& nom =
      addText(zoom, metrics, "nom", style(13, look::kInk, false, Align::Center), {0, 76, w, 22});
  TextField& masse = addText(zoom, metrics, "masse",
                             style(12, look::kZoomWeight, false, Align::Center), {0, 98, w, 20});
  return {zoom, {large, small}, nom, masse, numero, bloc};
}

// What the tile tints mean, in the gap beside the zoom box.
void drawLegend(Clip& screen, const TextMetrics& metrics) {
  auto& legend = screen.make<DisplayObject>("legende");
  legend.setPosition(columnX(6) + 6, rowY(1) + 2);
  legend.setMouseEnabled(false);
  constexpr double colW = 140, rowH = 17;
  for (std::size_t i = 0; i < texts::kCategoryLabels.size(); ++i) {
    const texts::CategoryLabel& entry = texts::kCategoryLabels[i];
    const double x = (i / 6) * colW;
    const double y = (i % 6) * rowH;
    addRoundRect(legend, "swatch", {x, y + 3, 11, 11}, 2.5,
                 Paint::solid(utils::element::getCouleur(entry.category)));
    addText(legend, metrics, "label", style(10, look::kMist), {x + 15, y, colW - 18, rowH},
            std::string(entry.label));
  }
  // The symbols' colours tell the state at standard conditions: each word in its colour on
  // the plate the tiles show it on.
  const double y = 6 * rowH + 3;
  struct State {
    const char* name;
    std::string_view word;
    Rgb colour, plate;
    double x, w;
  };
  const State states[] = {
      {"etat_g", texts::kGas, look::kGasColour, look::kDarkPlate, 0, 34},
      {"etat_l", texts::kLiquid, look::kLiquidColour, look::kLightPlate, 38, 46},
      {"etat_s", texts::kSolid, look::kSolidColour, look::kLightPlate, 88, 42}};
  for (const State& st : states) {
    addRoundRect(legend, std::string(st.name) + "_plaque", {st.x, y, st.w, rowH}, 3,
                 Paint::solid(st.plate));
    addText(legend, metrics, st.name, style(10, st.colour, true, Align::Center),
            {st.x, y, st.w, rowH}, std::string(st.word));
  }
  addText(legend, metrics, "aide", style(10, look::kMist), {136, y, 150, rowH},
          std::string(texts::kZoomHint));
}

void drawPeriods(Clip& screen, const TextMetrics& metrics) {
  for (int row = 1; row <= 7; ++row) {
    addText(screen, metrics, "periode_" + std::to_string(row),
            style(11, look::kMist, true, Align::Right), {kGridX - 26, rowY(row) + 11, 22, 18},
            std::to_string(row));
  }
  // The caption of the period numbers, read upward along them.
  auto& caption = screen.make<RichText>(metrics, "legende_periode");
  RunStyle rs;
  rs.face = kPeriodCaptionFace;
  rs.size = 10;
  rs.color = look::kPeriodCaption;
  rs.bold = true;
  caption.setRuns({{std::string(texts::kPeriodCaption), rs}});
  caption.setVertical(true);
  caption.setAlign(Align::Right);
  // Read upward, it ends at the top of its box: its first letter lies the text's length below.
  const Rect& box = kPeriodCaptionBox;
  caption.setPosition(box.x + (box.w - caption.extent().height) / 2,
                      box.y + caption.extent().width);
  // Where the two inner rows belong in periods 6 and 7.
  const TextStyle mark = style(9.5, look::kMist, false, Align::Center);
  addRoundRect(screen, "renvoi_6", {columnX(3), rowY(6), kTileW / 2, kTileH / 2}, 5,
               Paint::outline(look::kPanelEdge, 1.5));
  addText(screen, metrics, "renvoi_6_texte", mark, {columnX(3), rowY(6) + 12, kTileW / 2, 16},
          std::string(texts::kLanthanidesMark));
  addRoundRect(screen, "renvoi_7", {columnX(3), rowY(7), kTileW / 2, kTileH / 2}, 5,
               Paint::outline(look::kPanelEdge, 1.5));
  addText(screen, metrics, "renvoi_7_texte", mark, {columnX(3), rowY(7) + 12, kTileW / 2, 16},
          std::string(texts::kActinidesMark));
}

}  // namespace

PeriodicView drawPeriodicScreen(LayerStack& drawing, const TextMetrics& metrics) {
  Clip& screen = drawing.add(drawToolScreen(metrics, "mc_periodic", texts::kHeading,
                                            look::kPeriodicScreenTop, look::kNight));
  drawPeriods(screen, metrics);
  auto tiles = arrayOf<periodic::kTileCount>([&](std::size_t i) {
    return drawTile(screen, metrics, periodic::kTileNames[i], static_cast<int>(i + 1));
  });
  ZoomView zoom = drawZoom(screen, metrics);
  drawLegend(screen, metrics);
  TextField& debug =
      addText(screen, metrics, "debug", style(9, look::kMist), {columnX(1), 462, 300, 16});
  return {screen, tiles, zoom, debug};
}

}  // namespace qx::periodic
