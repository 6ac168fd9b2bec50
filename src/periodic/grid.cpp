// The periodic grid and its zoom box: filling the tiles, following the pointer, and opening
// the element detail card from the zoom box.
#include <string>

#include "periodic/card_text.h"
#include "periodic/data/element_columns.h"
#include "periodic/data/field_conversion.h"
#include "periodic/data/shown_text.h"
#include "platform/display/text_field.h"
#include "platform/services/device.h"
#include "screens/periodic_screen.h"
#include "shell/quantorix.h"

namespace qx::shell {

using platform::DisplayObject;
using platform::Event;
using platform::EventType;
using platform::TextField;

namespace {

constexpr platform::Rgb kGasSymbol = screens::kGasColour;
constexpr platform::Rgb kLiquidSymbol = screens::kLiquidColour;
constexpr platform::Rgb kOtherSymbol = screens::kSolidColour;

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
  double shown = screens::kTileNameLargest;
  for (; shown > screens::kTileNameSmallest; shown -= screens::kTileNameStep) {
    nom.setTextFormat(platform::TextFormat::ofSize(shown / scale));
    if (nom.textWidth() <= room) return;
  }
  nom.setTextFormat(platform::TextFormat::ofSize(screens::kTileNameSmallest / scale));
}

TextField* textChild(const DisplayObject& parent, std::string_view name) {
  return dynamic_cast<TextField*>(parent.childByName(name));
}

// Sets a text of the zoom box on each of its frames: a text whose look differs from one frame
// to the other is drawn once per frame, under the same name.
void setZoomText(const DisplayObject& zoom, std::string_view name, const std::string& text) {
  for (const auto& child : zoom.children()) {
    if (child->name() != name) continue;
    if (auto* field = dynamic_cast<TextField*>(child.get())) field->setText(periodic::shownText(text));
  }
}

std::size_t nameColumn(std::string_view language) {
  namespace column = periodic::column;
  if (language == "FR") return column::kNameFrench;
  if (language == "DE") return column::kNameGerman;
  if (language == "SP") return column::kNameSpanish;
  if (language == "IT") return column::kNameItalian;
  return column::kNameEnglish;
}

const std::string& field(const periodic::Row& row, std::size_t column) {
  static const std::string kNone;
  return column < row.size() ? row[column] : kNone;
}

platform::Rgb symbolColour(const utils::Text& state) {
  if (state == "g") return kGasSymbol;
  if (state == "l") return kLiquidSymbol;
  return kOtherSymbol;
}

}  // namespace

void Quantorix::initKsmall(DisplayObject& tile, std::int32_t k) {
  if (k < 1 || static_cast<std::size_t>(k) > elements.size()) return;
  const utils::element& r = elements[static_cast<std::size_t>(k - 1)];
  if (TextField* symbole = textChild(tile, "symbole")) {
    platform::TextFormat colour = symbole->defaultTextFormat();
    colour.color = symbolColour(r.standardState());
    symbole->setDefaultTextFormat(colour);
    symbole->setText(periodic::shownText(r.symbole().value_or("")));
    if (k > periodic::kLastLargeSymbol && myFormat) {
      symbole->setTextFormat(*myFormat);
      symbole->setY(6);
    }
  }
  // A red symbol stands on a dark plate, the others on a light one; the other texts follow.
  const bool dark = symbolColour(r.standardState()) == kGasSymbol;
  if (DisplayObject* plate = tile.childByName(screens::kTilePlate))
    plate->setTint(dark ? screens::kDarkPlate : screens::kLightPlate);
  const platform::Rgb ink = dark ? screens::kInkOnDark : screens::kInkOnLight;
  if (TextField* nom = textChild(tile, "nom")) {
    nom->setText(periodic::shownText(r.getNom(config.language).value_or("")));
    colour(*nom, ink);
    fitTileName(*nom, tile.scaleX());
  }
  if (TextField* numero = textChild(tile, "numero")) {
    numero->setText(std::to_string(k));
    colour(*numero, ink);
  }
  if (TextField* bloc = textChild(tile, "bloc")) {
    bloc->setText(periodic::shownText(r.bloc().value_or("")));
    colour(*bloc, ink);
  }
  if (DisplayObject* fond = tile.childByName("fond")) {
    const std::string bloc = r.bloc().value_or("");
    if (DisplayObject* fond1 = fond->childByName("fond1"))
      fond1->setTint(utils::element::getCouleur(r.category().value_or("")));
    if (DisplayObject* fond2 = fond->childByName("fond2")) {
      fond2->setTint(utils::element::getCouleur2(bloc, [this](std::string_view line) {
        if (services_.log) services_.log->debug(std::string(line));
      }));
    }
  }
}

void Quantorix::mouse_over(std::int32_t k) {
  if (k < 1 || static_cast<std::size_t>(k) >= table.size()) return;
  auto* zoom = dynamic_cast<platform::Clip*>(mc_periodic->childByName("zoom"));
  if (!zoom) return;
  zoom->gotoAndStop(k > periodic::kLastLargeSymbol ? 2 : 1);
  const periodic::Row& line = table[static_cast<std::size_t>(k)];
  namespace column = periodic::column;
  setZoomText(*zoom, "symbole", field(line, column::kSymbol));
  setZoomText(*zoom, "nom", field(line, nameColumn(config.language)));
  setZoomText(*zoom, "masse", field(line, column::kAtomicWeight));
  setZoomText(*zoom, "bloc", field(line, column::kBlock));
  setZoomText(*zoom, "numero", std::to_string(k));
}

void Quantorix::elt_over(Event& e) {
  DisplayObject* tile = e.currentObject();
  if (!tile) return;
  if (TextField* numero = textChild(*tile, "numero"))
    mouse_over(periodic::fieldToInt32(numero->text()));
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
  if (DisplayObject* close = detail->childByName("b_close"))
    close->addEventListener(EventType::MouseUp, this, &Quantorix::detail_up);
  DisplayObject* zoom = mc_periodic->childByName("zoom");
  TextField* numero = zoom ? textChild(*zoom, "numero") : nullptr;
  detail_actuel = numero ? periodic::fieldToInt32(numero->text()) : 1;
  detailT(detail_actuel);
}

}  // namespace qx::shell
