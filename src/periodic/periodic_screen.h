// What the periodic-table screen's drawing promises the code that fills it: the sizes of the
// tile texts, the tiles' plates, and the box of the vertical period caption.
#pragma once

#include <array>
#include <functional>

#include "periodic/tile_names.h"
#include "platform/display/clip.h"
#include "platform/display/geometry.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/display/text_metrics.h"

namespace qx::screens {
struct LayerStack;
}

namespace qx::periodic {

// Sizes as shown, at scale 1. A tile's name takes the largest size, in steps, that fits the
// tile, between these; its number and block letter are shown at the minimum.
inline constexpr double kTileNameLargest = 9;
inline constexpr double kTileNameSmallest = 6;
inline constexpr double kTileNameStep = 0.5;
inline constexpr double kTileTextMinimum = 9;
inline constexpr const char* kTileNameFace = "Open Sans Condensed";

// The plate under a tile's texts (its colours and those of the symbols: screens/look.h).
inline constexpr const char* kTilePlate = "plaque";

// The face of the vertical caption "Periode", and its box on the screen, which the caption,
// read upward, ends at: centred on the fourth period, left of the period numbers.
inline constexpr const char* kPeriodCaptionFace = "Open Sans";
inline constexpr platform::Rect kPeriodCaptionBox{6, 58 + 3 * 43 + 20 - 39.65 / 2, 10.1, 39.65};

// One element tile: its texts `symbole`, `nom`, `numero` and `bloc`, the background `fond` with
// the category shape `fond1` and the block shape `fond2`, and the plate under the texts.
struct TileView {
  platform::Clip& tile;
  platform::TextField& symbole;
  platform::TextField& nom;
  platform::TextField& numero;
  platform::TextField& bloc;
  platform::Clip& fond;
  platform::Shape& fond1;
  platform::Shape& fond2;
  platform::Shape& plaque;
};

// The zoom box `zoom`, two frames: its symbol is drawn once per frame, its other texts span both.
struct ZoomView {
  platform::Clip& zoom;
  std::array<std::reference_wrapper<platform::TextField>, 2> symbole;  // frame 1, frame 2
  platform::TextField& nom;
  platform::TextField& masse;
  platform::TextField& numero;
  platform::TextField& bloc;
};

struct PeriodicView {
  platform::Clip& mc_periodic;
  // tiles[p - 1] is the tile named by entry p of the tile list, drawn in that order.
  std::array<TileView, periodic::kTileCount> tiles;
  ZoomView zoom;
  platform::TextField& debug;
};

// Draws `mc_periodic`, hidden by nothing: the main object hides it at construction.
PeriodicView drawPeriodicScreen(screens::LayerStack& drawing, const platform::TextMetrics& metrics);

}  // namespace qx::periodic
