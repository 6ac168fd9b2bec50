// The preloader's drawing: its backdrop, the title `titre` and the loading scene `ecureuil`,
// a squirrel in a wheel that winds a rope and lifts a box showing the percentage.
//
// In the scene's coordinates the box `caisse` hangs at y 5 from the rope `corde`, whose top is
// at y -170 and which is 175 long: shortening the rope by d and raising the box by d keeps
// the box on the rope. The wheel `cage` is drawn centred on its origin.
#pragma once

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/display/text_metrics.h"

namespace qx::shell {

// What the preloader moves and fills: the title, the scene and its parts.
struct PreloaderSceneView {
  platform::Clip& titre;
  platform::DisplayObject& ecureuil;
  platform::Clip& cage;
  platform::Shape& corde;
  platform::DisplayObject& caisse;
  platform::TextField& pc;  // the box's percentage
  platform::DisplayObject& loading;
  platform::TextField& legende;  // the legend under the scene
};

// Draws the backdrop, the title and the scene on the preloader's root clip.
PreloaderSceneView drawPreloaderScene(platform::Clip& root, const platform::TextMetrics& metrics);

}  // namespace qx::shell
