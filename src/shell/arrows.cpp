#include "shell/arrows.h"

#include "platform/display/shape.h"
#include "screens/layer_stack.h"
#include "screens/look.h"

namespace qx::shell {

using namespace platform;
using namespace screens;

std::unique_ptr<Clip> drawArrow(std::string name, ArrowDirection direction) {
  auto arrow = std::make_unique<Clip>(std::move(name));
  // A chevron pointing right, 7 units thick, with softened tips; mirrored for "previous".
  const double s = direction == ArrowDirection::Next ? 1 : -1;
  PathBuilder p;
  p.moveTo(s * -10, -16)
      .quadTo(s * -10, -20, s * -6, -20)
      .lineTo(s * -3, -20)
      .lineTo(s * 9, -1.5)
      .quadTo(s * 10, 0, s * 9, 1.5)
      .lineTo(s * -3, 20)
      .lineTo(s * -6, 20)
      .quadTo(s * -10, 20, s * -10, 16)
      .lineTo(s * 1, 0)
      .close();
  auto& face = arrow->make<Shape>("fleche");
  face.path(p.steps(), Paint::solid(look::kWhite));
  return arrow;
}

ArrowsView drawArrows(LayerStack& drawing) {
  Clip& previous = drawing.add(drawArrow("unitInf", ArrowDirection::Previous));
  Clip& next = drawing.add(drawArrow("unitSup", ArrowDirection::Next));
  return {previous, next};
}

}  // namespace qx::shell
