// The periodic grid and its zoom box: filling the tiles, following the pointer, and opening
// the element detail card from the zoom box.
#include <string>

#include "periodic/card_text.h"
#include "periodic/data/element_columns.h"
#include "periodic/data/field_conversion.h"
#include "periodic/data/shown_text.h"
#include "platform/display/text_field.h"
#include "platform/services/device.h"
#include "screens/look.h"
#include "periodic/periodic_screen.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::DisplayObject;
using platform::Event;
using platform::EventType;
using platform::TextField;

namespace {

// Carries an element's number through the screen as text. initKsmall writes it on a tile, elt_over
// reads it back for mouse_over, and mouse_over writes it in the zoom box, where zoom_up reads it
// to open the detail card. The tiles are filled from `elements`, where element k sits at index k -
// 1, while the zoom box reads `table`, where it sits at row k.
constexpr platform::Rgb kGasSymbol = screens::look::kGasColour;
constexpr platform::Rgb kLiquidSymbol = screens::look::kLiquidColour;
constexpr platform::Rgb kOtherSymbol = screens::look::kSolidColour;

// Sets a text's colour for the text it holds and the texts set later.
void colour(TextField& field, platform::Rgb c) {
  platform::TextFormat f = field.defaultTextFormat();
  f.color = c;
  field.setDefaultTextFormat(f);
  platform::TextFormat only;
  only.color = c;
  if (field.length() > 0) field.setTextFormat(only);
}

// A tile's name at the largest size, in steps, that fits the tile's width.
void fitTileName(TextField& nom, double scale) {
  if (nom.length() == 0) return;
  const double room = nom.boxWidth() - 2 * TextField::kGutter;
  double shown = periodic::kTileNameLargest;
  for (; shown > periodic::kTileNameSmallest; shown -= periodic::kTileNameStep) {
    nom.setTextFormat(platform::TextFormat::ofSize(shown / scale));
    if (nom.textWidth() <= room) return;
  }
  nom.setTextFormat(platform::TextFormat::ofSize(periodic::kTileNameSmallest / scale));
}

void setZoomText(TextField& field, const std::string& text) {
  field.setText(periodic::shownText(text));
}

// The tile that carries a handler, among the drawn ones.
const periodic::TileView* tileOf(const periodic::PeriodicView& screen, const DisplayObject* o) {
  for (const periodic::TileView& tile : screen.tiles) {
    if (&tile.tile == o) return &tile;
  }
  return nullptr;
}

std::size_t nameColumn(std::string_view language) {
  namespace column = periodic::column;
  if (language == "FR") return column::kNameFrench;
  if (language == "DE") return column::kNameGerman;
  if (language == "SP") return column::kNameSpanish;
  if (language == "IT") return column::kNameItalian;
  // Every other code, an empty one included, gets the English name.
  return column::kNameEnglish;
}

const std::string& field(const periodic::Row& row, std::size_t column) {
  // The empty string is static so that a reference to it outlives the call; a reference into `row`
  // lasts only as long as that row.
  static const std::string kNone;
  return column < row.size() ? row[column] : kNone;
}

platform::Rgb symbolColour(const utils::Text& state) {
  if (state == "g") return kGasSymbol;
  if (state == "l") return kLiquidSymbol;
  // States other than "g" and "l", an empty one included, take the solid colour.
  return kOtherSymbol;
}

}  // namespace

void Quantorix::initKsmall(const periodic::TileView& tile, std::int32_t k) {
  if (k < 1 || static_cast<std::size_t>(k) > elements.size()) return;
  const utils::element& r = elements[static_cast<std::size_t>(k - 1)];
  TextField& symbole = tile.symbole;
  platform::TextFormat stateColour = symbole.defaultTextFormat();
  stateColour.color = symbolColour(r.standardState());
  symbole.setDefaultTextFormat(stateColour);
  symbole.setText(periodic::shownText(r.symbole().value_or("")));
  if (k > periodic::kLastLargeSymbol && myFormat) {
    symbole.setTextFormat(*myFormat);
    symbole.setY(6);
  }
  // A red symbol stands on a dark plate, the others on a light one; the other texts follow.
  const bool dark = symbolColour(r.standardState()) == kGasSymbol;
  tile.plaque.setTint(dark ? screens::look::kDarkPlate : screens::look::kLightPlate);
  const platform::Rgb ink = dark ? screens::look::kInkOnDark : screens::look::kInkOnLight;
  tile.nom.setText(periodic::shownText(r.getNom(config.language).value_or("")));
  colour(tile.nom, ink);
  fitTileName(tile.nom, tile.tile.scaleX());
  tile.numero.setText(std::to_string(k));
  colour(tile.numero, ink);
  tile.bloc.setText(periodic::shownText(r.bloc().value_or("")));
  colour(tile.bloc, ink);
  tile.fond1.setTint(utils::element::getCouleur(r.category().value_or("")));
  const auto log = [this](std::string_view line) {
    if (services_.log) services_.log->debug(std::string(line));
  };
  tile.fond2.setTint(utils::element::getCouleur2(r.bloc().value_or(""), log));
}

void Quantorix::mouse_over(std::int32_t k) {
  if (k < 1 || static_cast<std::size_t>(k) >= table.size()) return;
  const periodic::ZoomView& zoom = periodicView_.zoom;
  zoom.zoom.gotoAndStop(k > periodic::kLastLargeSymbol ? 2 : 1);
  const periodic::Row& line = table[static_cast<std::size_t>(k)];
  namespace column = periodic::column;
  // The symbol is drawn once per frame, in the look of that frame.
  for (TextField& symbole : zoom.symbole) setZoomText(symbole, field(line, column::kSymbol));
  setZoomText(zoom.nom, field(line, nameColumn(config.language)));
  setZoomText(zoom.masse, field(line, column::kAtomicWeight));
  setZoomText(zoom.bloc, field(line, column::kBlock));
  setZoomText(zoom.numero, std::to_string(k));
}

void Quantorix::elt_over(Event& e) {
  if (const periodic::TileView* tile = tileOf(periodicView_, e.currentObject()))
    mouse_over(periodic::fieldToInt32(tile->numero.text()));
}

void Quantorix::elt_up(Event& e) {
  DisplayObject* tile = e.currentObject();
  if (services_.log) services_.log->debug("elt_up " + (tile ? tile->name() : std::string()));
}

void Quantorix::zoom_up(Event&) {
  detail->setVisible(true);
  navigation_interdite = true;
  unitSup->setVisible(false);
  unitInf->setVisible(false);
  detailView_.b_close.addEventListener(EventType::MouseUp, this, &Quantorix::detail_up);
  // The box's own number decides the card, so it opens on the element last shown there.
  detail_actuel = periodic::fieldToInt32(periodicView_.zoom.numero.text());
  detailT(detail_actuel);
}

}  // namespace qx::shell
