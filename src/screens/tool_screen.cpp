/*
 * Lays down what a tool screen begins with: a gradient over the whole stage, then a bold heading
 * in front, in a clip the caller owns.
 */
#include "platform/display/stage.h"
#include "screens/look.h"
#include "screens/tool_screens.h"
#include "screens/widgets.h"

namespace qx::screens {

using namespace platform;

std::unique_ptr<Clip> drawToolScreen(const TextMetrics& metrics, const char* name,
                                     std::string_view heading, Rgb top, Rgb bottom) {
  auto screen = std::make_unique<Clip>(name);
  auto& fond = screen->make<Shape>("fond");
  fond.rect(0, 0, Stage::kWidth, Stage::kHeight, gradientPaint(top, bottom));
  TextStyle title;
  title.size = 24;
  title.bold = true;
  title.align = Align::Center;
  // Margins of 120 on both sides keep the heading centred on the stage.
  addLine(*screen, metrics, "titre", title, 120, 30, Stage::kWidth - 240, std::string(heading));
  return screen;
}

}  // namespace qx::screens
